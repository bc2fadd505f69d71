#include <gtest/gtest.h>

#include "session/DialogFilter.h"

namespace vantrel {
namespace {

TEST(DialogFilter, LoanFilesFilterBecomesTwoNameFilters) {
    EXPECT_EQ(NameFiltersFromDialogFilter("Vantrel files (*.vtl)|*.vtl|All files (*.*)|*.*"),
              (std::vector<std::string>{"Vantrel files (*.vtl)", "All files (*)"}));
}

TEST(DialogFilter, SemicolonPatternsAndDescriptionsWithoutParentheses) {
    EXPECT_EQ(NameFiltersFromDialogFilter(
                  "Web page, only HTML (*.htm; *.html)|*.htm; *.html|Word 97 document|*.doc"),
              (std::vector<std::string>{"Web page, only HTML (*.htm *.html)",
                                        "Word 97 document (*.doc)"}));
}

TEST(DialogFilter, IncompleteOrEmptyFiltersGiveNothingForTheMissingPart) {
    EXPECT_TRUE(NameFiltersFromDialogFilter("").empty());
    EXPECT_EQ(NameFiltersFromDialogFilter("Loans|*.crd|Dangling"),
              (std::vector<std::string>{"Loans (*.crd)"}));
}

TEST(DisplaySettings, ConvertsDesktopDatePatterns) {
    // The stored pattern always writes its separator as "/".
    const struct {
        const char* decimal;
        const char* pattern;
        const char* separator;
        const char* format;
    } cases[] = {{",", "dd.MM.yyyy", ".", "dd/mm/yyyy"},
                 {".", "M/d/yy", "/", "m/d/yyyy"},
                 {",", "yyyy-MM-dd", "-", "yyyy/mm/dd"},
                 {".", "dMMMM", "/", "dd/mm/yyyy"}};  // no separator: the defaults
    for (const auto& c : cases) {
        const DocumentFormatSettings settings = DisplaySettingsFromLocale(c.decimal, c.pattern);
        EXPECT_EQ(settings.decimalSeparator, c.decimal) << c.pattern;
        EXPECT_EQ(settings.dateSeparator, c.separator) << c.pattern;
        EXPECT_EQ(settings.shortDateFormat, c.format) << c.pattern;
    }
}

}  // namespace
}  // namespace vantrel
