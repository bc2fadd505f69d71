// The page the word processor converts: borders on every table, and tables of figures laid out
// so that no amount or date has to break inside its column.
#include <gtest/gtest.h>

#include "presentation/WordProcessorPage.h"

namespace vantrel::testing {
namespace {

constexpr char kBorders[] = " border=\"1\" cellspacing=\"0\" cellpadding=\"2\"";

struct PageCase {
    const char* name;
    const char* page;
    std::string expected;
};

void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name;
}

class WordProcessorPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(WordProcessorPage, LaysOutTablesForTheConverter) {
    EXPECT_EQ(PageForWordProcessor(GetParam().page), GetParam().expected);
}

const PageCase kPages[] = {
    // Four columns share the page; a span of two gets two shares; a cell's own alignment
    // stays; text cells are left alone.
    {"schedule",
     "<TABLE class=\"result\" align=\"center\"><THEAD><TR><TH>a</TH><TH>b</TH><TH>c</TH>"
     "<TH>d</TH></TR></THEAD><TR><TD class=\"result\">1</TD><TD class=\"result\" "
     "align=\"center\">15/02/2009</TD><TD class=\"result_w100\"/><TD class=\"result_l\">x</TD>"
     "</TR><TR><TD class=\"result\" colspan=\"2\">Total</TD></TR></TABLE>",
     std::string("<TABLE") + kBorders +
         " width=\"100%\" class=\"result\" align=\"center\"><THEAD><TR><TH>a</TH><TH>b</TH>"
         "<TH>c</TH><TH>d</TH></TR></THEAD><TR><TD class=\"result\" width=\"25%\" nowrap "
         "align=\"right\">1</TD><TD class=\"result\" align=\"center\" width=\"25%\" nowrap>"
         "15/02/2009</TD><TD class=\"result_w100\" width=\"25%\" nowrap align=\"right\"/>"
         "<TD class=\"result_l\">x</TD></TR><TR><TD class=\"result\" colspan=\"2\" "
         "width=\"50%\" nowrap align=\"right\">Total</TD></TR></TABLE>"},
    // A loan-terms value: its pixel width gives way to the share of the page.
    {"loan_terms",
     "<table class=\"result\"><tr><td class=\"result_val\" align=\"left\">Loan term</td>"
     "<td class=\"result_val\" align=\"right\" width=\"80\" style=\"WHITE-SPACE: nowrap\">"
     "1 year 0 months</td></tr></table>",
     std::string("<table") + kBorders +
         " width=\"100%\" class=\"result\"><tr><td class=\"result_val\" align=\"left\">"
         "Loan term</td><td class=\"result_val\" align=\"right\" style=\"WHITE-SPACE: nowrap\" "
         "width=\"50%\" nowrap>1 year 0 months</td></tr></table>"},
    // Fee names and descriptions: only the borders.
    {"text_only",
     "<P>a < b</P><TABLE class=\"result\"><TR><TD class=\"result_name\">Fee</TD></TR>"
     "</TABLE><TABLEAU>",
     std::string("<P>a < b</P><TABLE") + kBorders +
         " class=\"result\"><TR><TD class=\"result_name\">Fee</TD></TR></TABLE><TABLEAU>"},
};

INSTANTIATE_TEST_SUITE_P(Pages, WordProcessorPage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& page) {
                             return std::string(page.param.name);
                         });

}  // namespace
}  // namespace vantrel::testing
