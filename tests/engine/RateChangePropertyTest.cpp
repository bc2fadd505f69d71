// Properties of loans with rate changes, on a few hundred seeded random loans of every type.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "EngineTestSupport.h"
#include "ExtraRepaymentBuilders.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "engine/RateChangeRules.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// Loans per property; the four types are cycled, so by default each type gets 75 loans.
constexpr int kLoans = 300;

// Draws random loan terms from an mt19937 with a fixed seed, so every run of a property sees the
// same loans and a failure can be reproduced.
class RandomLoans {
  public:
    explicit RandomLoans(uint32_t seed) : random_(seed) {}

    // Half-open range: low can be drawn, high cannot.
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    // Both ends are inclusive.
    int Integer(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // Terms of a loan of the given type with one to five changes on distinct dates within its
    // term, all with `aim` (or each a random one when none is given).
    CalculationState Terms(uint8_t mode, std::optional<RateChangeAim> aim = std::nullopt) {
        CalculationState terms;
        LoanInputs& in = terms.inputs;
        in.LoanDisbursementMode = mode;
        in.MaturityOfLoan = Integer(1, 300);
        // The percentage is rounded to two places and then turned into a fraction, for example
        // 7.3456 becomes 7.35 and then 0.0735.
        in.LoanInterestRate = RoundToDigits(Uniform(0.5, 15), 2) / 100;
        in.CreditSize = RoundToDigits(Uniform(1000, 500000), 2);
        in.BaseValue = in.CreditSize;
        // Days stop at 28 because such a day exists in every month.
        in.CreditDate = MakeDate(Integer(2000, 2030), Integer(1, 12), Integer(1, 28));
        // Half of the loans get a yearly fee of 0.1 % of the balance.
        if (Integer(0, 1) == 1) terms.commissions = {test::PercentFee(0.1, kFeeOfBalance, 1, 1)};
        const Date last = AddMonths(in.CreditDate, in.MaturityOfLoan);
        // The set drops duplicate days and orders the rest, so the changes come out on distinct
        // dates in ascending order. Fewer than `count` changes remain when two draws coincide.
        std::set<int> days;
        const int count = Integer(1, 5);
        for (int k = 0; k < count; ++k) {
            // Any day from the opening day through the last payment date, both inclusive, which is
            // the window CheckRateChanges accepts.
            days.insert(in.CreditDate.serial + Integer(0, DaysBetween(in.CreditDate, last)));
        }
        for (const int day : days) {
            const RateChangeAim chosen =
                aim ? *aim : (Integer(0, 1) ? RateChangeAim::KeepTerm : RateChangeAim::KeepPayment);
            terms.rateChanges.push_back(
                {Date{day}, RoundToDigits(Uniform(0, 15), 2) / 100, chosen});
        }
        return terms;
    }

  private:
    std::mt19937 random_;
};

// Printed through SCOPED_TRACE so a failing loan can be rebuilt by hand; 12 digits keep the rates
// and amounts exact.
std::string Describe(const CalculationState& terms) {
    std::ostringstream out;
    out.precision(12);
    const LoanInputs& in = terms.inputs;
    out << "type " << int(in.LoanDisbursementMode) << ", " << in.CreditSize << " at "
        << in.LoanInterestRate << " for " << in.MaturityOfLoan << " months from "
        << DateText(in.CreditDate) << "; changes:";
    for (const RateChange& c : terms.rateChanges) {
        out << " " << DateText(c.date) << " " << c.rate << " aim " << static_cast<int>(c.aim);
    }
    return out.str();
}

// Calls `check` with the computed loan of each random loan the engine does not refuse (an
// annuity keeping its payment through a steep rise may be refused); most must be computed.
void ForRandomLoans(uint32_t seed, std::optional<RateChangeAim> aim,
                    const std::function<void(const CalculationState&, CalculationState&)>& check,
                    std::vector<uint8_t> modes = {kAnnuity, kDifferentiated, kLumpSum,
                                                  kInterestOnly}) {
    RandomLoans random(seed);
    int computed = 0;
    for (int k = 0; k < kLoans; ++k) {
        CalculationState terms = random.Terms(modes[static_cast<size_t>(k) % modes.size()], aim);
        SCOPED_TRACE(Describe(terms));
        CalculationState loan;
        try {
            // Only RateChangesRefused skips a loan; any other exception ends the test.
            CalculateInto(terms, loan);
        } catch (const RateChangesRefused&) {
            continue;
        }
        ++computed;
        check(loan, terms);
        // An ASSERT inside `check` returns only from the lambda, so the loop stops here itself
        // rather than piling up failures.
        if (testing::Test::HasFatalFailure()) return;
    }
    // More than 225 of the 300 loans must be computed, so refusals cannot quietly empty the
    // property.
    EXPECT_GT(computed, kLoans * 3 / 4);
}

TEST(RateChangePropertyTest, AChangeToTheSameRateChangesNothing) {
    ForRandomLoans(1, std::nullopt, [](const CalculationState& loan, CalculationState& terms) {
        // Every change at the rate already in effect: the loan of the loan rate alone.
        for (RateChange& change : terms.rateChanges) change.rate = terms.inputs.LoanInterestRate;
        // With every change at the opening rate, the result must match a loan with no changes in
        // every row, fee, payment and effective rate.
        const CalculationState same = Calculate(terms);
        terms.rateChanges.clear();
        const CalculationState none = Calculate(terms);
        EXPECT_EQ(same.schedule, none.schedule);
        EXPECT_EQ(same.charges, none.charges);
        EXPECT_EQ(same.inputs.AnnuityPayment, none.inputs.AnnuityPayment);
        EXPECT_EQ(same.EffectiveRate, none.EffectiveRate);
        (void)loan;
    });
}

TEST(RateChangePropertyTest, AHigherRateNeverLowersTheTotalInterest) {
    ForRandomLoans(2, std::nullopt, [](const CalculationState& loan, CalculationState& terms) {
        const double interest = ComputeTotals(loan.schedule).interest;
        // Only the changes rise by half a point; the opening rate stays, so the periods before the
        // first change keep the same interest.
        for (RateChange& change : terms.rateChanges) change.rate += 0.005;
        try {
            EXPECT_GE(ComputeTotals(Calculate(terms).schedule).interest, interest);
        } catch (const RateChangesRefused&) {
            // Kept payment no longer repays the loan at the higher rate: nothing to compare.
        }
    });
}

TEST(RateChangePropertyTest, PrincipalRepaidPlusBalanceIsTheLoanAmountOnEveryRow) {
    ForRandomLoans(3, std::nullopt, [](const CalculationState& loan, CalculationState&) {
        const PaymentSchedule& rows = loan.schedule;
        const bool lumpSum = loan.inputs.LoanDisbursementMode == kLumpSum;
        double repaid = 0;
        double added = 0;  // a lump sum adds the interest of every period but the last to the debt
        // Starts at row 1 because row 0 is the disbursement, with no repayment.
        for (size_t i = 1; i < rows.size(); ++i) {
            // Each step is rounded to cents, so the 0.001 tolerance allows only representation
            // error.
            repaid = RoundMoney(repaid + rows[i].repayment);
            // The interest of the last row is not added, because that row pays off the whole
            // balance.
            if (lumpSum && i + 1 < rows.size()) added = RoundMoney(added + rows[i].interest);
            ASSERT_NEAR(repaid + rows[i].loan_balance, loan.inputs.CreditSize + added, 0.001)
                << "row " << i;
        }
        // Every loan must end exactly at zero, not just within a tolerance.
        EXPECT_EQ(rows.back().loan_balance, 0);
    });
}

TEST(RateChangePropertyTest, KeepingTheTermKeepsTheLastDate) {
    ForRandomLoans(4, RateChangeAim::KeepTerm, [](const CalculationState& loan, CalculationState&) {
        const LoanInputs& in = loan.inputs;
        // When the term is kept, there is one row per month of the term plus the opening row.
        ASSERT_EQ(loan.schedule.size(), static_cast<size_t>(in.MaturityOfLoan) + 1);
        EXPECT_EQ(loan.schedule.back().date, AddMonths(in.CreditDate, in.MaturityOfLoan));
    });
}

TEST(RateChangePropertyTest, KeepingThePaymentKeepsThePaymentButOnTheLastRow) {
    ForRandomLoans(5, RateChangeAim::KeepPayment,
                   [](const CalculationState& loan, CalculationState&) {
                       const PaymentSchedule& rows = loan.schedule;
                       for (size_t i = 1; i + 1 < rows.size(); ++i) {
                           // Exact equality on every row except the last, which pays whatever
                           // remains. Annuities are the only type that have a kept payment to
                           // check.
                           ASSERT_EQ(rows[i].loan_repayment, loan.inputs.AnnuityPayment)
                               << "row " << i;
                       }
                   },
                   {kAnnuity});
}

TEST(RateChangePropertyTest, TheEarlyRepaymentWalkWithoutExtrasIsTheLoan) {
    ForRandomLoans(6, std::nullopt, [](const CalculationState& loan, CalculationState&) {
        // Walking a computed loan with no extras must reproduce its schedule and effective rate
        // exactly.
        const EarlyRepaymentResult result = CalculateEarlyRepayment(loan);
        EXPECT_EQ(result.state.schedule, loan.schedule);
        EXPECT_EQ(result.state.EffectiveRate, loan.EffectiveRate);
    });
}

TEST(RateChangePropertyTest, AnExtraRepaymentNeverRaisesTheInterestThroughTheChanges) {
    // A second generator with the same seed but its own sequence, captured by reference, so each
    // loan draws a fresh date and aim for its extra.
    RandomLoans random(7);
    ForRandomLoans(7, std::nullopt, [&](const CalculationState& loan, CalculationState&) {
        CalculationState with = loan;
        // Any day from the opening day through the last payment date of the original term.
        const Date from{loan.inputs.CreditDate.serial +
                        random.Integer(0, DaysBetween(loan.inputs.CreditDate,
                                                      AddMonths(loan.inputs.CreditDate,
                                                                loan.inputs.MaturityOfLoan)))};
        const auto aim =
            random.Integer(0, 1) ? ExtraRepaymentAim::LowerPayment : ExtraRepaymentAim::ShorterTerm;
        // The extra is a tenth of the loan, rounded to cents.
        with.extras = {test::OneOff(from, RoundMoney(loan.inputs.CreditSize / 10), aim)};
        const EarlyRepaymentResult result = CalculateEarlyRepayment(with);
        EXPECT_LE(ComputeTotals(result.state.schedule).interest,
                  ComputeTotals(loan.schedule).interest);
        // An extra repayment may shorten the schedule but must not add rows.
        EXPECT_LE(result.state.schedule.size(), loan.schedule.size());
    });
}

}  // namespace
}  // namespace vantrel
