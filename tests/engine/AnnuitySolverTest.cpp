/*
 * Tests finding the purchase price from a wished annuity payment on a 12-month loan at 12 %.
 * PaymentInput builds that loan in payment-input mode. SolveFromAnnuity or SolveBaseValue returns
 * a result that ApplyTo writes into the inputs. The parameterized cases check the price, the down
 * payment as an amount and as a fraction, and the loan amount. They then run Calculate to confirm
 * that it gives the same payment back. Other tests cover the cent-exact first step alone, the
 * price breakpoints of financed fee limits, and the errors that are raised or dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/AnnuitySolver.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// 1 % of the price, at least 500.00 and at most 2000.00, added to the loan.
TCommission PriceInsurance() {
    // Financed adds the fee to the loan, so the loan amount, and with it the solved price, depends
    // on which of the fee's limits applies.
    return test::Financed(test::PercentFee(1, 3, 0, 0, 500, 2000));
}

// An annuity loan in payment input: 12 months at 12 %, the down payment by its mode.
CalculationState PaymentInput(double payment, InitialMode mode, double downPayment,
                              CommissionList fees) {
    // The fields not set here keep their defaults; the commissions are moved in last.
    CalculationState state;
    state.modes.value = ValueMode::AnnuityValueInput;
    state.modes.initial = mode;
    state.inputs.AnnuityPayment = RoundMoney(payment);  // as typed values are stored
    state.inputs.MaturityOfLoan = 12;
    state.inputs.LoanInterestRate = 0.12;
    state.inputs.LoanDisbursementMode = kAnnuity;
    state.inputs.CreditDate = MakeDate(2009, 1, 15);
    // The down payment goes into the entered field that matches the mode. After solving, the test
    // reads both InitialValue and RelativeNumber back.
    if (mode == InitialMode::PercentInput) {
        state.inputs.EnteredRelativeNumber = downPayment;
    } else {
        state.inputs.EnteredInitialValue = downPayment;
    }
    state.commissions = std::move(fees);
    return state;
}

// The fields after fees are the expected results after solving.
struct SolveCase {
    const char* name;
    double payment;
    InitialMode mode;
    double downPayment;  // fraction or amount, by the mode
    CommissionList fees;
    // The expected price, down payment amount, down payment fraction and loan amount, in that
    // order.
    double baseValue;
    double initialValue;
    double relativeNumber;
    double creditSize;
};

void PrintTo(const SolveCase& c, std::ostream* out) {
    *out << "payment " << c.payment << ", down payment "
         << (c.mode == InitialMode::PercentInput ? "fraction " : "amount ") << c.downPayment << ", "
         << c.fees.size() << " fee(s): expected price " << c.baseValue << ", down "
         << c.initialValue << " / " << c.relativeNumber << ", loan " << c.creditSize;
}

class SolveFromAnnuityTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveFromAnnuityTest, FindsThePriceThePaymentBuys) {
    const SolveCase& c = GetParam();
    CalculationState state = PaymentInput(c.payment, c.mode, c.downPayment, c.fees);
    // ApplyTo copies the solved values into the inputs; only then does Calculate see the new price
    // and loan.
    SolveFromAnnuity(state).ApplyTo(state.inputs);
    EXPECT_DOUBLE_EQ(state.inputs.BaseValue, c.baseValue);
    EXPECT_DOUBLE_EQ(state.inputs.InitialValue, c.initialValue);
    EXPECT_DOUBLE_EQ(state.inputs.RelativeNumber, c.relativeNumber);
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, c.creditSize);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, c.payment);
    // The recalculation that follows reproduces the wished payment.
    state = Calculate(state);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, c.payment);
}

// Worked check for InsuranceBetweenItsLimits: 123456.80 − 24691.36 = 98765.44, and the 1 % fee of
// 1234.57 lies between 500 and 2000, giving a loan of 100000.01. At its minimum, 41581.54 −
// 8316.31 = 33265.23, and the fee of 415.82 is raised to 500, giving 33765.23.
// DownPaymentAsAnAmount: 118811.89 − 20000 + 1188.12 = 100000.01, and 20000 / 118811.89 rounds to
// 0.1683.
INSTANTIATE_TEST_SUITE_P(
    TwelveMonthsAtTwelvePercent, SolveFromAnnuityTest,
    testing::Values(
        // The whole-unit price 125000 gives the payment to the cent, so it is kept.
        SolveCase{"NoFees",
                  8884.88,
                  InitialMode::PercentInput,
                  0.20,
                  {},
                  125000.00,
                  25000.00,
                  0.20,
                  100000.00},
        SolveCase{"FinancedFixedFee",
                  8884.88,
                  InitialMode::PercentInput,
                  0.20,
                  {test::Financed(test::FixedFee(1000))},
                  123750.00,
                  24750.00,
                  0.20,
                  100000.00},
        // The whole-unit trial 123457 pays 8884.89: back to the cent-exact price.
        SolveCase{"InsuranceBetweenItsLimits",
                  8884.88,
                  InitialMode::PercentInput,
                  0.20,
                  {PriceInsurance()},
                  123456.80,
                  24691.36,
                  0.20,
                  100000.01},
        SolveCase{"InsuranceAtItsMinimum",
                  3000.00,
                  InitialMode::PercentInput,
                  0.20,
                  {PriceInsurance()},
                  41581.54,
                  8316.31,
                  0.20,
                  33765.23},
        SolveCase{"InsuranceAtItsMaximum",
                  30000.00,
                  InitialMode::PercentInput,
                  0.20,
                  {PriceInsurance()},
                  419565.40,
                  83913.08,
                  0.20,
                  337652.32},
        SolveCase{"DownPaymentAsAnAmount",
                  8884.88,
                  InitialMode::AmountInput,
                  20000.00,
                  {PriceInsurance()},
                  118811.89,
                  20000.00,
                  0.1683,
                  100000.01}),
    [](const testing::TestParamInfo<SolveCase>& tested) { return tested.param.name; });

// With no fees and 20 % down, the price is just the loan divided by 0.8 and then rounded. For
// example, 100000.01 / 0.8 = 125000.0125, which becomes 125000.01.
TEST(SolveBaseValue, LoanAmountIsTheInverseOfTheAnnuityFormula) {
    for (const auto& [payment, loan] :
         {std::pair{8884.88, 100000.01}, {3000.00, 33765.23}, {30000.00, 337652.32}}) {
        CalculationState state = PaymentInput(payment, InitialMode::PercentInput, 0.20, {});
        SolveBaseValue(state).ApplyTo(state.inputs);
        EXPECT_DOUBLE_EQ(state.inputs.CreditSize, loan) << "payment " << payment;
        EXPECT_DOUBLE_EQ(state.inputs.BaseValue, RoundMoney(loan / 0.8)) << "payment " << payment;
    }
}

// SolveBaseValue alone keeps the cent-exact 125000.01. SolveFromAnnuity goes on to try the
// whole-unit 125000.00, which is why the NoFees case expects that figure.
TEST(SolveBaseValue, SolvedPriceIsCentExactBeforeTheWholeUnitTrial) {
    CalculationState state = PaymentInput(8884.88, InitialMode::PercentInput, 0.20, {});
    SolveBaseValue(state).ApplyTo(state.inputs);
    EXPECT_DOUBLE_EQ(state.inputs.BaseValue, 125000.01);
    CalculationState withFee = PaymentInput(8884.88, InitialMode::PercentInput, 0.20,
                                            {test::Financed(test::FixedFee(1000))});
    SolveBaseValue(withFee).ApplyTo(withFee.inputs);
    EXPECT_DOUBLE_EQ(withFee.inputs.BaseValue, 123750.01);
}

// The 2 % fee reaches its 1000 cap at 50000. The insurance leaves its 500 minimum at 50000 and
// reaches its 2000 cap at 200000. The unfinanced fee and the fixed fee add nothing, and a zero
// limit adds no breakpoint here. The duplicate 50000 is kept, and the list is sorted.
TEST(FinancedFeeBreakpoints, ListsThePricesWhereLimitsStartAscending) {
    CalculationState state =
        PaymentInput(8884.88, InitialMode::PercentInput, 0.20,
                     {test::Financed(test::PercentFee(2, 3, 0, 0, 0, 1000)), PriceInsurance(),
                      test::PercentFee(1, 3, 0, 0, 10, 20),  // not financed
                      test::Financed(test::FixedFee(5))});
    EXPECT_EQ(FinancedFeeBreakpoints(state), (std::vector<double>{50000.00, 50000.00, 200000.00}));
}

// The message names the solving step, not the annuity formula that a plain Calculate would report
// at a zero rate.
TEST(SolveFromAnnuity, ZeroRateFailsInTheFirstStepWithAPlainMessage) {
    CalculationState state = PaymentInput(8884.88, InitialMode::PercentInput, 0.20, {});
    state.inputs.LoanInterestRate = 0;
    try {
        SolveFromAnnuity(state).ApplyTo(state.inputs);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The purchase price cannot be found from the annuity payment at a zero "
                  "interest rate.");
    }
}

// A fraction of 1.0 leaves no loan to carry the payment, and no fee here adds one.
TEST(SolveFromAnnuity, WholePriceAsDownPaymentFailsInTheFirstStep) {
    CalculationState state = PaymentInput(8884.88, InitialMode::PercentInput, 1.0, {});
    EXPECT_THROW(SolveFromAnnuity(state).ApplyTo(state.inputs), CalculationError);
}

// A proportional financed fee keeps the equation solvable even at a 100 % down payment.
TEST(SolveBaseValue, ProportionalFeeMakesAFullDownPaymentSolvable) {
    // At 100 % down, the loan is the 1 % fee alone. A price of 10000001.00 gives a fee of
    // 100000.01, which is the loan that 8884.88 buys.
    CalculationState state = PaymentInput(8884.88, InitialMode::PercentInput, 1.0,
                                          {test::Financed(test::PercentFee(1, 3))});
    SolveBaseValue(state).ApplyTo(state.inputs);
    EXPECT_DOUBLE_EQ(state.inputs.BaseValue, 10000001.00);
}

// An error of the whole-unit trial (here the term the calculation refuses) is dropped: the
// cent-exact solution stays and the wished payment is kept.
TEST(SolveFromAnnuity, DropsAnErrorOfTheWholeUnitTrial) {
    // A term of 361 is above the 360 months that Calculate accepts, so the whole-unit trial fails
    // while the first step succeeds.
    CalculationState state = PaymentInput(100.00, InitialMode::AmountInput, 5000.00, {});
    state.inputs.MaturityOfLoan = 361;
    // A copy solved by the first step only, which gives the values that SolveFromAnnuity must fall
    // back to.
    CalculationState solvedOnce = state;
    SolveBaseValue(solvedOnce).ApplyTo(solvedOnce.inputs);
    SolveFromAnnuity(state).ApplyTo(state.inputs);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 100.00);
    EXPECT_EQ(state.inputs.BaseValue, solvedOnce.inputs.BaseValue);
    EXPECT_EQ(state.inputs.CreditSize, solvedOnce.inputs.CreditSize);
    EXPECT_EQ(state.inputs.InitialValue, 5000.00);
    EXPECT_EQ(state.inputs.RelativeNumber, solvedOnce.inputs.RelativeNumber);
    // A price that is not whole shows that the whole-unit trial did not replace it.
    EXPECT_NE(state.inputs.BaseValue, RoundToDigits(state.inputs.BaseValue, 0));
    // The dropped trial leaves no schedule in the state.
    EXPECT_TRUE(state.schedule.empty());
}

// A financed fee of 0 % with a minimum charges its minimum at every price; the solved price
// and loan amount agree with the fee actually charged.
TEST(SolveFromAnnuity, ZeroPercentFeeEntersAsItsMinimum) {
    // A 0 % fee has no price at which a limit starts or stops applying, so no breakpoints. Check:
    // 124375.00 × 0.8 = 99500.00, and adding the 500 minimum gives a loan of 100000.00.
    CalculationState state = PaymentInput(8884.88, InitialMode::PercentInput, 0.20,
                                          {test::Financed(test::PercentFee(0, 3, 0, 0, 500, 0))});
    EXPECT_TRUE(FinancedFeeBreakpoints(state).empty());
    SolveFromAnnuity(state).ApplyTo(state.inputs);
    EXPECT_DOUBLE_EQ(state.inputs.BaseValue, 124375.00);
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, 100000.00);
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize,
                     RoundMoney(state.inputs.BaseValue - state.inputs.InitialValue + 500));
}

}  // namespace
}  // namespace vantrel
