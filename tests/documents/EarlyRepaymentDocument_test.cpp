// The comparison document: what it holds for a loan with extra repayments, and that the print
// document carries it only when asked to.

#include "documents/EarlyRepaymentDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "DocumentTestSupport.h"
#include "engine/Calculation.h"

namespace vantrel {
namespace {

// Adds the early-repayment labels; %1 to %4 are filled in order from each note or entry.
TrStrings Strings() {
    TrStrings s = document_test::EnglishStrings();
    s.TrStrEarlyCloseDate = "Last payment date";
    s.TrStrEarlySavedMonths = "Months saved";
    s.TrStrEarlyOnce = "once";
    s.TrStrEarlyEvery = "every %1 months";
    s.TrStrEarlyUntil = "until %1";
    s.TrStrEarlyUntilEnd = "until the loan ends";
    s.TrStrEarlyShorterTerm = "shorter term";
    s.TrStrEarlyMovedNote = "No. %1 of %2: %3 is paid on %4.";
    s.TrStrEarlyEndsNote = "On %1 %2 repays %3 and ends the loan.";
    s.TrStrEarlyEqualsNote = "On %1 %2 equals the balance.";
    s.TrStrEarlyNotPaidNote = "No. %1 of %2 on %3 is not paid: repaid by %4.";
    return s;
}

// A 100000.00 loan over 12 months at 12 % from 15 January 2009 is calculated before two extras are
// added. The first is 20000.00 once on 1 June. The second is 1000000.00 every 3 months from 15
// August, far more than the balance, so that payment ends the loan.
CalculationState LoanWithExtras() {
    CalculationState state;
    state.inputs.BaseValue = 100000;
    state.inputs.CreditSize = 100000;
    state.inputs.MaturityOfLoan = 12;
    state.inputs.LoanInterestRate = 0.12;
    state.inputs.CreditDate = MakeDate(2009, 1, 15);
    state = Calculate(state);
    ExtraRepayment moved;
    moved.from = MakeDate(2009, 6, 1);
    moved.amount = 20000;
    ExtraRepayment quarterly;
    quarterly.kind = ExtraRepaymentKind::Recurring;
    quarterly.from = MakeDate(2009, 8, 15);
    quarterly.everyMonths = 3;
    quarterly.amount = 1e6;
    state.extras = {moved, quarterly};
    return state;
}

TEST(EarlyRepaymentDocumentTest, HoldsListComparisonNotesAndSchedule) {
    const CalculationState state = LoanWithExtras();
    const EarlyRepaymentResult early = CalculateEarlyRepayment(state);
    const TrStrings strings = Strings();
    const std::string document = BuildEarlyRepaymentDocument(
        state, early, DocumentContext{strings, "EN", "USD", ""}, document_test::PointDisplay());
    // The one-off of 1 June is paid with the payment of 15 June. The loan that would end on 15
    // January 2010 instead ends on 15 August 2009, five months sooner.
    for (const char* expected : {
             "<?xml-stylesheet type=\"text/xsl\" href=\"/RT_HTML/EN_EARLY_REPAYMENT_XSL\"?>",
             "<extra order=\"1\" date=\"01/06/2009\" amount=\"  20000.00\" repeat=\"once\" "
             "aim=\"shorter term\"/>",
             "repeat=\"every 3 months until the loan ends\"",
             "<compare name=\"Last payment date\" without=\"15/01/2010\" with=\"15/08/2009\"/>",
             "<saved name=\"Months saved\" value=\"5\"/>",
             "<note text=\"No. 1 of 20000.00: 01/06/2009 is paid on 15/06/2009.\"/>",
             "<note text=\"On 15/08/2009 1000000.00 repays ",
             "<payment order=\"5\" date=\"15/06/2009\" ",
             " extra=\"  20000.00\" ",
         }) {
        EXPECT_NE(document.find(expected), std::string::npos) << expected << "\n" << document;
    }
    // Seven payment rows, the start row and the totals row.
    size_t payments = 0;
    // The payments run monthly from 15 February to 15 August 2009.
    for (size_t at = document.find("<payment "); at != std::string::npos;
         at = document.find("<payment ", at + 1)) {
        ++payments;
    }
    EXPECT_EQ(payments, 9u);
}

// Each kind of note has its own text, filled from the note.
TEST(EarlyRepaymentDocumentTest, NoteTextsOfEveryKind) {
    using Kind = ExtraRepaymentNote::Kind;
    const Date june1 = MakeDate(2009, 6, 1);
    const Date june15 = MakeDate(2009, 6, 15);
    // The second field is zero-based and printed one higher, so 0 reads "No. 1" and 2 reads "No.
    // 3". Amounts get two decimals, so 1e6 reads 1000000.00.
    const struct {
        ExtraRepaymentNote note;
        const char* text;
    } cases[] = {
        {{Kind::MovedToPaymentDate, 0, june1, june15, 500, 500},
         "No. 1 of 500.00: 01/06/2009 is paid on 15/06/2009."},
        {{Kind::RepaysBalance, 1, june15, june15, 1e6, 71134.3},
         "On 15/06/2009 1000000.00 repays 71134.30 and ends the loan."},
        {{Kind::EqualsBalance, 1, june15, june15, 71134.3, 71134.3},
         "On 15/06/2009 71134.30 equals the balance."},
        {{Kind::NotPaid, 2, MakeDate(2010, 1, 15), MakeDate(2010, 1, 15), 500, 0},
         "No. 3 of 500.00 on 15/01/2010 is not paid: repaid by 15/01/2010."},
    };
    const TrStrings strings = Strings();
    for (const auto& c : cases) {
        EXPECT_EQ(ExtraRepaymentNoteText(c.note, strings, document_test::PointDisplay()), c.text);
    }
}

TEST(EarlyRepaymentDocumentTest, PrintDocumentCarriesTheComparisonOnlyWhenGiven) {
    const CalculationState state = LoanWithExtras();
    const EarlyRepaymentResult early = CalculateEarlyRepayment(state);
    const TrStrings strings = Strings();
    const DocumentContext context{strings, "EN", "USD", ""};
    const std::string without =
        BuildPrintDocument(state, context, document_test::PointDisplay(), "PRINT_XSL", 0, {});
    EXPECT_EQ(without.find("<early_repayment>"), std::string::npos);
    const std::string with = BuildPrintDocument(state, context, document_test::PointDisplay(),
                                                "PRINT_XSL", 0, {}, &early);
    ASSERT_NE(with.find("<early_repayment>"), std::string::npos);
    // Everything else is the same document.
    std::string stripped = with;
    const size_t begin = stripped.find("<early_repayment>");
    // 20 is the length of "</early_repayment>\r\n", so the erase also removes the closing line end
    // and leaves nothing of the element.
    const size_t end = stripped.find("</early_repayment>\r\n") + 20;
    stripped.erase(begin, end - begin);
    EXPECT_EQ(stripped, without);
}

TEST(EarlyRepaymentDocumentTest, FillPlaceholdersReplacesInOrder) {
    // Each %n takes the n-th value; a % without a digit, or a number with no matching value, stays
    // as written.
    EXPECT_EQ(FillPlaceholders("%2 before %1, 100 %", {"a", "b"}), "b before a, 100 %");
    EXPECT_EQ(FillPlaceholders("%3 stays", {"a"}), "%3 stays");
}

}  // namespace
}  // namespace vantrel
