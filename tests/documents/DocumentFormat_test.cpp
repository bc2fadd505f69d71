/*
 * Tests the money and date text of documents. Money has two decimals, negative numbers keep their
 * sign even when they round to zero, and the text is right-aligned to ten characters; longer
 * numbers are written in full, with any decimal separator. A half cent rounds away from zero,
 * decided on the value written with eighteen significant digits: 1000.005, stored just below,
 * rounds up, while 2.675 rounds down. FormatMoneyFast either writes into a kMoneyTextCapacity
 * buffer and returns the length, or returns 0 to leave the value to FormatMoneyExact. A random
 * test requires both paths to agree, and to agree with "%10.2f" away from halves. Dates follow a
 * pattern whose slashes become the separator, and FileFormatSettings swaps in fixed file
 * conventions.
 */
#include "documents/DocumentFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

#include "documents/MoneyText.h"

namespace vantrel {
namespace {

struct MoneyCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

// "%.17g" prints enough digits to name the stored double exactly, so a failing case shows which
// neighbour of the decimal literal was tested.
std::ostream& operator<<(std::ostream& out, const MoneyCase& c) {
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", c.value);
    return out << c.name << ": " << value << " with \"" << c.separator << "\"";
}

class MoneyFormatTest : public testing::TestWithParam<MoneyCase> {};

// FormatMoney with settings and FormatMoneyExact with only the separator must give the same text.
TEST_P(MoneyFormatTest, WritesTheDocumentMoneyText) {
    const MoneyCase& c = GetParam();
    const DocumentFormatSettings settings{c.separator, "/", "dd/mm/yyyy"};
    EXPECT_EQ(FormatMoney(c.value, settings), c.expected);
    EXPECT_EQ(FormatMoneyExact(c.value, c.separator), c.expected) << "exact rule";
}

// Width is ten characters, padded on the left. 0.125 is exact in binary and rounds up, unlike the
// round-half-even that printf uses. -0.0 prints without a sign, while -0.004 keeps "-0.00".
// 999999.996 carries into a seventh integer digit.
INSTANTIATE_TEST_SUITE_P(
    Values, MoneyFormatTest,
    testing::Values(
        MoneyCase{"HalfCentIsRoundedUp", 0.125, ".", "      0.13"},
        MoneyCase{"StoredJustBelowTheHalf", 2.675, ".", "      2.67"},
        MoneyCase{"StoredJustAboveTheHalf", 0.005, ".", "      0.01"},
        // 1000.005 is stored as 1000.00499999999999545...; 18 digits make it 1000.005000...
        MoneyCase{"EighteenDigitsReachTheHalf", 1000.005, ".", "   1000.01"},
        MoneyCase{"CommaSeparator", 1234.5, ",", "   1234,50"},
        MoneyCase{"WholeNumber", 8000, ".", "   8000.00"}, MoneyCase{"Zero", 0, ".", "      0.00"},
        MoneyCase{"NegativeZeroIsNotNegative", -0.0, ".", "      0.00"},
        MoneyCase{"TenCharactersExactly", 1234567.89, ".", "1234567.89"},
        MoneyCase{"LongerNumberInFull", 12345678.9, ".", "12345678.90"},
        MoneyCase{"Negative", -1234.5, ".", "  -1234.50"},
        MoneyCase{"NegativeHalfAwayFromZero", -0.125, ".", "     -0.13"},
        MoneyCase{"SmallNegativeKeepsItsSign", -0.004, ".", "     -0.00"},
        MoneyCase{"NegativeLonger", -12345678.9, ",", "-12345678,90"},
        MoneyCase{"CarryIntoNewDigit", 999999.996, ".", "1000000.00"},
        MoneyCase{"BeyondTheFastRange", 123456789012.345, ".", "123456789012.35"},
        MoneyCase{"HugeValue", 1e20, ".", "100000000000000000000.00"},
        MoneyCase{"TinyValue", 1e-20, ".", "      0.00"},
        MoneyCase{"MultiByteSeparator", 1.5, "\xD9\xAB",
                  "      1\xD9\xAB"
                  "50"}),
    [](const testing::TestParamInfo<MoneyCase>& tested) { return tested.param.name; });

// Away from half cents the document rule and C's "%10.2f" agree, which checks the exact path
// against an independent implementation; the fast path must agree with the exact path always.
// Answers whether the fast path took the value.
bool CheckAgainstExact(double value) {
    char fast[kMoneyTextCapacity];
    // A returned length of 0 means the fast path declined the value, and nothing is checked.
    const size_t length = FormatMoneyFast(value, ".", fast);
    if (length == 0) return false;
    const std::string exact = FormatMoneyExact(value, ".");
    EXPECT_EQ(std::string(fast, length), exact) << std::hexfloat << value;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%10.2f", value);
    if (value != 0) {  // C writes "-0.00" for a negative zero
        EXPECT_EQ(exact, printed) << std::hexfloat << value;
    }
    return true;
}

TEST(MoneyFormatTest, FastPathAgreesWithTheExactRule) {
    // A fixed seed makes any failing value repeat on every run.
    std::mt19937_64 random(20080305);
    // Up to plus or minus 9,999,999,999,999 cents, so values stay below 100,000,000,000 in
    // magnitude.
    std::uniform_int_distribution<long long> cents(-9'999'999'999'999LL, 9'999'999'999'999LL);
    std::uniform_int_distribution<int> decade(-3, 12);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> ulps(-4, 4);
    int wholeCentsTakenFast = 0;
    for (int i = 0; i < 200'000; ++i) {
        // Whole cents, as the engine stores them: all of them take the fast path.
        wholeCentsTakenFast += CheckAgainstExact(static_cast<double>(cents(random)) / 100);
        // Half cents and their neighbours, where only the exact rule decides.
        double half = (static_cast<double>(cents(random)) + 0.5) / 100;
        // Moves the half cent k representable doubles up or down. For example, k = -2 takes two
        // steps toward minus infinity, and k = 0 keeps the nearest double to the half.
        for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1) {
            half = std::nextafter(half, k > 0 ? INFINITY : -INFINITY);
        }
        CheckAgainstExact(half);
        // Anything over many magnitudes.
        CheckAgainstExact(unit(random) * std::pow(10.0, decade(random)));
        // Stops at the first failure, so one fault does not repeat 200,000 times.
        if (testing::Test::HasFailure()) return;
    }
    // Every whole-cent value in range must have taken the fast path.
    EXPECT_EQ(wholeCentsTakenFast, 200'000);
}

// Infinity and NaN are padded to ten characters, as "%10.2f" would write them.
TEST(MoneyFormatTest, NonFiniteValuesAreWrittenAsCDoes) {
    const DocumentFormatSettings settings;
    EXPECT_EQ(FormatMoney(INFINITY, settings), "       inf");
    EXPECT_EQ(FormatMoney(-INFINITY, settings), "      -inf");
    EXPECT_EQ(FormatMoney(NAN, settings), "       nan");
}

struct DateCase {
    const char* name;
    const char* pattern;
    const char* separator;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const DateCase& c) {
    return out << c.name << ": \"" << c.pattern << "\" with \"" << c.separator << "\"";
}

class DateFormatTest : public testing::TestWithParam<DateCase> {};

// A day and month below ten show whether a pattern pads with a leading zero.
TEST_P(DateFormatTest, Writes5March2008) {
    const DateCase& c = GetParam();
    EXPECT_EQ(FormatDate(MakeDate(2008, 3, 5), c.pattern, c.separator), c.expected);
}

// Each slash of the pattern is replaced by the separator, while other punctuation such as "-"
// stays. "MM" works like "mm", "yy" gives two year digits, and the separator may span several
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DateFormatTest,
    testing::Values(DateCase{"FileSettings", "d/m/yyyy", ".", "5.3.2008"},
                    DateCase{"TwoDigitDayAndMonth", "dd/mm/yyyy", "/", "05/03/2008"},
                    DateCase{"UpperCaseMonth", "dd/MM/yyyy", ".", "05.03.2008"},
                    DateCase{"GroupLabel", "mm/yyyy", ".", "03.2008"},
                    DateCase{"YearFirstWithOwnPunctuation", "yyyy-mm-dd", "/", "2008-03-05"},
                    DateCase{"TwoDigitYear", "d/m/yy", "/", "5/3/08"},
                    DateCase{"MultiByteSeparator", "d/m/yyyy", "\xE2\x80\xA4",
                             "5\xE2\x80\xA4"
                             "3\xE2\x80\xA4"
                             "2008"}),
    [](const testing::TestParamInfo<DateCase>& tested) { return tested.param.name; });

// "d" and "m" only drop a leading zero: 31 and 12 keep both digits, while "dd" and "mm" pad 1 to
// "01".
TEST(DateFormatTest, DayAndMonthWithoutLeadingZeroKeepTwoDigits) {
    EXPECT_EQ(FormatDate(MakeDate(2009, 12, 31), "d/m/yyyy", "."), "31.12.2009");
    EXPECT_EQ(FormatDate(MakeDate(1999, 1, 1), "dd/mm/yyyy", "."), "01.01.1999");
}

// All three display values are replaced, even though the display already used a dot for decimals.
TEST(FileFormatSettingsTest, ReplacesAllThreeConventions) {
    const DocumentFormatSettings display{".", "/", "mm/dd/yyyy"};
    const DocumentFormatSettings file = FileFormatSettings(display);
    EXPECT_EQ(file.decimalSeparator, ",");
    EXPECT_EQ(file.dateSeparator, ".");
    EXPECT_EQ(file.shortDateFormat, "d/m/yyyy");
    EXPECT_EQ(FormatMoney(8000, file), "   8000,00");
    EXPECT_EQ(FormatDate(MakeDate(2008, 3, 5), file.shortDateFormat, file.dateSeparator),
              "5.3.2008");
}

}  // namespace
}  // namespace vantrel
