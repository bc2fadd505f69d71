/*
 * Checks how desktop regional settings turn into document display settings: a decimal separator
 * and a short date pattern such as "dd.MM.yyyy". Also checks how C strftime date formats turn into
 * such patterns. ExpectSettings compares the decimal separator, the date separator and the stored
 * date format with one case row. The second test passes its own defaults, which are kept when an
 * input is empty or a pattern has no usable separator. The last test chains both conversions, so a
 * strftime format must end up with the same settings as the pattern it gives.
 */
#include "documents/RegionalFormats.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// decimal and pattern are the inputs; separator and format are the expected date separator and
// stored format.
struct RegionalCase {
    const char* decimal;
    const char* pattern;
    const char* separator;
    const char* format;
};

void ExpectSettings(const DocumentFormatSettings& settings, const RegionalCase& c) {
    // The pattern is printed with each mismatch to show which case failed.
    EXPECT_EQ(settings.decimalSeparator, c.decimal) << c.pattern;
    EXPECT_EQ(settings.dateSeparator, c.separator) << c.pattern;
    EXPECT_EQ(settings.shortDateFormat, c.format) << c.pattern;
}

// The stored format is lower case and always uses "/". A two-letter year becomes yyyy, as "M/d/yy"
// gives "m/d/yyyy", while one- or two-letter days and months keep their width. ". " counts as one
// separator and a trailing one is dropped. "dMMMM" has no separator, so it gets "/" and
// "dd/mm/yyyy".
TEST(RegionalFormats, ConvertsDesktopDatePatterns) {
    // The stored pattern always writes its separator as "/".
    const RegionalCase cases[] = {{",", "dd.MM.yyyy", ".", "dd/mm/yyyy"},
                                  {".", "M/d/yy", "/", "m/d/yyyy"},
                                  {",", "yyyy-MM-dd", "-", "yyyy/mm/dd"},
                                  {".", "d. MM. yyyy.", ".", "d/mm/yyyy"},  // runs of separators
                                  {".", "dMMMM", "/", "dd/mm/yyyy"}};  // no separator: the defaults
    for (const RegionalCase& c : cases) {
        ExpectSettings(DisplaySettingsFromRegionalFormats(c.decimal, c.pattern), c);
    }
}

// An empty decimal separator keeps "'". A pattern separated only by spaces keeps "-" and
// "mm/dd/yyyy", so a space is not taken as a separator. An empty pattern keeps the date defaults
// but still takes the decimal ",".
TEST(RegionalFormats, AnEmptyDecimalSeparatorOrAPatternWithoutSeparatorKeepsTheDefaults) {
    DocumentFormatSettings defaults;
    defaults.decimalSeparator = "'";
    defaults.dateSeparator = "-";
    defaults.shortDateFormat = "mm/dd/yyyy";
    ExpectSettings(DisplaySettingsFromRegionalFormats("", "dd MM yyyy", defaults),
                   {"'", "dd MM yyyy", "-", "mm/dd/yyyy"});
    ExpectSettings(DisplaySettingsFromRegionalFormats(",", "", defaults),
                   {",", "", "-", "mm/dd/yyyy"});
}

// %m, %d and %e map to MM, dd and d, while %y and %Y map to yy and yyyy. %D and %F expand to whole
// patterns. %a is dropped, leaving its space, and a lone trailing % is dropped.
TEST(RegionalFormats, CLibraryDateFormatsGiveTheSameSettingsAsTheirPatterns) {
    const struct {
        const char* format;
        const char* pattern;
        const char* separator;
        const char* stored;
    } cases[] = {
        {"%m/%d/%y", "MM/dd/yy", "/", "mm/dd/yyyy"},  // the C locale's
        {"%d.%m.%Y", "dd.MM.yyyy", ".", "dd/mm/yyyy"},
        {"%e.%m.%Y", "d.MM.yyyy", ".", "d/mm/yyyy"},
        {"%D", "MM/dd/yy", "/", "mm/dd/yyyy"},
        {"%F", "yyyy-MM-dd", "-", "yyyy/mm/dd"},
        {"%d.%m.%Y %a", "dd.MM.yyyy ", ".", "dd/mm/yyyy"},  // no weekday name
        {"%d-%m-%Y%", "dd-MM-yyyy", "-", "dd/mm/yyyy"},     // a lone trailing percent sign
    };
    for (const auto& c : cases) {
        const std::string pattern = ShortDatePatternFromStrftime(c.format);
        EXPECT_EQ(pattern, c.pattern) << c.format;
        // The format sits in the pattern slot only because ExpectSettings uses that field as the
        // failure label.
        ExpectSettings(DisplaySettingsFromRegionalFormats(",", pattern),
                       {",", c.format, c.separator, c.stored});
    }
}

}  // namespace
}  // namespace vantrel
