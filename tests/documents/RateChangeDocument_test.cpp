// A loan whose rate changes: the loan terms list each change under the rate, the schedule shows
// each payment's rate and marks the rows a change reached, and its table gets a rate column. A
// loan with one rate keeps every document as it was.

#include <gtest/gtest.h>

#include <string>

#include "DocumentTestSupport.h"
#include "documents/LoanDocument.h"
#include "documents/ReportTables.h"

namespace vantrel {
namespace {

using document_test::CountOf;

// Starts from the English strings and adds the four texts the rate-change output needs; "%1" in
// the change text is where the date goes, as the expected "Rate from 01/03/2009" shows.
TrStrings Strings() {
    TrStrings s = document_test::EnglishStrings();
    s.TrStrRateChangeFrom = "Rate from %1";
    s.TrStrRateChangeKeepsPayment = "keeps the payment";
    s.TrStrRateChangeKeepsTerm = "keeps the term";
    s.TrStrTableRate = "Rate (%)";
    return s;
}

// Six payments on the 15th from February 2009 at 12 %; 15 % from 1 March (inside the second
// period), 9 % from 15 April (a payment date: the fourth period's).
CalculationState LoanWithChanges(uint8_t repaymentType) {
    CalculationState state = document_test::HandMadeLoan(6);
    // The repayment type is stored in the LoanDisbursementMode input; the tests pass kAnnuity or
    // kDifferentiated.
    state.inputs.LoanDisbursementMode = repaymentType;
    // The two changes are in date order, and their aims differ, so one list covers both the
    // payment and the term texts.
    state.rateChanges = {{MakeDate(2009, 3, 1), 0.15, RateChangeAim::KeepPayment},
                         {MakeDate(2009, 4, 15), 0.09, RateChangeAim::KeepTerm}};
    return state;
}

// Holds the four outputs of one state, so a test builds them once and checks whichever it needs.
struct Built {
    std::string result, schedule, print;
    ReportTable table;
};

// All four outputs share one context and the point display; the print document also gets
// "PRINT_XSL" and an empty LoanVariants.
Built Build(const CalculationState& state) {
    const TrStrings strings = Strings();
    const DocumentContext context{strings, "EN", "USD", "USD"};
    const DocumentFormatSettings display = document_test::PointDisplay();
    return {BuildResultDocument(state, context, display),
            BuildScheduleDocument(state, context, display, 0),
            BuildPrintDocument(state, context, display, "PRINT_XSL", 0, LoanVariants{}),
            BuildScheduleTable(state, context, display, 0)};
}

// Without changes, no document has a new_rate element or a rate attribute, and the schedule table
// keeps eight headings; the last test shows nine once there are changes.
TEST(RateChangeDocumentTest, LoanWithOneRateHasNoTraceOfThem) {
    const Built built = Build(document_test::HandMadeLoan(6));
    for (const std::string* document : {&built.result, &built.schedule, &built.print}) {
        EXPECT_EQ(document->find("new_rate"), std::string::npos);
        // The leading space stops attributes whose names only end in "rate" from matching.
        EXPECT_EQ(document->find(" rate="), std::string::npos);
    }
    EXPECT_EQ(built.table.headings.size(), 8u);
}

// For an annuity the list comes right after </out_params>. Each change carries its date, its rate
// in percent, its aim and a text that joins the change string with the aim string in brackets.
TEST(RateChangeDocumentTest, LoanTermsListTheChangesWithWhatAnAnnuityKeeps) {
    const std::string annuity = Build(LoanWithChanges(kAnnuity)).result;
    EXPECT_NE(annuity.find("</out_params>\r\n<new_rates>\r\n"
                           "<new_rate date=\"01/03/2009\" rate=\"15.00\" aim=\"payment\" "
                           "text=\"Rate from 01/03/2009 (keeps the payment)\"/>\r\n"
                           "<new_rate date=\"15/04/2009\" rate=\"9.00\" aim=\"term\" "
                           "text=\"Rate from 15/04/2009 (keeps the term)\"/>\r\n"
                           "</new_rates>\r\n"),
              std::string::npos)
        << annuity;
    // The other types have no payment to keep.
    const std::string differentiated = Build(LoanWithChanges(kDifferentiated)).result;
    // A differentiated loan writes the same change without an aim attribute and without the
    // bracketed part of the text.
    EXPECT_NE(differentiated.find("<new_rate date=\"01/03/2009\" rate=\"15.00\" "
                                  "text=\"Rate from 01/03/2009\"/>"),
              std::string::npos)
        << differentiated;
    // No "aim=" appears anywhere in the differentiated result, not only in the first change.
    EXPECT_EQ(differentiated.find("aim="), std::string::npos);
    // The print document carries the same two changes.
    EXPECT_EQ(CountOf(Build(LoanWithChanges(kAnnuity)).print, "<new_rate "), 2u);
}

// Eight payment lines: row 0, the six payments and the totals. Rates are right-aligned in ten
// characters. The 1 March change falls inside row 2's period, so row 2 shows 15.00 and is marked.
// The 15 April change is on the third payment's date and first shows in row 4.
TEST(RateChangeDocumentTest, ScheduleShowsEachRateAndMarksTheRowsAChangeReached) {
    const Built built = Build(LoanWithChanges(kAnnuity));
    // Row 0 and the totals carry an empty rate, so that every row has the cell.
    const char* const expected[] = {"rate=\"\" >",
                                    "rate=\"     12.00\" >",
                                    "rate=\"     15.00\" rate_changed=\"1\" >",
                                    "rate=\"     15.00\" >",
                                    "rate=\"      9.00\" rate_changed=\"1\" >",
                                    "rate=\"      9.00\" >",
                                    "rate=\"      9.00\" >",
                                    "rate=\"\" >"};
    const std::vector<std::string> lines = document_test::SplitLines(built.schedule);
    std::vector<std::string> rates;
    for (const std::string& line : lines) {
        // Only schedule lines that start with "<payment " are rows; every other line is skipped.
        if (!line.starts_with("<payment ")) continue;
        const size_t at = line.find("rate=\"");
        ASSERT_NE(at, std::string::npos) << line;
        // Keeps the text from rate=" up to the next '>', so a rate_changed attribute after the
        // rate is part of what is compared.
        rates.push_back(line.substr(at, line.find(">", at) + 1 - at));
    }
    // Checked first, so the loop below never indexes past the expected rows.
    ASSERT_EQ(rates.size(), std::size(expected));
    for (size_t i = 0; i < rates.size(); ++i) EXPECT_EQ(rates[i], expected[i]) << "row " << i;
    // The print document marks the same two rows.
    EXPECT_EQ(CountOf(built.print, "rate_changed=\"1\""), 2u);
}

// With a differentiated loan the rate is the ninth and last column. Row 0 and the totals row have
// an empty cell there. Each payment row has a number in percent (12, not 0.12) with two decimals.
TEST(RateChangeDocumentTest, ScheduleTableGetsARateColumnLast) {
    const ReportTable table = Build(LoanWithChanges(kDifferentiated)).table;
    ASSERT_EQ(table.headings.size(), 9u);
    EXPECT_EQ(table.headings.back(), "Rate (%)");
    CheckReportTable(table);
    ASSERT_EQ(table.rows.size(), 8u);
    EXPECT_EQ(table.rows[0].cells.back().kind, CellKind::Empty);
    const double rates[] = {12, 15, 15, 9, 9, 9};
    for (size_t i = 0; i < 6; ++i) {
        const TableCell& cell = table.rows[i + 1].cells.back();
        EXPECT_EQ(cell.kind, CellKind::Number);
        EXPECT_EQ(cell.decimals, 2);
        EXPECT_DOUBLE_EQ(cell.number, rates[i]) << "row " << i + 1;
    }
    EXPECT_EQ(table.rows.back().cells.back().kind, CellKind::Empty);
}

}  // namespace
}  // namespace vantrel
