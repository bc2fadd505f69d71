/*
 * Checks how NameFiltersFromDialogFilter turns a pipe-separated description|pattern filter into
 * name filters. "*.*" becomes "*" and semicolons between patterns are dropped. A description
 * without parentheses gets its pattern appended, and a trailing description without a pattern is
 * left out.
 */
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

}  // namespace
}  // namespace vantrel
