// Schedules with rate changes held against a walk written here from the rules themselves: the
// interest of a period is the balance times the sum, over its days, of the rate of each day over
// its year's length, rounded once; an annuity that keeps its term recomputes the payment from the
// first payment date after a change, one that keeps its payment ends when it covers the balance.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Calculation.h"
#include "engine/RateChangeRules.h"
#include "engine/Variants.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// The rate of the interest that accrues on day `day`: the last change dated before it.
double RateOfDay(const CalculationState& loan, Date day) {
    // The test `change.date < day` makes a change apply from the day after its date. The last
    // matching change wins, which relies on the list being in date order.
    double rate = loan.inputs.LoanInterestRate;
    for (const RateChange& change : loan.rateChanges) {
        if (change.date < day) rate = change.rate;
    }
    return rate;
}

// Sums over the days after `from` up to and including `to`, each day at its own rate over the
// length of its own year. The product is rounded once, so a period that crosses a year end or a
// change is not rounded piece by piece.
double ReferenceInterest(const CalculationState& loan, Date from, Date to, double balance) {
    double perUnit = 0;
    for (int day = from.serial + 1; day <= to.serial; ++day) {
        perUnit += RateOfDay(loan, Date{day}) / YearLength(YearOf(Date{day}));
    }
    return RoundMoney(balance * perUnit);
}

// The standard annuity with monthly rate annualRate / 12; at 0.12 the monthly rate is 0.01. A zero
// rate would divide by zero in the formula, so it falls back to equal parts.
double ReferenceAnnuity(double balance, double annualRate, int months) {
    if (annualRate == 0) return RoundMoney(balance / months);
    const double m = annualRate / 12;
    return RoundMoney(balance * m / (1 - std::pow(1 + m, -months)));
}

// The loan's rows by the rules, for lists whose annuity changes all have one aim.
PaymentSchedule ReferenceSchedule(const CalculationState& loan) {
    const LoanInputs& in = loan.inputs;
    const int n = in.MaturityOfLoan;
    const int mode = in.LoanDisbursementMode;
    // The payment at the opening rate over the full term; it stays in force until a KeepTerm
    // change replaces it.
    double payment = ReferenceAnnuity(in.CreditSize, in.LoanInterestRate, n);
    // The equal principal part of a differentiated loan, rounded to cents.
    const double part = RoundMoney(in.CreditSize / n);
    bool floating = false;
    double rate = in.LoanInterestRate;
    size_t next = 0;
    PaymentSchedule rows(1);
    rows[0].date = in.CreditDate;
    rows[0].loan_balance = in.CreditSize;
    // Has no bound of its own: it returns at the last row, and a floating annuity may reach that
    // row before or after month n.
    for (int k = 1;; ++k) {
        PaymentRow row;
        row.order = k;
        row.date = AddMonths(in.CreditDate, k);
        const double before = rows.back().loan_balance;
        // Strictly before, so a change dated on a payment date takes effect only from the next
        // row's period.
        for (; next < loan.rateChanges.size() && loan.rateChanges[next].date < row.date; ++next) {
            const RateChange& change = loan.rateChanges[next];
            // A change to the rate already in force is skipped, so it neither recomputes the
            // payment nor makes the payment float.
            if (change.rate == rate) continue;
            if (change.aim == RateChangeAim::KeepTerm) {
                // The remaining count includes this row; for n = 12 at k = 4 the new payment
                // spreads the balance over 9 payments.
                payment = ReferenceAnnuity(before, change.rate, n - k + 1);
            } else {
                floating = true;
            }
            rate = change.rate;
        }
        row.interest = ReferenceInterest(loan, rows.back().date, row.date, before);
        bool last = k == n;
        switch (mode) {
            case kAnnuity:
                // Once floating, the end is reached when the payment less interest covers the
                // balance; the term no longer decides it.
                if (floating) last = RoundMoney(payment - row.interest) >= before;
                row.repayment = last ? before : RoundMoney(payment - row.interest);
                break;
            case kDifferentiated:
                // std::min keeps the final equal part from overshooting a balance that is already
                // smaller.
                row.repayment = last ? before : std::min(part, before);
                break;
            case kLumpSum:
                // A negative repayment makes the subtraction below add the interest to the
                // balance.
                row.repayment = last ? before : -row.interest;  // the interest joins the debt
                break;
            default:
                // Interest-only loans, like any other mode, repay nothing until the last row.
                row.repayment = last ? before : 0;
        }
        row.loan_balance = RoundMoney(before - row.repayment);
        // The interest has already been added to the balance, so the row shows no repayment.
        if (mode == kLumpSum && !last) row.repayment = 0;
        rows.push_back(row);
        if (last) return rows;
    }
}

