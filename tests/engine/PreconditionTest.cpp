/*
 * Checks that four inputs the engine must never receive make it throw PreconditionError with a
 * fixed message instead of producing a result. Each PreconditionCase holds a lambda that builds a
 * loan state and calls one engine entry point. The parameterized test runs that lambda, fails if
 * it returns, and compares the error text with the case's reason. The case name becomes the suffix
 * of the generated test and is what PrintTo shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineTestSupport.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "engine/PreconditionError.h"
#include "engine/Schedule.h"
#include "engine/Variants.h"

namespace vantrel {
namespace {

// Inputs that the session refuses before any calculation, or that only a calculated loan has:
// reaching the engine with them is a programming error, not a refusal for the user.
struct PreconditionCase {
    // Used as the gtest test suffix, so it must be a valid identifier and unique among the cases.
    const char* name;
    // Must throw PreconditionError. If it returns normally the test fails; any other exception
    // leaves the test body uncaught.
    std::function<void()> breakIt;
    const char* reason;
};

// Prints only the name, so gtest messages show the case label rather than the bytes of the
// std::function.
void PrintTo(const PreconditionCase& c, std::ostream* out) {
    *out << c.name;
}

// A differentiated example loan with only its term replaced; the zero-month case uses it to reach
// the term check.
CalculationState WithTerm(int months) {
    CalculationState state = test::ExampleLoan(kDifferentiated);
    state.inputs.MaturityOfLoan = months;
    return state;
}

CalculationState WithType(uint8_t mode) {
    return test::ExampleLoan(mode);
}

class PreconditionTest : public testing::TestWithParam<PreconditionCase> {};

TEST_P(PreconditionTest, IsAProgrammingErrorNotACalculationError) {
    const PreconditionCase& c = GetParam();
    // FAIL() returns from the test body, so the catch below is reached only through a thrown
    // PreconditionError.
    try {
        c.breakIt();
        FAIL() << "no error";
    } catch (const PreconditionError& error) {
        // The message is wrapped in std::string so the text is compared, not the pointer.
        EXPECT_EQ(std::string(error.what()), c.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Broken, PreconditionTest,
    testing::Values(PreconditionCase{"TermOfNoMonths",
                                     [] {
                                         CalculationState state = WithTerm(0);
                                         state = Calculate(state);
                                     },
                                     "The loan term must be at least one month."},
                    PreconditionCase{"UnknownRepaymentType",
                                     [] {
                                         // One past kInterestOnly; the expected message treats
                                         // this mode as unknown.
                                         CalculationState state = WithType(kInterestOnly + 1);
                                         state = Calculate(state);
                                     },
                                     "The repayment type is unknown."},
                    PreconditionCase{"EarlyRepaymentWithoutSchedule",
                                     [] {
                                         // The example loan is never passed through Calculate, so
                                         // it reaches CalculateEarlyRepayment without a computed
                                         // schedule.
                                         CalculationState state = test::ExampleLoan();
                                         ExtraRepayment extra;
                                         extra.from = MakeDate(2009, 6, 15);
                                         extra.amount = 100;
                                         state.extras = {extra};
                                         CalculateEarlyRepayment(state);
                                     },
                                     "The loan has no schedule to repay early."},
                    PreconditionCase{"VariantOfAFailedCalculation",
                                     [] { SummarizeVariant(test::ExampleLoan(), false); },
                                     "a loan variant needs a calculated schedule with payments"}),
    [](const testing::TestParamInfo<PreconditionCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace vantrel
