#include "report/UserLocale.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>
#include <string>

namespace vantrel {

DocumentFormatSettings DateSettingsFromStrftime(const char* format, DocumentFormatSettings base) {
    std::string pattern;
    std::string separator;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            if (separator.empty()) separator = std::string(1, *p);
            pattern += '/';
            continue;
        }
        switch (*++p) {
            case 'd':
                pattern += "dd";
                break;
            case 'e':
                pattern += "d";
                break;
            case 'm':
                pattern += "mm";
                break;
            case 'y':
            case 'Y':
                pattern += "yyyy";
                break;
            case 'D':
                pattern += "mm/dd/yyyy", separator = separator.empty() ? "/" : separator;
                break;
            case 'F':
                pattern += "yyyy/mm/dd", separator = separator.empty() ? "-" : separator;
                break;
            case '\0':
                --p;
                break;
            default:
                break;  // weekday names and the like have no place in a short date
        }
    }
    if (pattern.find_first_of("dmy") == std::string::npos) return base;
    base.shortDateFormat = pattern;
    if (!separator.empty()) base.dateSeparator = separator;
    return base;
}

DocumentFormatSettings UserDisplaySettings() {
    DocumentFormatSettings settings;
    settings.decimalSeparator = ".";
    settings.dateSeparator = "/";
    settings.shortDateFormat = "mm/dd/yyyy";
    // Only the two categories read here: loading every category of the user's locale costs a
    // file per category on every run.
    locale_t user = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return settings;
    const std::string radix = nl_langinfo_l(RADIXCHAR, user);
    if (!radix.empty()) settings.decimalSeparator = radix;
    settings = DateSettingsFromStrftime(nl_langinfo_l(D_FMT, user), settings);
    freelocale(user);
    return settings;
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace vantrel