struct ChangeCase {
    const char* name;
    int months;
    RateChangeList changes;  // the aims are set by the test
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
    *out << c.name;
}

RateChange On(int year, int month, int day, double rate) {
    return {MakeDate(year, month, day), rate, RateChangeAim::KeepPayment};
}

class RateChangeScheduleTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(RateChangeScheduleTest, EveryTypeAndAimFollowsTheRules) {
    const ChangeCase& c = GetParam();
    // Every type is tried, but only annuities are given KeepTerm, since the reference changes
    // nothing else by aim.
    const uint8_t modes[] = {kAnnuity, kDifferentiated, kLumpSum, kInterestOnly};
    for (const uint8_t mode : modes) {
        for (const RateChangeAim aim : {RateChangeAim::KeepPayment, RateChangeAim::KeepTerm}) {
            if (mode != kAnnuity && aim == RateChangeAim::KeepTerm) continue;  // no choice
            SCOPED_TRACE("type " + std::to_string(mode) + ", aim " +
                         std::to_string(static_cast<int>(aim)));
            CalculationState terms = test::ExampleLoan(mode);
            terms.inputs.CreditDate = MakeDate(2027, 1, 15);
            terms.inputs.MaturityOfLoan = c.months;
            terms.rateChanges = c.changes;
            // All aims are overwritten with one value, because ReferenceSchedule supports only
            // lists with a single aim.
            for (RateChange& change : terms.rateChanges) change.aim = aim;
            const CalculationState loan = Calculate(terms);
            const PaymentSchedule expected = ReferenceSchedule(terms);
            // ASSERT rather than EXPECT, so the row loop below never indexes past either schedule.
            ASSERT_EQ(loan.schedule.size(), expected.size());
            for (size_t i = 1; i < expected.size(); ++i) {
                SCOPED_TRACE("row " + std::to_string(i));
                EXPECT_EQ(loan.schedule[i].date, expected[i].date);
                // Both sides round to cents, so the 1e-9 tolerance allows only representation
                // error, not a cent of difference.
                EXPECT_NEAR(loan.schedule[i].interest, expected[i].interest, 1e-9);
                EXPECT_NEAR(loan.schedule[i].repayment, expected[i].repayment, 1e-9);
                EXPECT_NEAR(loan.schedule[i].loan_balance, expected[i].loan_balance, 1e-9);
            }
            if (mode == kAnnuity) {
                // The stored annuity payment stays the one at the opening rate of 0.12 over the
                // full term, even after a change recomputes the payment actually charged.
                EXPECT_EQ(loan.inputs.AnnuityPayment,
                          ReferenceAnnuity(terms.inputs.CreditSize, 0.12, c.months));
            }
        }
    }
}

// TwoInOnePeriodAcrossTheYearEnd puts two changes into the period from 15 December to 15 January,
// whose days fall in a 365-day and a 366-day year. The last two cases cover a long annuity where a
// kept payment moves the end date.
INSTANTIATE_TEST_SUITE_P(
    Worked, RateChangeScheduleTest,
    testing::Values(ChangeCase{"FallMidPeriod", 12, {On(2027, 4, 2, 0.06)}},
                    ChangeCase{"RiseOnAPaymentDate", 12, {On(2027, 4, 15, 0.18)}},
                    ChangeCase{"OnTheOpeningDay", 12, {On(2027, 1, 15, 0.09)}},
                    ChangeCase{"InTheFirstPeriod", 12, {On(2027, 1, 20, 0.09)}},
                    ChangeCase{"InTheLastPeriod", 12, {On(2027, 12, 20, 0.15)}},
                    ChangeCase{"OnTheLastPaymentDate", 12, {On(2028, 1, 15, 0.15)}},
                    ChangeCase{"ToZero", 12, {On(2027, 6, 1, 0)}},
                    ChangeCase{
                        "TwoInOnePeriodAcrossTheYearEnd",
                        24,
                        {On(2027, 12, 20, 0.08), On(2028, 1, 3, 0.10), On(2028, 9, 15, 0.14)}},
                    ChangeCase{"RiseMovesTheEndLater", 120, {On(2029, 2, 1, 0.16)}},
                    ChangeCase{"FallMovesTheEndEarlier", 120, {On(2029, 2, 1, 0.05)}}),
    [](const testing::TestParamInfo<ChangeCase>& tested) { return tested.param.name; });

