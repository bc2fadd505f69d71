#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The interface language for a locale name such as "de_DE" or "fr": "de", "en", "fr" or "ru"
// by the language part, "en" for any other language.
std::string LanguageForLocale(std::string_view localeName);

}  // namespace vantrel
