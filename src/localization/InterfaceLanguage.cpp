/*
 * Maps a locale name to a supported interface language by the lower-cased part before the first
 * '_', '-', '.' or '@'.
 */
#include "localization/InterfaceLanguage.h"

#include "base/AsciiText.h"

namespace vantrel {

std::string LanguageForLocale(std::string_view localeName) {
    // Without a separator, npos keeps the whole name, so "FR" gives "fr"; "pt_BR" gives "en".
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    const std::string lower = ToLowerAscii(language);
    if (lower == "de" || lower == "en" || lower == "fr" || lower == "ru") return lower;
    return "en";
}

}  // namespace vantrel
