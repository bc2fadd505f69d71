/*
 * Checks, for a range of annuity loans, that building the schedule with the cents arithmetic gives
 * exactly the same payment and rows as the arithmetic that rounds at every step. AnnuityRows
 * applies one case to the example loan, sizes the schedule, fills the dates and builds the rows in
 * the requested arithmetic. The parameterized test calls it once per arithmetic and compares the
 * results bit for bit with SameBits. Each case's name becomes its test name.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "EngineTestSupport.h"
#include "engine/PaymentCalendar.h"
#include "engine/Schedule.h"

namespace vantrel {
namespace {

// The annuity rows carried in cents must be the rows rounded step by step, bit for bit: every
// amount, the sign of every zero, and the payment.
struct AnnuityLoan {
    // Becomes the test-name suffix through the lambda at the end, so it may hold only letters,
    // digits and underscores.
    const char* name;
    double creditSize;
    double annualRate;
    int months;
    int year;
    int month;
    int day;
};

// gtest finds this through argument-dependent lookup and prints the case with it in failure
// messages.
void PrintTo(const AnnuityLoan& c, std::ostream* out) {
    *out << c.creditSize << " at " << c.annualRate << " for " << c.months << " months from "
         << c.year << "-" << c.month << "-" << c.day;
}

// Compares the bit patterns rather than using ==, so 0.0 and -0.0 count as different. Two NaNs
// with the same bits count as equal.
bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The order matters: the schedule is sized, then dated, then built, because BuildAnnuitySchedule
// works on rows that already carry their dates.
CalculationState AnnuityRows(const AnnuityLoan& c, AnnuityArithmetic arithmetic) {
    CalculationState state = test::ExampleLoan(kAnnuity);
    state.inputs.CreditSize = c.creditSize;
    state.inputs.LoanInterestRate = c.annualRate;
    state.inputs.MaturityOfLoan = c.months;
    state.inputs.CreditDate = MakeDate(c.year, c.month, c.day);
    // One row per month plus row 0 for the credit date, so a 360-month loan has 361 rows.
    state.schedule.resize(static_cast<size_t>(c.months) + 1);
    FillPaymentDates(state);
    BuildAnnuitySchedule(state, arithmetic);
    return state;
}

class AnnuityCentsTest : public testing::TestWithParam<AnnuityLoan> {};

TEST_P(AnnuityCentsTest, GivesTheRowsOfRoundingEveryStep) {
    const CalculationState cents = AnnuityRows(GetParam(), AnnuityArithmetic::Cents);
    const CalculationState rounded = AnnuityRows(GetParam(), AnnuityArithmetic::RoundedSteps);
    // The payment is stored in inputs by BuildAnnuitySchedule, so it is compared there and not
    // taken from a row.
    EXPECT_TRUE(SameBits(cents.inputs.AnnuityPayment, rounded.inputs.AnnuityPayment))
        << cents.inputs.AnnuityPayment << " vs " << rounded.inputs.AnnuityPayment;
    // This is an ASSERT so that the loop never indexes past the shorter schedule.
    ASSERT_EQ(cents.schedule.size(), rounded.schedule.size());
    for (size_t i = 0; i < cents.schedule.size(); ++i) {
        const PaymentRow& a = cents.schedule[i];
        const PaymentRow& b = rounded.schedule[i];
        const bool same = SameBits(a.repayment, b.repayment) && SameBits(a.interest, b.interest) &&
                          SameBits(a.loan_repayment, b.loan_repayment) &&
                          SameBits(a.loan_balance, b.loan_balance);
        // This stops at the first differing row, so a fault early in the schedule reports one row
        // rather than every later one.
        ASSERT_TRUE(same) << "row " << i << ": " << testing::PrintToString(a) << " vs "
                          << testing::PrintToString(b);
    }
}

// The cases cover long and single-payment terms, a leap year and month-end start dates, tiny,
// negative and very high rates, an amount not in whole cents, and amounts on both sides of what
// the names call the cents limit, up to overflowing ones.
INSTANTIATE_TEST_SUITE_P(
    Loans, AnnuityCentsTest,
    testing::Values(AnnuityLoan{"ThirtyYears", 200000.00, 0.075, 360, 2009, 1, 15},
                    AnnuityLoan{"OddCentsOverALeapYear", 123456.78, 0.0999, 60, 2011, 2, 28},
                    AnnuityLoan{"EndOfMonthStart", 98765.43, 0.12, 240, 2000, 1, 31},
                    AnnuityLoan{"OnePayment", 5000.00, 0.16, 1, 2008, 3, 5},
                    AnnuityLoan{"TinyLoanRepaidEarly", 0.07, 0.24, 360, 2012, 12, 31},
                    AnnuityLoan{"TinyRate", 10000.00, 0.000001, 120, 2020, 6, 30},
                    AnnuityLoan{"NegativeRate", 10000.00, -0.05, 36, 2015, 7, 1},
                    AnnuityLoan{"RateOfOneThousandPercent", 750000.00, 10.0, 360, 2009, 1, 15},
                    AnnuityLoan{"AmountNotInWholeCents", 1000.005, 0.1, 24, 2009, 1, 15},
                    AnnuityLoan{"JustBelowTheCentsLimit", 5.4e9, 0.08, 360, 2001, 5, 20},
                    AnnuityLoan{"AboveTheCentsLimit", 9.9e12, 0.08, 360, 2001, 5, 20},
                    AnnuityLoan{"HighRateJustBelowTheCentsLimit", 5.49e9, 3.0, 48, 2004, 1, 31},
                    AnnuityLoan{"OverflowingAmounts", 1e300, 100.0, 360, 2009, 1, 15}),
    [](const testing::TestParamInfo<AnnuityLoan>& tested) { return tested.param.name; });

}  // namespace
}  // namespace vantrel
