#include "report/UserLocale.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>
#include <string>

#include "documents/RegionalFormats.h"

namespace vantrel {

DocumentFormatSettings UserDisplaySettings() {
    // The C locale's conventions where the user's locale gives none.
    DocumentFormatSettings cLocale;
    cLocale.decimalSeparator = ".";
    cLocale.dateSeparator = "/";
    cLocale.shortDateFormat = "mm/dd/yyyy";
    // Only the two categories read here: loading every category of the user's locale costs a
    // file per category on every run.
    locale_t user = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return cLocale;
    const std::string radix = nl_langinfo_l(RADIXCHAR, user);
    const std::string datePattern = ShortDatePatternFromStrftime(nl_langinfo_l(D_FMT, user));
    freelocale(user);
    return DisplaySettingsFromRegionalFormats(radix, datePattern, std::move(cLocale));
}

Date LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace vantrel
