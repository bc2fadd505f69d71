/*
 * Tests the variant set: the 23 terms around the loan's own term that ComputeVariantTerms picks,
 * and BuildVariantSet. BuildVariantSet computes the loan once per term and hands each result to a
 * sink, flagging the user's own term as the base. In price input the price and credit size stay
 * fixed and the payment changes with the term. In payment input the payment stays fixed and a
 * price is solved per term. Tests check the caller's state after each set, and ComputeVariantSet
 * is compared with separate calculations.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/AnnuitySolver.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/LoanAmounts.h"
#include "engine/Variants.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

struct TermsCase {
    const char* name;
    int term;
    int period;
    int first;
    int last;
};

void PrintTo(const TermsCase& c, std::ostream* out) {
    *out << "term " << c.term << ", step " << c.period << ": expected " << c.first << ".."
         << c.last;
}

class VariantTermsTest : public testing::TestWithParam<TermsCase> {};

TEST_P(VariantTermsTest, GivesTheRange) {
    const TermsCase& c = GetParam();
    const VariantTerms terms = ComputeVariantTerms(c.term, c.period);
    EXPECT_EQ(terms.first, c.first);
    EXPECT_EQ(terms.last, c.last);
}

// Centred where there is room, for example 30 by 2 gives 30 ± 22 = 8..52. Otherwise the range
// shifts but stays on the term's residue. 7 by 3 starts at 1 and ends at 1 + 66 = 67. 12 by 6
// starts at 6, ends at 138. 350 by 6 ends at 356, the highest value of 350 mod 6 = 2 not above
// 360, and starts at 356 - 132 = 224.
INSTANTIATE_TEST_SUITE_P(
    Examples, VariantTermsTest,
    testing::Values(TermsCase{"TwelveByOne", 12, 1, 1, 23}, TermsCase{"SixByOne", 6, 1, 1, 23},
                    TermsCase{"SevenByThree", 7, 3, 1, 67}, TermsCase{"TwelveBySix", 12, 6, 6, 138},
                    TermsCase{"ThreeSixtyByOne", 360, 1, 338, 360},
                    TermsCase{"ThreeFiftyBySix", 350, 6, 224, 356},
                    TermsCase{"CentredThirtyByTwo", 30, 2, 8, 52}),
    [](const testing::TestParamInfo<TermsCase>& tested) { return tested.param.name; });

// For every term and step: 23 terms within 1..360, all congruent to the term, the term among
// them, and the twelfth whenever there is room on both sides.
TEST(ComputeVariantTerms, HoldsItsRulesForEveryTermAndStep) {
    for (int period : {1, 2, 3, 6}) {
        for (int term = 1; term <= 360; ++term) {
            const VariantTerms terms = ComputeVariantTerms(term, period);
            SCOPED_TRACE(testing::Message() << "term " << term << ", step " << period);
            // 22 steps from first to last give 23 terms.
            ASSERT_EQ(terms.last - terms.first, 22 * period);
            ASSERT_GE(terms.first, 1);
            ASSERT_LE(terms.last, 360);
            // Zero remainder means first lies on the term's residue modulo the step. This holds
            // whether first - term is negative or not.
            ASSERT_EQ((terms.first - term) % period, 0);
            ASSERT_GE(term, terms.first);
            ASSERT_LE(term, terms.last);
            // The term sits twelfth only when 11 steps fit below it above 1 and 11 steps above it
            // up to 360.
            if (term >= 11 * period + 1 && term <= 360 - 11 * period) {
                ASSERT_EQ(terms.first + 11 * period, term);
            }
        }
    }
}

struct Variant {
    int term;
    bool isBase;
    double baseValue;
    double creditSize;
    double annuityPayment;
    size_t rows;
};

// Runs the set on `state` and records what the sink saw.
std::vector<Variant> RunSet(const CalculationState& state, int period,
                            const VariantSink& extra = nullptr) {
    std::vector<Variant> seen;
    // The variant is recorded before extra runs, so a variant whose extra throws still appears in
    // the returned list.
    const VariantSink sink = [&](const CalculationState& s, bool isBase) {
        seen.push_back({s.inputs.MaturityOfLoan, isBase, s.inputs.BaseValue, s.inputs.CreditSize,
                        s.inputs.AnnuityPayment, s.schedule.size()});
        if (extra) extra(s, isBase);
    };
    BuildVariantSet(state, period, sink);
    return seen;
}

// The user's loan is the same after the set as before it.
void ExpectUnchanged(const CalculationState& before, const CalculationState& after) {
    EXPECT_EQ(after.inputs.MaturityOfLoan, before.inputs.MaturityOfLoan);
    EXPECT_EQ(after.inputs.BaseValue, before.inputs.BaseValue);
    EXPECT_EQ(after.inputs.AnnuityPayment, before.inputs.AnnuityPayment);
    EXPECT_EQ(after.inputs.CreditSize, before.inputs.CreditSize);
    EXPECT_EQ(after.schedule, before.schedule);
    EXPECT_EQ(after.EffectiveRate, before.EffectiveRate);
}

CalculationState PriceInputLoan() {
    CalculationState state = test::ExampleLoan(kAnnuity);
    state.inputs.BaseValue = 125000.00;
    state.inputs.EnteredRelativeNumber = 0.20;
    // 20 % of the 125000.00 price leaves a credit size of 100000.00, which the example loan's
    // schedule expects.
    DeriveLoanAmounts(state);
    state = Calculate(state);
    return state;
}

TEST(BuildVariantSet, PriceInputKeepsThePriceAndVariesThePayment) {
    CalculationState state = PriceInputLoan();
    const CalculationState before = state;
    const std::vector<Variant> seen = RunSet(state, 1);
    ASSERT_EQ(seen.size(), 23u);
    std::set<double> payments;
    for (size_t i = 0; i < seen.size(); ++i) {
        // With step 1 and term 12 the terms run 1..23, so index i holds term i + 1 and index 11 is
        // the base.
        EXPECT_EQ(seen[i].term, static_cast<int>(i) + 1);
        EXPECT_EQ(seen[i].isBase, seen[i].term == 12);
        EXPECT_EQ(seen[i].baseValue, 125000.00);
        EXPECT_EQ(seen[i].creditSize, 100000.00);
        EXPECT_EQ(seen[i].rows, static_cast<size_t>(seen[i].term) + 1);
        payments.insert(seen[i].annuityPayment);
    }
    // Each term yields a different payment, so no two variants collapse into one.
    EXPECT_EQ(payments.size(), 23u);
    EXPECT_DOUBLE_EQ(seen[11].annuityPayment, 8884.88);
    // The user's own loan is back.
    ExpectUnchanged(before, state);
    EXPECT_EQ(state.inputs.MaturityOfLoan, 12);
    EXPECT_EQ(state.schedule.size(), 13u);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8884.88);
}

TEST(BuildVariantSet, PaymentInputSolvesAPricePerTerm) {
    CalculationState state = test::ExampleLoan(kAnnuity);
    state.modes.value = ValueMode::AnnuityValueInput;
    state.inputs.AnnuityPayment = RoundMoney(8884.88);  // as typed values are stored
    state.inputs.EnteredRelativeNumber = 0.20;
    // SolveFromAnnuity finds the price that this payment buys over the current term, and ApplyTo
    // writes it into the inputs.
    SolveFromAnnuity(state).ApplyTo(state.inputs);
    state = Calculate(state);
    const CalculationState before = state;
    const std::vector<Variant> seen = RunSet(state, 3);
    ASSERT_EQ(seen.size(), 23u);
    std::set<double> prices;
    for (const Variant& v : seen) {
        EXPECT_EQ(v.isBase, v.term == 12);
        EXPECT_DOUBLE_EQ(v.annuityPayment, 8884.88) << "term " << v.term;
        prices.insert(v.baseValue);
    }
    EXPECT_EQ(prices.size(), 23u);
    EXPECT_EQ(seen.front().term, 3);
    EXPECT_EQ(seen.back().term, 69);
    // Step 3 and term 12 give terms 3, 6, …, 69, so index 3 is term 12. Its solved price is the
    // 125000.00 that price input starts from.
    EXPECT_DOUBLE_EQ(seen[3].baseValue, 125000.00);
    ExpectUnchanged(before, state);
    EXPECT_EQ(state.inputs.MaturityOfLoan, 12);
    EXPECT_DOUBLE_EQ(state.inputs.BaseValue, 125000.00);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8884.88);
    EXPECT_EQ(state.schedule.size(), 13u);
}

// In payment input an error of one variant drops that variant only: the terms after it are
// still computed and no error is passed on.
TEST(BuildVariantSet, PaymentInputDropsAFailingVariant) {
    CalculationState state = test::ExampleLoan(kAnnuity);
    state.modes.value = ValueMode::AnnuityValueInput;
    state.inputs.AnnuityPayment = RoundMoney(8884.88);  // as typed values are stored
    SolveFromAnnuity(state).ApplyTo(state.inputs);
    state = Calculate(state);
    const CalculationState before = state;
    int written = 0;
    std::vector<Variant> seen;
    // The extra sink throws only for term 5. written counts the other 22, while seen still holds
    // all 23 because recording comes first.
    EXPECT_NO_THROW(seen = RunSet(state, 1, [&](const CalculationState& s, bool) {
                        if (s.inputs.MaturityOfLoan == 5)
                            throw CalculationError(CalculationFault::ArithmeticFault,
                                                   "variant 5 failed");
                        ++written;
                    }));
    EXPECT_EQ(written, 22);
    ASSERT_EQ(seen.size(), 23u);
    EXPECT_EQ(seen.back().term, 23);
    ExpectUnchanged(before, state);
    EXPECT_EQ(state.inputs.MaturityOfLoan, 12);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8884.88);
    EXPECT_EQ(state.schedule.size(), 13u);
}

// In price input an error ends the set and is passed on; the user's loan stays as it was.
TEST(BuildVariantSet, PriceInputErrorEndsTheSetAfterRestoringTheLoan) {
    CalculationState state = PriceInputLoan();
    const CalculationState before = state;
    try {
        // In price input the same throw must leave RunSet, carrying its own message.
        RunSet(state, 1, [](const CalculationState& s, bool) {
            if (s.inputs.MaturityOfLoan == 5)
                throw CalculationError(CalculationFault::ArithmeticFault, "variant 5 failed");
        });
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_STREQ(error.what(), "variant 5 failed");
    }
    ExpectUnchanged(before, state);
    EXPECT_EQ(state.inputs.MaturityOfLoan, 12);
    EXPECT_EQ(state.schedule.size(), 13u);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8884.88);
}

TEST(BuildVariantSet, OtherRepaymentTypesVaryTheTermOnly) {
    CalculationState state = PriceInputLoan();
    state.inputs.LoanDisbursementMode = kDifferentiated;
    state.inputs.MaturityOfLoan = 350;
    state = Calculate(state);
    const CalculationState before = state;
    const std::vector<Variant> seen = RunSet(state, 6);
    ASSERT_EQ(seen.size(), 23u);
    // Term 350 with step 6 gives 224..356, every term with 350 mod 6 = 2.
    EXPECT_EQ(seen.front().term, 224);
    EXPECT_EQ(seen.back().term, 356);
    int bases = 0;
    for (const Variant& v : seen) {
        EXPECT_EQ(v.term % 6, 2);
        EXPECT_EQ(v.creditSize, 100000.00);
        bases += v.isBase;
    }
    EXPECT_EQ(bases, 1);
    ExpectUnchanged(before, state);
    EXPECT_EQ(state.inputs.MaturityOfLoan, 350);
    EXPECT_EQ(state.schedule.size(), 351u);
}

// The set keeps, per term, what the variant table shows of the loan computed for that term.
TEST(ComputeVariantSet, KeepsTheTotalsOfEachTermsOwnCalculation) {
    CalculationState state = PriceInputLoan();
    state.inputs.LoanDisbursementMode = kDifferentiated;
    state = Calculate(state);
    const LoanVariants variants = ComputeVariantSet(state, 2);
    ASSERT_EQ(variants.size(), 23u);
    for (const LoanVariant& variant : variants) {
        // Each term is recalculated alone from the same state. The exact comparisons require the
        // set to get the same totals, first repayment and effective rate as a separate
        // calculation.
        CalculationState alone = state;
        alone.inputs.MaturityOfLoan = variant.inputs.MaturityOfLoan;
        alone = Calculate(alone);
        const PaymentRow totals = ComputeTotals(alone.schedule);
        SCOPED_TRACE(variant.inputs.MaturityOfLoan);
        EXPECT_EQ(variant.totals.interest, totals.interest);
        EXPECT_EQ(variant.totals.outpayments, totals.outpayments);
        EXPECT_EQ(variant.totals.commission, totals.commission);
        EXPECT_EQ(variant.firstRepayment, alone.schedule[1].repayment);
        EXPECT_EQ(variant.EffectiveRate, alone.EffectiveRate);
        EXPECT_EQ(variant.isBase, variant.inputs.MaturityOfLoan == 12);
    }
}

TEST(SummarizeVariant, RefusesAFailedCalculation) {
    CalculationState failed = PriceInputLoan();
    failed.schedule.clear();
    // A state without schedule rows counts as a failed calculation and is refused with
    // logic_error.
    EXPECT_THROW(SummarizeVariant(failed, false), std::logic_error);
}

}  // namespace
}  // namespace vantrel