// There are 121 rows for 120 payments plus the opening row. Keeping the payment through a rise to
// 16 % adds rows, and through a fall to 6 % removes them.
TEST(RateChangeScheduleTest, KeepingThePaymentMovesTheEnd) {
    CalculationState terms = test::ExampleLoan(kAnnuity);
    terms.inputs.MaturityOfLoan = 120;
    terms.rateChanges = {On(2011, 3, 1, 0.16)};
    EXPECT_GT(Calculate(terms).schedule.size(), 121u);
    terms.rateChanges = {On(2011, 3, 1, 0.06)};
    EXPECT_LT(Calculate(terms).schedule.size(), 121u);
    // Only the aim changes; the rate stays at 6 %, and keeping the term restores 121 rows.
    terms.rateChanges[0].aim = RateChangeAim::KeepTerm;
    EXPECT_EQ(Calculate(terms).schedule.size(), 121u);
}

TEST(RateChangeScheduleTest, FeesFollowTheMovedEnd) {
    CalculationState terms = test::ExampleLoan(kAnnuity);
    terms.inputs.MaturityOfLoan = 120;
    terms.commissions = {test::FixedFee(10, kFeeMonthly, kFeeBeforePeriodEnd),
                         test::PercentFee(1, kFeeOfBalance, kFeeYearly, kFeeBeforePeriodEnd)};
    terms.rateChanges = {On(2011, 3, 1, 0.16)};
    const CalculationState loan = Calculate(terms);
    const size_t payments = loan.schedule.size() - 1;
    ASSERT_GT(payments, 120u);
    // The monthly fixed fee is charged on every payment row, including the rows past month 120.
    for (size_t i = 1; i <= payments; ++i) EXPECT_EQ(loan.charges[0][i], 10) << "row " << i;
    // The yearly fee of the last, shorter year is charged on the last row, on its balance.
    const size_t lastYear = payments - (payments % 12 == 0 ? 12 : payments % 12);
    // The 1 % fee is the balance divided by 100, rounded to cents.
    EXPECT_EQ(loan.charges[1][payments], RoundMoney(loan.schedule[lastYear].loan_balance / 100));
}

// 10000.00 interest only at 12 % from 15 January 2027, 6 % from 1 February: the first period
// has 17 days at 12 % and 14 at 6 %; 2027 has 365 days.
TEST(RateChangeScheduleTest, InterestOnlyByHand) {
    CalculationState terms = test::ExampleLoan(kInterestOnly);
    terms.inputs.CreditDate = MakeDate(2027, 1, 15);
    terms.inputs.CreditSize = 10000;
    terms.inputs.MaturityOfLoan = 3;
    terms.rateChanges = {On(2027, 2, 1, 0.06)};
    const PaymentSchedule rows = Calculate(terms).schedule;
    // Three payments plus the opening row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_DOUBLE_EQ(rows[1].interest, 78.90);  // 10000 * (0.12 * 17 + 0.06 * 14) / 365
    EXPECT_DOUBLE_EQ(rows[2].interest, 46.03);  // 10000 * 0.06 * 28 / 365
    EXPECT_DOUBLE_EQ(rows[3].interest, 50.96);  // 10000 * 0.06 * 31 / 365
    // On the payment date it applies to the next period only.
    terms.rateChanges = {On(2027, 2, 15, 0.06)};
    const PaymentSchedule onDate = Calculate(terms).schedule;
    // A change on the payment date leaves the whole first period at 12 %.
    EXPECT_DOUBLE_EQ(onDate[1].interest, 101.92);  // 10000 * 0.12 * 31 / 365
    EXPECT_DOUBLE_EQ(onDate[2].interest, 46.03);
}

