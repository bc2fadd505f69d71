/*
 * Tests RoundToDigits and RoundMoney against the stated rule: divide by 10^-digits, round to the
 * nearest integer with halves to even, and multiply back. A table of examples is checked first.
 * Then Reference, which applies the rule literally with std::nearbyint, is compared bit for bit on
 * ties, on their neighbours and on random values. For two digits RoundMoney is compared as well. A
 * last test covers signed zeros and non-finite values.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "model/Rounding.h"

namespace vantrel {
namespace {

struct RoundingCase {
    const char* name;
    double x;
    int digits;
    double expected;
};

void PrintTo(const RoundingCase& c, std::ostream* out) {
    *out << "RoundToDigits(" << c.x << ", " << c.digits << ") expected " << c.expected;
}

class RoundToDigitsTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToDigitsTest, GivesTheExpectedValue) {
    const RoundingCase& c = GetParam();
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the table checks values only. Bit
    // agreement is left to the tests below.
    EXPECT_DOUBLE_EQ(RoundToDigits(c.x, c.digits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RoundToDigitsTest,
    testing::Values(
        // Halves go to the even integer.
        RoundingCase{"TwoAndAHalfToTwo", 2.5, 0, 2}, RoundingCase{"ThreeAndAHalfToFour", 3.5, 0, 4},
        RoundingCase{"HalfToZero", 0.5, 0, 0}, RoundingCase{"MinusTwoAndAHalf", -2.5, 0, -2},
        RoundingCase{"MinusThreeAndAHalf", -3.5, 0, -4},
        // x / 0.01 is exactly a half for these: even cent.
        RoundingCase{"HalfCentExactEven", 0.125, 2, 0.12},
        RoundingCase{"HalfCentExactOdd", 0.135, 2, 0.14},
        RoundingCase{"HalfCentNegative", -0.125, 2, -0.12},
        RoundingCase{"PaymentHalfCent", 8884.885, 2, 8884.88},
        // x / 0.01 falls just below the half: the nearer side wins.
        RoundingCase{"HalfCentBelow", 0.145, 2, 0.14},
        RoundingCase{"OnePointZeroZeroFive", 1.005, 2, 1.00},
        RoundingCase{"OrdinaryCents", 1234.5678, 2, 1234.57},
        RoundingCase{"NegativeCents", -1234.5678, 2, -1234.57},
        RoundingCase{"FourDecimals", 1234.56 / 8000, 4, 0.1543},
        RoundingCase{"FractionFourDecimals", 20000 / 118811.89, 4, 0.1683},
        RoundingCase{"WholeUnits", 125000.0125, 0, 125000}, RoundingCase{"Zero", 0.0, 2, 0.0},
        RoundingCase{"Huge", 1e300, 2, 1e300}),
    [](const testing::TestParamInfo<RoundingCase>& tested) { return tested.param.name; });

// The reference: the rule as stated, x / F to the nearest integer (halves to even), times F.
double Reference(double x, int digits) {
    // For 0 to 6 digits the factor is a literal, so it does not depend on how std::pow rounds.
    // Other digits, including negative ones, use pow.
    static constexpr double kFactors[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
    const double factor = digits >= 0 && digits <= 6 ? kFactors[digits] : std::pow(10.0, -digits);
    // nearbyint rounds in the current mode, to nearest with ties to even by default. For example,
    // 0.125 / 0.01 gives 12.5, which rounds to 12, giving 0.12.
    return std::nearbyint(x / factor) * factor;
}

// Reports the first disagreement only, so that a broken rule does not flood the output.
bool SameBits(double x, int digits) {
    const double expected = Reference(x, digits);
    // For two digits the value under test comes from RoundMoney. RoundToDigits is checked for
    // every digit count, so both functions must match Reference.
    const double actual = digits == 2 ? RoundMoney(x) : RoundToDigits(x, digits);
    const double general = RoundToDigits(x, digits);
    if (std::bit_cast<uint64_t>(actual) == std::bit_cast<uint64_t>(expected) &&
        std::bit_cast<uint64_t>(general) == std::bit_cast<uint64_t>(expected)) {
        return true;
    }
    ADD_FAILURE() << "x = " << x << " (" << std::hexfloat << x << std::defaultfloat << "), digits "
                  << digits << ": " << general << " / " << actual << " instead of " << expected;
    return false;
}

// The division-free path must agree bit for bit with the stated rule, above all next to ties.
TEST(RoundToDigits, AgreesBitForBitWithTheRuleNearTies) {
    for (int digits = 0; digits <= 6; ++digits) {
        const double factor = std::pow(10.0, -digits);
        for (int64_t k = -200000; k <= 200000; ++k) {
            const double tie = (static_cast<double>(k) + 0.5) * factor;
            // Each tie k + 0.5 units is checked with one neighbour toward zero, one toward large
            // positive values, and the whole value k units, for k up to ±200000.
            if (!SameBits(tie, digits) || !SameBits(std::nextafter(tie, 0.0), digits) ||
                !SameBits(std::nextafter(tie, 1e300), digits) ||
                !SameBits(static_cast<double>(k) * factor, digits)) {
                return;
            }
        }
    }
}

TEST(RoundToDigits, AgreesBitForBitWithTheRuleOnRandomValues) {
    std::mt19937_64 random(20090115);
    std::uniform_real_distribution<double> exponent(-8, 17);
    // Digits from -2 to 8 reach beyond the table in Reference. For example, -2 digits rounds to
    // hundreds with a factor of 100.
    std::uniform_int_distribution<int> digits(-2, 8);
    for (int i = 0; i < 2000000; ++i) {
        const double magnitude = std::pow(10.0, exponent(random));
        const double x = (random() & 1 ? -1 : 1) * magnitude;
        if (!SameBits(x, digits(random))) return;
    }
}

TEST(RoundToDigits, KeepsTheSignOfZeroAndPassesNonFiniteValuesOn) {
    // -0.001 rounds to zero at two digits, and the result must keep the minus sign.
    EXPECT_TRUE(std::signbit(RoundToDigits(-0.001, 2)));
    EXPECT_FALSE(std::signbit(RoundToDigits(0.001, 2)));
    EXPECT_TRUE(std::isnan(RoundToDigits(std::nan(""), 2)));
    EXPECT_EQ(RoundToDigits(INFINITY, 2), INFINITY);
    EXPECT_EQ(RoundMoney(-INFINITY), -INFINITY);
}

}  // namespace
}  // namespace vantrel
