// Where the extra repayments of a list are paid, what the notes say about them, and the regular
// payment of the comparison: worked cases with dates counted by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "ExtraRepaymentBuilders.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

using test::OneOff;
using test::Recurring;

// 100000.00 at 12 % for 12 months from `start` (the example loan from another opening day).
CalculationState LoanFrom(Date start, uint8_t mode = kAnnuity) {
    CalculationState loan = test::ExampleLoan(mode);
    loan.inputs.CreditDate = start;
    return Calculate(loan);
}

// The rows (1..n) on which something is paid early.
std::vector<int> RowsPaid(const EarlyRepaymentResult& result) {
    std::vector<int> rows;
    for (size_t i = 1; i < result.extra.size(); ++i) {
        if (result.extra[i] != 0) rows.push_back(static_cast<int>(i));
    }
    return rows;
}

// ---- A recurring entry keeps its own calendar ----

struct CalendarCase {
    const char* name;
    Date start;  // the loan's opening day: payment dates are this day of the later months
    ExtraRepayment extra;
    std::vector<int> rowsPaid;
};

void PrintTo(const CalendarCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraRepaymentCalendarTest : public testing::TestWithParam<CalendarCase> {};

TEST_P(ExtraRepaymentCalendarTest, EachDateIsPaidOnTheFirstPaymentDateOnOrAfterIt) {
    const CalendarCase& c = GetParam();
    CalculationState state = LoanFrom(c.start);
    state.extras = {c.extra};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    EXPECT_EQ(RowsPaid(result), c.rowsPaid);
    for (int row : c.rowsPaid) EXPECT_EQ(result.extra[static_cast<size_t>(row)], c.extra.amount);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedDates, ExtraRepaymentCalendarTest,
    testing::Values(
        // Every 3 months from the opening day 15 Jan 2009: 15 Jan goes to the first payment
        // date, 15 Feb; 15 Apr, 15 Jul and 15 Oct are payment dates (rows 3, 6, 9); 15 Jan 2010
        // is the last payment date, which repays the loan by itself.
        CalendarCase{"FromTheOpeningDayKeepsItsQuarters",
                     MakeDate(2009, 1, 15),
                     Recurring(MakeDate(2009, 1, 15), 3, 100),
                     {1, 3, 6, 9}},
        // A loan opened 30 Jan 2009 pays on 28 Feb, then the 30th. Every 3 months from 31 Mar:
        // 31 Mar -> 30 Apr (row 3), 30 Jun and 30 Sep are payment dates (rows 5, 8), 31 Dec
        // -> 30 Jan 2010, the last payment date.
        CalendarCase{"FromThe31stInALoanPayingOnThe30th",
                     MakeDate(2009, 1, 30),
                     Recurring(MakeDate(2009, 3, 31), 3, 100),
                     {3, 5, 8}},
        // Every month from 20 Jan until 10 Apr, paying on the 15th: the dates 20 Jan, 20 Feb
        // and 20 Mar are in the range; they are paid on 15 Feb, 15 Mar and 15 Apr.
        CalendarCase{"UntilComparesTheSeriesOwnDates",
                     MakeDate(2009, 1, 15),
                     Recurring(MakeDate(2009, 1, 20), 1, 100, MakeDate(2009, 4, 10)),
                     {1, 2, 3}},
        // Every month from 31 Jan until 31 Mar, paying on 28 Feb, 30 Mar, 30 Apr: 31 Jan and
        // 28 Feb both fall on 28 Feb; the later moves to 30 Mar, and 31 Mar to 30 Apr.
        CalendarCase{"TwoDatesBeforeOnePaymentDateMoveOn",
                     MakeDate(2009, 1, 30),
                     Recurring(MakeDate(2009, 1, 31), 1, 100, MakeDate(2009, 3, 31)),
                     {1, 2, 3}},
        // Until a date that holds no payment date: its one date, 20 Jan, is paid on 15 Feb.
        CalendarCase{"ARangeWithoutAPaymentDatePaysItsFirstDate",
                     MakeDate(2009, 1, 15),
                     Recurring(MakeDate(2009, 1, 20), 1, 100, MakeDate(2009, 2, 10)),
                     {1}},
        // A one-off amount on the opening day goes to the first payment date.
        CalendarCase{"OneOffOnTheOpeningDay",
                     MakeDate(2009, 1, 15),
                     OneOff(MakeDate(2009, 1, 15), 100),
                     {1}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// ---- Every note agrees with the schedule ----

TEST(ExtraRepaymentNotesTest, OneOffOnTheLastPaymentDateIsNotPaidAndSaysSo) {
    CalculationState state = LoanFrom(MakeDate(2009, 1, 15));
    state.extras = {OneOff(MakeDate(2010, 1, 15), 500)};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    EXPECT_TRUE(RowsPaid(result).empty());
    ASSERT_EQ(result.state.schedule.size(), 13u);
    EXPECT_EQ(ComputeTotals(result.state.schedule).outpayments,
              ComputeTotals(state.schedule).outpayments);
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0].kind, ExtraRepaymentNote::Kind::NotPaid);
    EXPECT_EQ(result.notes[0].entry, 0u);
    EXPECT_EQ(result.notes[0].requested, MakeDate(2010, 1, 15));
    EXPECT_EQ(result.notes[0].paymentDate, MakeDate(2010, 1, 15));
}

TEST(ExtraRepaymentNotesTest, AnEntryAfterTheLoanEndsIsNotPaidNorMoved) {
    CalculationState state = LoanFrom(MakeDate(2009, 1, 15));
    // 1e6 repays the loan on 15 Jun; 1 Sep is not a payment date, but nothing is paid then.
    state.extras = {OneOff(MakeDate(2009, 9, 1), 1000), OneOff(MakeDate(2009, 6, 15), 1e6)};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    ASSERT_EQ(result.notes.size(), 2u);
    EXPECT_EQ(result.notes[0].kind, ExtraRepaymentNote::Kind::RepaysBalance);
    EXPECT_EQ(result.notes[0].entry, 1u);
    EXPECT_EQ(result.notes[1].kind, ExtraRepaymentNote::Kind::NotPaid);
    EXPECT_EQ(result.notes[1].entry, 0u);
    EXPECT_EQ(result.notes[1].paymentDate, MakeDate(2009, 6, 15));
}

TEST(ExtraRepaymentNotesTest, AnAmountEqualToTheBalanceSaysEqual) {
    CalculationState state = LoanFrom(MakeDate(2009, 1, 15));
    const double balance = state.schedule[5].loan_balance;
    for (const auto& [amount, kind] :
         {std::pair{balance, ExtraRepaymentNote::Kind::EqualsBalance},
          std::pair{RoundMoney(balance + 0.01), ExtraRepaymentNote::Kind::RepaysBalance}}) {
        state.extras = {OneOff(MakeDate(2009, 6, 15), amount)};
        const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
        ASSERT_EQ(result.state.schedule.size(), 6u) << amount;
        EXPECT_EQ(result.extra[5], balance) << amount;
        ASSERT_EQ(result.notes.size(), 1u) << amount;
        EXPECT_EQ(result.notes[0].kind, kind) << amount;
        EXPECT_EQ(result.notes[0].paidAmount, balance) << amount;
    }
}

// ---- The regular payment of the comparison ----

TEST(ExtraRepaymentComparisonTest, DifferentiatedRangeLeavesOutASettlingLastRow) {
    CalculationState state = LoanFrom(MakeDate(2009, 1, 15), kDifferentiated);
    // 8333.33 a month; 16000 on 15 Jun leaves 666.70 for row 11, which only settles it.
    state.extras = {OneOff(MakeDate(2009, 6, 15), 16000)};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    const PaymentSchedule& rows = result.state.schedule;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[11].repayment, 666.70);
    EXPECT_EQ(result.payments.first, rows[1].loan_repayment);
    EXPECT_EQ(result.payments.last, rows[10].loan_repayment);
    EXPECT_EQ(rows[10].repayment, 8333.33);
}

// ---- A lower payment keeps the current end ----

TEST(ExtraRepaymentLowerPaymentTest, KeepsTheEndAnEarlierShorterTermMade) {
    // 200000.00 at 6.5 % for 14 months from 1 Mar 2026: 15000 on 1 Jul ends it in 13 months.
    CalculationState loan = test::ExampleLoan(kAnnuity);
    loan.inputs.CreditSize = 200000;
    loan.inputs.BaseValue = 250000;
    loan.inputs.LoanInterestRate = 0.065;
    loan.inputs.MaturityOfLoan = 14;
    loan.inputs.CreditDate = MakeDate(2026, 3, 1);
    CalculationState state = Calculate(loan);
    state.extras = {OneOff(MakeDate(2026, 7, 1), 15000)};
    const EarlyRepaymentResult shorter = CalculateEarlyRepayment(state);
    ASSERT_EQ(shorter.state.schedule.size(), 14u);
    EXPECT_EQ(ComputeTotals(shorter.state.schedule).interest, 7428.93);

    // 500 more on 1 Jan 2027 for a lower payment: still 13 months, and less interest (a
    // payment recomputed over the original 14 months made it 14 months and 7543.29).
    state.extras.push_back(OneOff(MakeDate(2027, 1, 1), 500, ExtraRepaymentAim::LowerPayment));
    const EarlyRepaymentResult lower = CalculateEarlyRepayment(state);
    ASSERT_EQ(lower.state.schedule.size(), 14u);
    EXPECT_EQ(ComputeTotals(lower.state.schedule).interest, 7423.64);
    EXPECT_LT(lower.payments.last, shorter.payments.last);
}

}  // namespace
}  // namespace vantrel