struct RefusalCase {
    const char* name;
    double rate;
    int months;
    RateChangeList changes;
    RateChangeProblem problem;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class RateChangeRefusalTest : public testing::TestWithParam<RefusalCase> {};

// Input and output are the same object here, so the check below also shows that a refusal leaves
// no schedule behind in it.
TEST_P(RateChangeRefusalTest, NamesTheEntryAndLeavesNoSchedule) {
    const RefusalCase& c = GetParam();
    CalculationState loan = test::ExampleLoan(kAnnuity);
    loan.inputs.LoanInterestRate = c.rate;
    loan.inputs.MaturityOfLoan = c.months;
    loan.rateChanges = c.changes;
    try {
        CalculateInto(loan, loan);
        FAIL() << "not refused";
    } catch (const RateChangesRefused& refused) {
        // The error carries both the general fault category and the exact entry, field and kind.
        EXPECT_EQ(refused.fault(), CalculationFault::RateChangesRefused);
        EXPECT_EQ(refused.problem(), c.problem);
    }
    EXPECT_TRUE(loan.schedule.empty());
}

using K = RateChangeProblem::Kind;
using F = RateChangeProblem::Field;
// All three lists use KeepPayment through On. In the first, the rise to 9 % leaves the payment
// below the interest, so the report names the second entry's rate. In the second, the rise
// stretches a 340-month loan past the term limit. In the third, a change falls one day after the
// last payment of a 12-month loan.
INSTANTIATE_TEST_SUITE_P(Loans, RateChangeRefusalTest,
                         testing::Values(RefusalCase{"PaymentNoLongerCoversTheInterest",
                                                     0.06,
                                                     360,
                                                     {On(2010, 1, 1, 0.05), On(2012, 1, 1, 0.09)},
                                                     {1, F::Rate, K::PaymentBelowInterest}},
                                         RefusalCase{"TermBeyondTheLimit",
                                                     0.06,
                                                     340,
                                                     {On(2009, 6, 1, 0.07)},
                                                     {0, F::Rate, K::TermTooLong}},
                                         RefusalCase{"AfterTheLastPayment",
                                                     0.12,
                                                     12,
                                                     {On(2010, 1, 16, 0.07)},
                                                     {0, F::Date, K::AfterLastPayment}}),
                         [](const testing::TestParamInfo<RefusalCase>& tested) {
                             return tested.param.name;
                         });

TEST(RateChangeVariantsTest, ChangesAfterAVariantsEndDoNotApplyToIt) {
    CalculationState terms = test::ExampleLoan(kAnnuity);
    terms.inputs.MaturityOfLoan = 24;
    terms.rateChanges = {On(2009, 6, 1, 0.10), On(2010, 6, 1, 0.08)};
    terms.rateChanges[0].aim = RateChangeAim::KeepTerm;
    // The number of variants is checked before the loop, so an empty set cannot pass silently.
    const LoanVariants variants = ComputeVariantSet(Calculate(terms), 1);  // 13 to 35 months
    ASSERT_EQ(variants.size(), 23u);
    for (const LoanVariant& variant : variants) {
        const int term = variant.inputs.MaturityOfLoan;
        SCOPED_TRACE(term);
        CalculationState alone = terms;
        alone.inputs.MaturityOfLoan = term;
        // Only the second change is ever dropped, so this relies on the first change lying within
        // every variant's term. A change on the variant's last payment date is kept, as the rules
        // accept it.
        if (AddMonths(terms.inputs.CreditDate, term) < alone.rateChanges[1].date) {
            alone.rateChanges.pop_back();
        }
        const CalculationState expected = Calculate(alone);
        // Each variant must equal a fresh calculation at its own term that has only the changes
        // reaching that term.
        EXPECT_EQ(variant.totals, ComputeTotals(expected.schedule));
        EXPECT_EQ(variant.EffectiveRate, expected.EffectiveRate);
    }
}

}  // namespace
}  // namespace vantrel
