/*
 * Checks the cents helpers of the rounding module against RoundMoney. RoundMoneyInCents must give
 * a whole count whose product with kCent has the same bits as RoundMoney. Sums and differences of
 * whole-cent amounts must need no further rounding. ExactCentsOf must recover the count of a
 * whole-cent amount and refuse other amounts without touching its output. Each check helper
 * reports only its first mismatch and returns false, so the loops stop at once.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "model/Rounding.h"

namespace vantrel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Compares bit patterns rather than using ==, so 0.0 and -0.0 count as different and two NaNs with
// the same bits count as equal.
bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Reports the first disagreement only, so that a broken rule does not flood the output.
bool CentsAgree(double x) {
    const double cents = RoundMoneyInCents(x);
    // The count must be whole or NaN. A NaN is then checked only by its bits against what
    // RoundMoney returns.
    if (SameBits(cents * kCent, RoundMoney(x)) &&
        (std::isnan(cents) || cents == std::trunc(cents))) {
        return true;
    }
    // hexfloat prints x exactly, so a failing input can be typed back in.
    ADD_FAILURE() << "x = " << std::hexfloat << x << std::defaultfloat << ": " << cents
                  << " cents, RoundMoney " << RoundMoney(x);
    return false;
}

TEST(RoundMoneyInCents, CountsTheCentsOfRoundMoneyNearTies) {
    for (int64_t k = -300000; k <= 300000; ++k) {
        // The double computed for k + 0.5 cents may lie slightly above or below the exact half. It
        // is checked with one neighbour on each side and with the whole-cent value k * 0.01, over
        // ±3000.00.
        const double tie = (static_cast<double>(k) + 0.5) * 0.01;
        if (!CentsAgree(tie) || !CentsAgree(std::nextafter(tie, 0.0)) ||
            !CentsAgree(std::nextafter(tie, 1e300)) || !CentsAgree(static_cast<double>(k) * 0.01)) {
            return;
        }
    }
}

TEST(RoundMoneyInCents, CountsTheCentsOfRoundMoneyOnRandomValues) {
    std::mt19937_64 random(20090115);
    std::uniform_real_distribution<double> exponent(-8, 20);
    for (int i = 0; i < 1000000; ++i) {
        // The magnitude runs from 1e-8 to 1e20, spread evenly by exponent, and the low bit of a
        // fresh draw picks the sign.
        const double x = (random() & 1 ? -1 : 1) * std::pow(10.0, exponent(random));
        if (!CentsAgree(x)) return;
    }
}

TEST(RoundMoneyInCents, KeepsSignedZerosAndNonFiniteValues) {
    // 0.004 and -0.004 round to zero cents, so these values check that the sign of zero survives.
    for (double x : {0.0, -0.0, 0.004, -0.004, kInfinity, -kInfinity, kNotANumber}) {
        EXPECT_TRUE(CentsAgree(x)) << x;
    }
}

// The lemma behind carrying amounts in cents: adding or subtracting two amounts of whole cents
// and rounding gives the amount of the sum or difference of the counts, bit for bit.
bool SumsAgree(double a, double b) {
    // a and b are counts of cents, turned into amounts by multiplying by kCent.
    const double amountA = a * kCent;
    const double amountB = b * kCent;
    if (SameBits(RoundMoney(amountA + amountB), (a + b) * kCent) &&
        SameBits(RoundMoney(amountA - amountB), (a - b) * kCent)) {
        return true;
    }
    ADD_FAILURE() << "cents " << a << " and " << b;
    return false;
}

TEST(MoneyCents, SumsAndDifferencesNeedNoRounding) {
    std::mt19937_64 random(20260101);
    const double limit = 2 * kExactCentsLimit;  // the lemma's own bound
    // Counts are drawn up to ±(2^scale - 1) for every scale from 1 to 40, so small and large
    // counts get equal weight.
    for (int scale = 1; scale <= 40; ++scale) {
        std::uniform_int_distribution<int64_t> count(-(int64_t{1} << scale) + 1,
                                                     (int64_t{1} << scale) - 1);
        for (int i = 0; i < 50000; ++i) {
            if (!SumsAgree(static_cast<double>(count(random)),
                           static_cast<double>(count(random)))) {
                return;
            }
        }
    }
    // Corner pairs: signed zeros, one cent, and the largest count below the limit, each against
    // every other.
    for (double a : {0.0, -0.0, 1.0, -1.0, limit - 1, -(limit - 1)}) {
        for (double b : {0.0, -0.0, 1.0, -1.0, limit - 1, -(limit - 1)}) {
            if (!SumsAgree(a, b)) return;
        }
    }
}

TEST(ExactCentsOf, CountsAmountsOfWholeCents) {
    std::mt19937_64 random(20090301);
    std::uniform_int_distribution<int64_t> count(-(int64_t{1} << 39) + 1, (int64_t{1} << 39) - 1);
    for (int i = 0; i < 200000; ++i) {
        const double expected = static_cast<double>(count(random));
        // 0.5 is never a whole count, so an output left unwritten would fail the equality below.
        double cents = 0.5;
        ASSERT_TRUE(ExactCentsOf(expected * kCent, cents)) << expected;
        ASSERT_EQ(cents, expected);
    }
    double cents = 0.5;
    // A negative zero amount must give a count that is itself -0.0, bit for bit.
    ASSERT_TRUE(ExactCentsOf(-0.0, cents));
    EXPECT_TRUE(SameBits(cents, -0.0));
    // An amount already rounded by RoundMoney, here from 1234.565, must give a count that
    // reproduces it exactly.
    ASSERT_TRUE(ExactCentsOf(RoundMoney(1234.565), cents));
    EXPECT_EQ(cents * kCent, RoundMoney(1234.565));
}

TEST(ExactCentsOf, RefusesOtherAmounts) {
    double cents = 0.5;
    // The test expects refusal for amounts that are not whole cents (1000.005, 0.001, 0.1 + 0.2),
    // for ±6e9, and for non-finite values.
    for (double amount : {1000.005, 0.001, 0.1 + 0.2, 6e9, -6e9, kInfinity, kNotANumber}) {
        EXPECT_FALSE(ExactCentsOf(amount, cents)) << amount;
    }
    // After all seven refusals cents still holds 0.5, so a refusal never writes the output.
    EXPECT_EQ(cents, 0.5);  // left alone
}

}  // namespace
}  // namespace vantrel
