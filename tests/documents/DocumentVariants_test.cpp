/*
 * Tests the XML variants of a loan. WriteVariant is checked on hand-made loans for its exact
 * attribute layout, for the choice between an annuity and a varied attribute by repayment type,
 * and for the "> 1000" text of an out-of-range rate. WriteVariantSet is checked with
 * ComputeVariantSet on seven engine-calculated 12-month loans: it must write one variant for each
 * term from 1 to 23, mark only the user's term, and leave the user's loan in the state afterwards.
 * VariantSetOpening is checked with a repayment code it does not name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "documents/DocumentPieces.h"
#include "documents/LoanDocument.h"
#include "engine/AnnuitySolver.h"
#include "engine/Calculation.h"
#include "engine/LoanAmounts.h"
#include "engine/Variants.h"

namespace vantrel {
namespace {

using document_test::CountOf;
using document_test::EnglishStrings;
using document_test::HandMadeLoan;
using document_test::PointDisplay;
using document_test::SplitLines;

TEST(VariantTest, WholeElement) {
    CalculationState state = HandMadeLoan(2);
    state.inputs.AnnuityPayment = 1000.5;
    state.inputs.RelativeNumber = 0.2;
    // Rates are written in percent with two decimals, so 0.126827 becomes 12.68, while the
    // relative number 0.2 is written unscaled as 0.20.
    state.EffectiveRate = 0.126827;
    DocumentBuffer buffer;
    buffer.Reset("windows-1252");
    WriteVariant(buffer, state, "base", PointDisplay());
    // Each amount is right-aligned in ten characters. With no fees, the cost equals the interest,
    // 0.01 + 0.02 = 0.03. The marker argument is written as the last attribute, base="base".
    EXPECT_EQ(
        buffer.Bytes(),
        R"(<variant maturity_of_loan="2" annuity="   1000.50" base_value="   2000.00" credit_size="   2000.00" initial_value="      0.00" relative_number="      0.20" total_interest="      0.03" total_loan_repayment="   2000.03" total_commission="      0.00" total_outpayments="   2000.03" total_cost="      0.03" effective_rate="     12.68" base="base" >)"
        "\r\n</variant>\r\n");
}

TEST(VariantTest, OverLimitRateAndNoMarker) {
    CalculationState state = HandMadeLoan(2);
    state.inputs.LoanDisbursementMode = kLumpSum;
    // 10.01 is 1001 %, which the writer replaces with "> 1000" instead of a number.
    state.EffectiveRate = 10.01;
    DocumentBuffer buffer;
    buffer.Reset("windows-1252");
    WriteVariant(buffer, state, "", PointDisplay());
    const std::string& text = buffer.Bytes();
    // An empty marker writes no base attribute, so the rate ends the element; a lump-sum loan
    // carries neither an annuity nor a varied attribute.
    EXPECT_TRUE(text.ends_with(R"( effective_rate="> 1000" >)"
                               "\r\n</variant>\r\n"))
        << text;
    EXPECT_EQ(text.find("annuity="), std::string::npos);
    EXPECT_EQ(text.find("varied="), std::string::npos);
}

TEST(VariantTest, VariedLoanWritesTheFirstRepayment) {
    CalculationState state = HandMadeLoan(2);
    state.inputs.LoanDisbursementMode = kDifferentiated;
    // Only the first payment row changes, so the 1234.50 in the varied attribute shows that the
    // value is read from schedule[1].
    state.schedule[1].repayment = 1234.5;
    DocumentBuffer buffer;
    // The expected start shows that nothing precedes the element after Reset, whatever encoding is
    // given.
    buffer.Reset("UTF-8");
    WriteVariant(buffer, state, "", PointDisplay());
    EXPECT_TRUE(buffer.Bytes().starts_with(
        R"(<variant maturity_of_loan="2" varied="   1234.50" base_value=)"))
        << buffer.Bytes();
}

// The example loan of the engine: 12 months at 12 % from 15 January 2009, 20 % down payment;
// a price of 125000.00, or in payment input the payment of 8884.88 that buys it.
struct VariantSetCase {
    // Also the generated test name, through the naming lambda of the instantiation.
    const char* name;
    // Repayment-type code, copied into LoanDisbursementMode.
    uint8_t type;
    ValueMode valueMode;
    InitialMode initialMode;
    double downPayment;  // fraction in percent input, amount in amount input
    // Expected first line of the set; SplitLines has already removed its CR LF.
    const char* opening;
    const char* perVariant;  // attribute every variant carries, or empty
    bool fixedPrice;         // every variant has the price of the user's term
};

// gtest prints the parameter with this when a case fails.
std::ostream& operator<<(std::ostream& out, const VariantSetCase& c) {
    return out << c.name << ": type " << int(c.type) << ", down payment " << c.downPayment;
}

class VariantSetTest : public testing::TestWithParam<VariantSetCase> {
  protected:
    // Follows the engine's order: the loan is first completed from either the entered payment or
    // the price, and then Calculate fills the schedule, so each test starts from a calculated
    // state.
    void SetUp() override {
        const VariantSetCase& c = GetParam();
        LoanInputs& loan = state.inputs;
        loan.LoanDisbursementMode = c.type;
        loan.MaturityOfLoan = 12;
        loan.LoanInterestRate = 0.12;
        loan.CreditDate = MakeDate(2009, 1, 15);
        state.modes.value = c.valueMode;
        state.modes.initial = c.initialMode;
        if (c.initialMode == InitialMode::PercentInput) {
            loan.EnteredRelativeNumber = c.downPayment;
        } else {
            loan.EnteredInitialValue = c.downPayment;
        }
        if (c.valueMode == ValueMode::AnnuityValueInput) {
            loan.AnnuityPayment = 8884.88;
        } else {
            loan.BaseValue = 125000;
        }
        if (state.modes.value == ValueMode::AnnuityValueInput) {
            SolveFromAnnuity(state).ApplyTo(state.inputs);
        } else {
            DeriveLoanAmounts(state);
        }
        state = Calculate(state);
    }

    TrStrings strings = EnglishStrings();
    DocumentContext context{strings, "EN", "USD", "USD - US Dollar"};
    CalculationState state;
    DocumentBuffer buffer;
};

TEST_P(VariantSetTest, OneVariantPerTermAndTheUserTermMarked) {
    const VariantSetCase& c = GetParam();
    const PaymentSchedule own = state.schedule;
    buffer.Reset("windows-1252");
    WriteVariantSet(buffer, state, ComputeVariantSet(state, 1), PointDisplay());
    const std::vector<std::string> lines = SplitLines(buffer.Bytes());
    // The opening and closing lines of the set, plus an opening and a closing line for each of the
    // 23 terms: 2 + 46 = 48.
    ASSERT_EQ(lines.size(), 2u + 2 * 23);
    EXPECT_EQ(lines.front(), c.opening);
    EXPECT_EQ(lines.back(), "</variant_set>");
    int marked = 0;
    for (int term = 1; term <= 23; ++term) {
        // Term t opens at index 2t - 1 and closes at 2t, so the user's term 12 sits at indexes 23
        // and 24.
        const std::string& line = lines[static_cast<size_t>(2 * term - 1)];
        SCOPED_TRACE(line);
        EXPECT_TRUE(line.starts_with("<variant maturity_of_loan=\"" + std::to_string(term) + "\""));
        EXPECT_EQ(lines[static_cast<size_t>(2 * term)], "</variant>");
        const bool base = line.find(R"( base="base" >)") != std::string::npos;
        marked += base;
        EXPECT_EQ(base, term == 12);
        // The attribute a case names must appear exactly once on each variant line, and it must
        // never appear when the case names none.
        EXPECT_EQ(CountOf(line, " annuity="), std::string(c.perVariant) == "annuity" ? 1u : 0u);
        EXPECT_EQ(CountOf(line, " varied="), std::string(c.perVariant) == "varied" ? 1u : 0u);
        if (c.fixedPrice) {
            // Price-input cases keep 125000.00 for every term; payment-input cases skip this
            // check.
            EXPECT_NE(line.find(R"(base_value=" 125000.00")"), std::string::npos);
        }
    }
    EXPECT_EQ(marked, 1);
    // The user's own loan is back.
    EXPECT_EQ(state.inputs.MaturityOfLoan, 12);
    ASSERT_EQ(state.schedule.size(), own.size());
    EXPECT_EQ(state.schedule.back().loan_repayment, own.back().loan_repayment);
}

// For annuity loans the template number varies: price input gives 1, payment input gives 2 with a
// nonzero percent, and 3 with a zero percent or with an amount. The other repayment types write no
// template.
INSTANTIATE_TEST_SUITE_P(
    Loans, VariantSetTest,
    testing::Values(VariantSetCase{"AnnuityFromPrice", kAnnuity, ValueMode::BaseValueInput,
                                   InitialMode::PercentInput, 0.2,
                                   R"(<variant_set ld_mode="annuity" ld_template="1">)", "annuity",
                                   true},
                    VariantSetCase{"AnnuityFromPaymentWithPercent", kAnnuity,
                                   ValueMode::AnnuityValueInput, InitialMode::PercentInput, 0.2,
                                   R"(<variant_set ld_mode="annuity" ld_template="2">)", "", false},
                    VariantSetCase{"AnnuityFromPaymentWithZeroPercent", kAnnuity,
                                   ValueMode::AnnuityValueInput, InitialMode::PercentInput, 0,
                                   R"(<variant_set ld_mode="annuity" ld_template="3">)", "", false},
                    VariantSetCase{"AnnuityFromPaymentWithAmount", kAnnuity,
                                   ValueMode::AnnuityValueInput, InitialMode::AmountInput, 20000,
                                   R"(<variant_set ld_mode="annuity" ld_template="3">)", "", false},
                    VariantSetCase{"Varied", kDifferentiated, ValueMode::BaseValueInput,
                                   InitialMode::PercentInput, 0.2,
                                   R"(<variant_set ld_mode="varied">)", "varied", true},
                    VariantSetCase{"LumpSum", kLumpSum, ValueMode::BaseValueInput,
                                   InitialMode::PercentInput, 0.2,
                                   R"(<variant_set ld_mode="by_the_fixed_date">)", "", true},
                    VariantSetCase{"InterestOnly", kInterestOnly, ValueMode::BaseValueInput,
                                   InitialMode::AmountInput, 25000,
                                   R"(<variant_set ld_mode="procent_only">)", "", true}),
    [](const testing::TestParamInfo<VariantSetCase>& tested) { return tested.param.name; });

// Code 4 is outside the named types; the element still opens, only without an ld_mode attribute.
TEST(VariantSetOpeningTest, UnknownRepaymentTypeStillOpensTheElement) {
    CalculationState state;
    state.inputs.LoanDisbursementMode = 4;
    EXPECT_EQ(VariantSetOpening(state), "<variant_set>\r\n");
}

}  // namespace
}  // namespace vantrel
