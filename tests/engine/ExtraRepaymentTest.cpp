// The loan with extra repayments: worked cases on the example loan, the checks of the list,
// and invariants on random loans of every repayment type.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "EngineTestSupport.h"
#include "ExtraRepaymentBuilders.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/EarlyRepayment.h"
#include "engine/PreconditionError.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

using test::OneOff;
using test::Recurring;

// Takes the state by value and returns the calculated copy, so a temporary can be passed and the
// caller's loan stays as it was.
CalculationState Calculated(CalculationState state) {
    state = Calculate(state);
    return state;
}

// ---- Worked cases on 100000.00 at 12 % for 12 months from 15 January 2009 ----

struct WorkedCase {
    const char* name;
    uint8_t mode;
    ExtraRepaymentList extras;
    int payments;         // rows after row 0 in the schedule with extras
    double firstPayment;  // RegularPayments
    // Expected result.payments.last, the regular payment at the end of the new schedule.
    double lastPayment;
    // How many notes the result must carry for this list.
    int notes;
};

void PrintTo(const WorkedCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraRepaymentWorkedTest : public testing::TestWithParam<WorkedCase> {};

// For each list, checks the row count and the result's MaturityOfLoan against the same expected
// number, and checks that the last balance is zero and that total interest falls strictly below
// the loan's own.
TEST_P(ExtraRepaymentWorkedTest, TermPaymentsAndNotes) {
    const WorkedCase& c = GetParam();
    CalculationState state = Calculated(test::ExampleLoan(c.mode));
    state.extras = c.extras;
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    const PaymentSchedule& rows = result.state.schedule;
    ASSERT_EQ(static_cast<int>(rows.size()) - 1, c.payments);
    EXPECT_EQ(result.state.inputs.MaturityOfLoan, c.payments);
    EXPECT_DOUBLE_EQ(result.payments.first, c.firstPayment);
    EXPECT_DOUBLE_EQ(result.payments.last, c.lastPayment);
    EXPECT_EQ(static_cast<int>(result.notes.size()), c.notes);
    EXPECT_EQ(rows.back().loan_balance, 0);
    EXPECT_LT(ComputeTotals(rows).interest, ComputeTotals(state.schedule).interest);
}

// 15 June 2009 is the fifth payment date of the example loan opened on 15 January 2009, so an
// amount paid on it lands on row 5.
const Date kJune = MakeDate(2009, 6, 15);

INSTANTIATE_TEST_SUITE_P(
    ExampleLoan, ExtraRepaymentWorkedTest,
    testing::Values(
        // 20000 after the fifth payment: the annuity payment stays, the loan ends earlier.
        WorkedCase{"AnnuityShorterTerm", kAnnuity, {OneOff(kJune, 20000)}, 10, 8884.88, 8884.88, 0},
        // The same amount for a lower payment: twelve payments, the last ones smaller.
        WorkedCase{"AnnuityLowerPayment",
                   kAnnuity,
                   {OneOff(kJune, 20000, ExtraRepaymentAim::LowerPayment)},
                   12,
                   8884.88,
                   5910.50,
                   0},
        // A date between two payment dates is paid on the next one, and the page says so.
        WorkedCase{"MovedToNextPaymentDate",
                   kAnnuity,
                   {OneOff(MakeDate(2009, 6, 1), 20000)},
                   10,
                   8884.88,
                   8884.88,
                   1},
        // More than what is owed repays the balance and ends the loan.
        WorkedCase{"AmountAboveBalance", kAnnuity, {OneOff(kJune, 1e6)}, 5, 8884.88, 8884.88, 1},
        // 3000 every month from June: the tenth payment repays what is left.
        WorkedCase{"VariedShorterTerm",
                   kDifferentiated,
                   {Recurring(kJune, 1, 3000)},
                   10,
                   9352.51,
                   8435.25,
                   1},
        // The lump sum and the interest-only loan keep their end; the balance, and so the
        // interest, is lower.
        WorkedCase{"LumpSum", kLumpSum, {OneOff(kJune, 20000)}, 12, 0, 91232.19, 0},
        WorkedCase{"InterestOnly",
                   kInterestOnly,
                   {Recurring(kJune, 3, 5000, MakeDate(2009, 12, 15))},
                   12,
                   1019.18,
                   85866.30,
                   0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ExtraRepaymentTest, AnnuityLowerPaymentFallsInProportionToTheBalance) {
    CalculationState state = Calculated(test::ExampleLoan(kAnnuity));
    state.extras = {OneOff(kJune, 20000, ExtraRepaymentAim::LowerPayment)};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    const PaymentSchedule& rows = result.state.schedule;
    // The amount is paid in full on row 5, the June payment date.
    EXPECT_EQ(result.extra[5], 20000);
    // The balance before the extra repayment is the loan's own; after it, 20000 less.
    const double before = state.schedule[5].loan_balance;
    EXPECT_DOUBLE_EQ(rows[5].loan_balance, before - 20000);
    // The payment keeps the current end: it falls with the balance to 5910.50, not to the
    // 7-month annuity of the new balance, 5906.89 (on actual days the payment of 8884.88
    // repays the loan a little before its last month, and the lower payment keeps that end).
    const double lowered = RoundMoney(8884.88 * (rows[5].loan_balance / before));
    EXPECT_EQ(lowered, 5910.50);
    EXPECT_EQ(rows[6].loan_repayment, lowered);
    EXPECT_EQ(result.payments.last, lowered);
    // Row 0 and twelve payments: a lower payment keeps the term of twelve.
    ASSERT_EQ(rows.size(), 13u);
    // The extra is added to that row's outpayments, on top of the regular payment.
    EXPECT_EQ(rows[5].outpayments, state.schedule[5].outpayments + 20000);
}

// 1 June falls between payment dates and moves to 15 June. The 1e6 on 15 September repays the
// balance, and the schedule ends on that row.
TEST(ExtraRepaymentTest, NotesNameTheEntryTheDatesAndWhatWasPaid) {
    CalculationState state = Calculated(test::ExampleLoan(kAnnuity));
    state.extras = {OneOff(MakeDate(2009, 6, 1), 1000), OneOff(MakeDate(2009, 9, 15), 1e6)};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    ASSERT_EQ(result.notes.size(), 2u);
    EXPECT_EQ(result.notes[0].kind, ExtraRepaymentNote::Kind::MovedToPaymentDate);
    EXPECT_EQ(result.notes[0].entry, 0u);
    EXPECT_EQ(result.notes[0].requested, MakeDate(2009, 6, 1));
    EXPECT_EQ(result.notes[0].paymentDate, kJune);
    EXPECT_EQ(result.notes[1].kind, ExtraRepaymentNote::Kind::RepaysBalance);
    EXPECT_EQ(result.notes[1].entry, 1u);
    // Only what was owed is paid, so the note's amount is the extra on the last row.
    EXPECT_EQ(result.notes[1].paidAmount, result.extra.back());
    EXPECT_LT(result.notes[1].paidAmount, 1e6);
    EXPECT_EQ(result.state.schedule.back().date, MakeDate(2009, 9, 15));
}

TEST(ExtraRepaymentTest, FeesFollowTheNewBalanceAndStopWhenTheLoanEnds) {
    CalculationState loan = test::ExampleLoan(kAnnuity);
    loan.commissions = {test::PercentFee(0.5, kFeeOfBalance, kFeeMonthly, 1),
                        test::FixedFee(100, kFeeMonthly, 0)};
    CalculationState state = Calculated(loan);
    state.extras = {OneOff(kJune, 20000)};
    const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
    const CommissionCharges& charges = result.state.charges;
    ASSERT_EQ(charges.size(), 2u);
    // Eleven entries: row 0 and the ten payments left.
    ASSERT_EQ(charges[0].size(), 11u);
    // The balance fee of the period after the extra repayment is charged on the lower balance.
    EXPECT_DOUBLE_EQ(charges[0][6],
                     RoundToDigits(result.state.schedule[5].loan_balance * 0.005, 2));
    EXPECT_LT(charges[0][6], state.charges[0][6]);
    // Ten monthly fees instead of twelve.
    double fixed = 0;
    for (double c : charges[1]) fixed += c;
    EXPECT_DOUBLE_EQ(fixed, 1000);
}

// With an empty list, every mode must give back its schedule, charges and effective rate
// unchanged, financed and quarterly fees included.
TEST(ExtraRepaymentTest, EmptyListGivesTheLoanItself) {
    for (uint8_t mode : {kAnnuity, kDifferentiated, kLumpSum, kInterestOnly}) {
        CalculationState loan = test::ExampleLoan(mode);
        loan.commissions = {test::PercentFee(1, kFeeOfBalance, kFeeQuarterly, 0),
                            test::Financed(test::FixedFee(500))};
        // Adds the 500 of the financed fixed fee to CreditSize before Calculate.
        loan.inputs.CreditSize += 500;
        const CalculationState state = Calculated(loan);
        const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
        ASSERT_EQ(result.state.schedule.size(), state.schedule.size());
        for (size_t i = 0; i < state.schedule.size(); ++i) {
            const PaymentRow& a = state.schedule[i];
            const PaymentRow& b = result.state.schedule[i];
            // Compares with exact equality, so rounding that differs by even a fraction of a cent
            // fails the row.
            EXPECT_TRUE(a.date == b.date && a.repayment == b.repayment &&
                        a.interest == b.interest && a.loan_repayment == b.loan_repayment &&
                        a.commission == b.commission && a.outpayments == b.outpayments &&
                        a.loan_balance == b.loan_balance)
                << "mode " << int(mode) << " row " << i;
        }
        EXPECT_EQ(result.state.charges, state.charges);
        EXPECT_EQ(result.state.EffectiveRate, state.EffectiveRate);
        EXPECT_TRUE(result.notes.empty());
    }
}

// ---- The checks of the list ----

struct ProblemCase {
    const char* name;
    ExtraRepayment extra;
    ExtraRepaymentField field;
};

void PrintTo(const ProblemCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraRepaymentProblemTest : public testing::TestWithParam<ProblemCase> {};

// Entry 0 is valid and entry 1 is not, so the check must go past the first entry and name index 1.
// CalculateEarlyRepayment must refuse the same list by throwing ExtraRepaymentsRefused with the
// same entry and field.
TEST_P(ExtraRepaymentProblemTest, NamesTheField) {
    const ProblemCase& c = GetParam();
    const ExtraRepaymentList list = {OneOff(kJune, 100), c.extra};
    // The opening day and term of the example loan, whose last payment date is 15 January 2010.
    const auto problem = FindExtraRepaymentProblem(list, MakeDate(2009, 1, 15), 12);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->entry, 1u);
    EXPECT_EQ(problem->field, c.field);
    CalculationState state = Calculated(test::ExampleLoan());
    state.extras = list;
    try {
        CalculateEarlyRepayment(state);
        // Reached only if nothing was thrown; any other exception type propagates and fails the
        // test.
        ADD_FAILURE() << "the list was used";
    } catch (const ExtraRepaymentsRefused& refused) {
        EXPECT_EQ(refused.problem().entry, 1u);
        EXPECT_EQ(refused.problem().field, c.field);
    }
}

// Each case sits one day or one step outside a bound: an amount of zero, below zero or NaN; a
// start one day before the opening day or after the last payment; an end before its own start or
// after the last payment; and a period of 2, which is not among the allowed values.
INSTANTIATE_TEST_SUITE_P(
    Refused, ExtraRepaymentProblemTest,
    testing::Values(
        ProblemCase{"ZeroAmount", OneOff(kJune, 0), ExtraRepaymentField::Amount},
        ProblemCase{"NegativeAmount", OneOff(kJune, -1), ExtraRepaymentField::Amount},
        ProblemCase{"AmountNotANumber", OneOff(kJune, std::nan("")), ExtraRepaymentField::Amount},
        ProblemCase{"BeforeTheStart", OneOff(MakeDate(2009, 1, 14), 100),
                    ExtraRepaymentField::From},
        ProblemCase{"AfterTheLastPayment", OneOff(MakeDate(2010, 1, 16), 100),
                    ExtraRepaymentField::From},
        ProblemCase{"EndBeforeBeginning", Recurring(kJune, 1, 100, MakeDate(2009, 6, 14)),
                    ExtraRepaymentField::Until},
        ProblemCase{"EndAfterTheLastPayment", Recurring(kJune, 1, 100, MakeDate(2010, 2, 1)),
                    ExtraRepaymentField::Until},
        ProblemCase{"PeriodOfTwoMonths", Recurring(kJune, 2, 100),
                    ExtraRepaymentField::EveryMonths}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A start on the opening day, one on the last payment date and a yearly series ending on the last
// payment are accepted. So is a list filled to exactly kMaxExtraRepayments, and one entry more is
// refused with the Count field.
TEST(ExtraRepaymentTest, AcceptsTheBoundsAndAThousandEntries) {
    const Date start = MakeDate(2009, 1, 15);
    ExtraRepaymentList list = {OneOff(start, 1), OneOff(MakeDate(2010, 1, 15), 1),
                               Recurring(start, 12, 1, MakeDate(2010, 1, 15))};
    // Pads with cent entries; a cent is the smallest amount that passes the amount check.
    list.resize(kMaxExtraRepayments, OneOff(kJune, 0.01));
    EXPECT_FALSE(FindExtraRepaymentProblem(list, start, 12).has_value());
    list.push_back(OneOff(kJune, 1));
    const auto problem = FindExtraRepaymentProblem(list, start, 12);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, ExtraRepaymentField::Count);
}

// ---- Invariants on random loans ----

TEST(ExtraRepaymentInvariantTest, RandomLoansOfEveryType) {
    std::mt19937 random(20261216);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int loanIndex = 0; loanIndex < 400; ++loanIndex) {
        CalculationState loan;
        const uint8_t mode = static_cast<uint8_t>(loanIndex % 4);
        loan.inputs.LoanDisbursementMode = mode;
        loan.inputs.MaturityOfLoan = integer(1, 360);
        loan.inputs.LoanInterestRate = RoundToDigits(uniform(0.5, 18), 2) / 100;
        loan.inputs.CreditSize = RoundToDigits(uniform(1000, 500000), 2);
        loan.inputs.BaseValue = loan.inputs.CreditSize;
        // Days up to 28 only, so adding months never has to shorten the day.
        loan.inputs.CreditDate = MakeDate(integer(2000, 2030), integer(1, 12), integer(1, 28));
        if (integer(0, 1) == 1) loan.commissions = {test::PercentFee(0.1, kFeeOfBalance, 1, 1)};
        CalculationState state = Calculated(loan);
        const int n = loan.inputs.MaturityOfLoan;
        const int count = integer(1, 6);
        for (int e = 0; e < count; ++e) {
            // Starts on one of the loan's own monthly dates, from the opening day up to the last
            // payment. It is moved back by up to 20 days to fall between payment dates, but kept
            // on the monthly date when that would go before the opening day.
            const Date from = AddMonths(loan.inputs.CreditDate, integer(0, n));
            const Date shifted{from.serial - integer(0, 20)};
            const Date date = shifted < loan.inputs.CreditDate ? from : shifted;
            // From 1.00 up to a third of the loan; recurring entries below pay a tenth of it each
            // time.
            const double amount = RoundToDigits(uniform(1, loan.inputs.CreditSize / 3), 2);
            const auto aim =
                integer(0, 1) ? ExtraRepaymentAim::LowerPayment : ExtraRepaymentAim::ShorterTerm;
            if (integer(0, 1) == 0) {
                state.extras.push_back(OneOff(date, amount, aim));
            } else {
                const int every = kExtraRepaymentPeriods[integer(0, 3)];
                std::optional<Date> until;
                // The end, when set, is the last scheduled monthly date, which the checks accept.
                if (integer(0, 1) == 1) until = AddMonths(loan.inputs.CreditDate, n);
                state.extras.push_back(Recurring(date, every, amount / 10, until, aim));
            }
        }
        SCOPED_TRACE("loan " + std::to_string(loanIndex) + " type " + std::to_string(mode) +
                     " months " + std::to_string(n));
        const EarlyRepaymentResult result = CalculateEarlyRepayment(state);
        const PaymentSchedule& rows = result.state.schedule;
        // Row 0 and at least one payment.
        ASSERT_GE(rows.size(), 2u);
        ASSERT_LE(static_cast<int>(rows.size()) - 1, n);  // never longer than without extras
        EXPECT_EQ(rows.back().loan_balance, 0);
        double repaid = 0;
        double capitalised = 0;
        for (size_t i = 1; i < rows.size(); ++i) {
            const PaymentRow& row = rows[i];
            ASSERT_GE(row.loan_balance, 0) << "row " << i;
            ASSERT_GE(row.loan_repayment, 0) << "row " << i;
            ASSERT_GE(row.outpayments, 0) << "row " << i;
            ASSERT_GE(result.extra[i], 0) << "row " << i;
            // Sums the regular repayment and the extra of each row.
            repaid += row.repayment + result.extra[i];
            // The lump-sum loan adds its interest to the debt until the last row.
            if (mode == kLumpSum && static_cast<int>(i) < n) capitalised += row.interest;
            // On every row, what was repaid plus the balance left must equal the loan plus any
            // capitalised interest, to within 1e-6. So no extra amount can be lost or counted
            // twice.
            ASSERT_NEAR(repaid + row.loan_balance, loan.inputs.CreditSize + capitalised, 1e-6)
                << "row " << i;
        }
        // Extras can only lower the interest, never raise it.
        EXPECT_LE(ComputeTotals(rows).interest, ComputeTotals(state.schedule).interest);
        EXPECT_TRUE(std::isfinite(result.state.EffectiveRate));
    }
}

}  // namespace
}  // namespace vantrel
