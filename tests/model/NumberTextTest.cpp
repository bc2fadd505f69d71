/*
 * Tests the conversions between text and numbers: ParseDecimal with a given decimal separator,
 * ParseInteger, TrimBlanks and FormatGeneral. Table rows of ParseCase and FormatCase go through
 * parameterised tests, and each instance is named after its row. PrintTo overloads let gtest show
 * a failing row readably. A last test writes values with FormatGeneral and reads them back with
 * ParseDecimal using the same separator.
 */
#include <gtest/gtest.h>

#include <optional>

#include "model/NumberText.h"

namespace vantrel {
namespace {

// One ParseDecimal example. expected is nullopt when the text must be refused.
struct ParseCase {
    const char* name;
    const char* text;
    const char* separator;
    std::optional<double> expected;
};

// gtest finds this overload by argument-dependent lookup and uses it in failure messages instead
// of a byte dump.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << "ParseDecimal(\"" << c.text << "\", \"" << c.separator << "\") expected ";
    if (c.expected) {
        *out << *c.expected;
    } else {
        *out << "nothing";
    }
}

class ParseDecimalTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalTest, ReadsTheTypedNumber) {
    const ParseCase& c = GetParam();
    // Comparing the optionals checks a refusal and a value alike. Values are compared exactly, so
    // each expected literal must be the double the text denotes.
    EXPECT_EQ(ParseDecimal(c.text, c.separator), c.expected);
}

// The rows show these rules: blanks and tabs at the ends are skipped but a blank inside is
// refused. Only the given separator is accepted. A lone sign or separator is refused. An exponent
// needs digits, and "1e400", beyond the double range, is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalTest,
    testing::Values(
        ParseCase{"Decimals", "12.3456", ".", 12.3456},
        ParseCase{"SurroundingBlanks", " 16 ", ".", 16.0}, ParseCase{"Tabs", "\t16\t", ".", 16.0},
        ParseCase{"Exponent", "1e3", ".", 1000.0},
        ParseCase{"CapitalExponentWithSign", "1.5E-2", ".", 0.015},
        ParseCase{"TrailingZeros", "8000.00", ".", 8000.0},
        ParseCase{"Negative", "-10", ".", -10.0}, ParseCase{"PlusSign", "+2.5", ".", 2.5},
        ParseCase{"CommaSeparator", "1,5", ",", 1.5}, ParseCase{"LeadingSeparator", ".5", ".", 0.5},
        ParseCase{"Empty", "", ".", std::nullopt},
        ParseCase{"BlanksOnly", "   ", ".", std::nullopt},
        ParseCase{"WrongSeparator", "1,5", ".", std::nullopt},
        ParseCase{"PointWithCommaSeparator", "1.5", ",", std::nullopt},
        ParseCase{"DigitGrouping", "1 000", ".", std::nullopt},
        ParseCase{"ExponentWithoutDigits", "1e", ".", std::nullopt},
        ParseCase{"SeparatorOnly", ".", ".", std::nullopt},
        ParseCase{"TwoSigns", "+-5", ".", std::nullopt},
        ParseCase{"Letters", "12a", ".", std::nullopt},
        ParseCase{"OutOfRange", "1e400", ".", std::nullopt}),
    [](const testing::TestParamInfo<ParseCase>& tested) { return tested.param.name; });

TEST(ParseInteger, ReadsWholeNumbersOnly) {
    EXPECT_EQ(ParseInteger("12"), 12);
    EXPECT_EQ(ParseInteger("-3"), -3);
    EXPECT_EQ(ParseInteger("+7"), 7);
    // 2147483647 is read but 2147483648, one more, is refused.
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    EXPECT_EQ(ParseInteger("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInteger("2.5"), std::nullopt);
    EXPECT_EQ(ParseInteger(""), std::nullopt);
    // Unlike ParseDecimal, a leading blank makes the text invalid here.
    EXPECT_EQ(ParseInteger(" 5"), std::nullopt);
    EXPECT_EQ(ParseInteger("+"), std::nullopt);
    EXPECT_EQ(ParseInteger("++5"), std::nullopt);
    EXPECT_EQ(ParseInteger("+-5"), std::nullopt);
    EXPECT_EQ(ParseInteger("-"), std::nullopt);
}

TEST(TrimBlanks, RemovesSpacesAndTabsAtBothEnds) {
    EXPECT_EQ(TrimBlanks(" \t12 3\t "), "12 3");
    // Text made only of blanks trims to an empty string.
    EXPECT_EQ(TrimBlanks("   "), "");
}

struct FormatCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << "FormatGeneral(" << c.value << ", \"" << c.separator << "\") expected \"" << c.expected
         << "\"";
}

class FormatGeneralTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneralTest, WritesTheGeneralFormat) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, c.separator), c.expected);
}

// The expected texts show the format: at most 15 significant digits, no trailing zeros, and an
// exponent written as E with no plus sign or leading zeros. 1e-6 switches to E notation while
// 0.00001 does not. A sixteenth integer digit also switches it, rounded to 15 digits.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralTest,
    testing::Values(FormatCase{"CommaSeparator", 16.5, ",", "16,5"},
                    FormatCase{"WholeNumber", 8000, ".", "8000"}, FormatCase{"Zero", 0, ".", "0"},
                    FormatCase{"Negative", -1234.4, ".", "-1234.4"},
                    FormatCase{"RoundedRate", 12.35, ".", "12.35"},
                    FormatCase{"BelowTheScientificLimit", 1e-6, ".", "1E-6"},
                    FormatCase{"AtTheScientificLimit", 0.00001, ".", "0.00001"},
                    FormatCase{"SmallWithDigits", 0.000123, ".", "0.000123"},
                    FormatCase{"ScientificWithDecimals", 1.5e20, ",", "1,5E20"},
                    FormatCase{"Large", 1e20, ".", "1E20"},
                    FormatCase{"FifteenIntegerDigits", 123456789012345, ".", "123456789012345"},
                    FormatCase{"SixteenIntegerDigits", 1234567890123456, ".",
                               "1.23456789012346E15"},
                    FormatCase{"FifteenSignificantDigits", 0.1 + 0.2, ".", "0.3"},
                    FormatCase{"Third", 1.0 / 3, ".", "0.333333333333333"}),
    [](const testing::TestParamInfo<FormatCase>& tested) { return tested.param.name; });

// What the general format writes reads back as the same number at 15 digits.
TEST(FormatGeneral, ReadsBackThroughParseDecimal) {
    // The comma separator is used, so the round trip also checks that FormatGeneral writes the
    // separator ParseDecimal expects.
    for (double value : {0.01, 8884.88, 123456.8, 0.1683, 1e-7, 3.5e18, -42.125}) {
        const std::string text = FormatGeneral(value, ",");
        const std::optional<double> back = ParseDecimal(text, ",");
        ASSERT_TRUE(back.has_value()) << text;
        // Rounding to 15 significant digits moves a value by at most half a unit in its fifteenth
        // digit, which stays under 1e-14 of its size.
        EXPECT_NEAR(*back, value, std::abs(value) * 1e-14) << text;
    }
}

}  // namespace
}  // namespace vantrel
