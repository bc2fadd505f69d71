/*
 * Checks CalculationMessage, which turns a CalculationError into the text shown to the user. For
 * some faults it picks one of the TrStrings error texts, depending on which fields the user typed;
 * for the others it returns the error's own reason. The parameterized test gives the four texts
 * distinct markers so it can tell which one was picked. The last test runs a real calculation that
 * fails and uses the built-in strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/EngineTestSupport.h"
#include "localization/TrStrings.h"
#include "session/CalculationMessages.h"

namespace vantrel {
namespace {

struct MessageCase {
    const char* name;
    CalculationFault fault;
    InitialMode initial;
    ValueMode value;
    // A pointer to the TrStrings member that is expected; the test reads it from the same strings
    // object that CalculationMessage was given.
    std::string TrStrings::*message;  // nullptr: the engine's own words
};

class CalculationMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(CalculationMessageTest, NamesTheFieldTheUserTyped) {
    const MessageCase& c = GetParam();
    TrStrings strings;
    // Distinct markers mean that a wrong pick among the four texts makes the comparison fail.
    strings.TrStrError1 = "error 1";
    strings.TrStrError2 = "error 2";
    strings.TrStrError3 = "error 3";
    strings.TrStrError4 = "error 4";
    // The time mode is kept at months; only the value and initial modes decide which text is
    // chosen.
    const InputModes modes{c.value, c.initial, TimeMode::MonthsInput};
    const CalculationError error(c.fault, "plain reason");
    EXPECT_EQ(CalculationMessage(error, modes, strings),
              c.message ? strings.*c.message : std::string("plain reason"));
}

// A down payment entered as a percent gives TrStrError1 whatever the value mode is. An amount
// gives TrStrError2 when the base value was typed and TrStrError3 when the annuity payment was
// typed. TermTooLong gives TrStrError4. An arithmetic fault or a rate that cannot be found keeps
// the reason "plain reason".
INSTANTIATE_TEST_SUITE_P(
    Faults, CalculationMessageTest,
    testing::Values(
        MessageCase{"DownPaymentPercent", CalculationFault::DownPaymentNotBelowPrice,
                    InitialMode::PercentInput, ValueMode::BaseValueInput, &TrStrings::TrStrError1},
        MessageCase{"DownPaymentPercentPaymentInput", CalculationFault::DownPaymentNotBelowPrice,
                    InitialMode::PercentInput, ValueMode::AnnuityValueInput,
                    &TrStrings::TrStrError1},
        MessageCase{"DownPaymentAmount", CalculationFault::DownPaymentNotBelowPrice,
                    InitialMode::AmountInput, ValueMode::BaseValueInput, &TrStrings::TrStrError2},
        MessageCase{"DownPaymentAmountPaymentInput", CalculationFault::DownPaymentNotBelowPrice,
                    InitialMode::AmountInput, ValueMode::AnnuityValueInput,
                    &TrStrings::TrStrError3},
        MessageCase{"TermTooLong", CalculationFault::TermTooLong, InitialMode::AmountInput,
                    ValueMode::AnnuityValueInput, &TrStrings::TrStrError4},
        MessageCase{"ArithmeticFault", CalculationFault::ArithmeticFault, InitialMode::PercentInput,
                    ValueMode::BaseValueInput, nullptr},
        MessageCase{"RateNotFound", CalculationFault::EffectiveRateNotFound,
                    InitialMode::PercentInput, ValueMode::BaseValueInput, nullptr}),
    [](const testing::TestParamInfo<MessageCase>& tested) { return tested.param.name; });

TEST(CalculationMessage, UsesTheBuiltInStrings) {
    CalculationState state = test::ExampleLoan(kAnnuity);
    // A down payment equal to the base value makes Calculate throw DownPaymentNotBelowPrice, so
    // reaching FAIL means no error was raised.
    state.inputs.InitialValue = state.inputs.BaseValue;
    const TrStrings strings;
    try {
        state = Calculate(state);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(CalculationMessage(error, state.modes, strings), strings.TrStrError1);
        // The built-in text must not be empty, so the check above cannot pass by comparing two
        // empty strings.
        EXPECT_FALSE(strings.TrStrError1.empty());
    }
}

}  // namespace
}  // namespace vantrel
