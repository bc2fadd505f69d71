/*
 * Checks CsvReader against texts with their expected records, and against broken texts whose error
 * must name the right line. ReadAll calls Next until it returns false and can collect recordLine
 * after each record, the line on which that record began.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/CsvReader.h"

namespace vantrel {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(const std::string& text, std::vector<size_t>* lines = nullptr) {
    std::istringstream input(text);
    CsvReader reader(*input.rdbuf());
    Records records;
    for (std::vector<std::string> record; reader.Next(record);) {
        records.push_back(record);
        if (lines != nullptr) lines->push_back(reader.recordLine());
    }
    return records;
}

struct ReadCase {
    const char* name;
    std::string text;
    Records records;
};

class CsvRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvRead, GivesTheFieldsAsWritten) {
    EXPECT_EQ(ReadAll(GetParam().text), GetParam().records);
}

// An empty text gives no records, while a blank line gives one record with one empty field. The
// byte order mark cases split their literals because a hex escape takes every hex digit that
// follows: "\xBFa" would be one escape, not that byte and the letter a.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    ::testing::Values(ReadCase{"Empty", "", {}},
                      ReadCase{"LineFeeds", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
                      ReadCase{
                          "CarriageReturnLineFeeds", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                      ReadCase{"NoEndOfLastLine", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
                      ReadCase{"EmptyFields", ",\n,,x\n", {{"", ""}, {"", "", "x"}}},
                      ReadCase{"BlankLine", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
                      ReadCase{"ByteOrderMark",
                               "\xEF\xBB\xBF"
                               "a,b\n",
                               {{"a", "b"}}},
                      ReadCase{"QuotedCommaQuoteAndLineBreaks",
                               "\"1,5\",\"say \"\"hi\"\"\",\"two\r\nlines\"\n",
                               {{"1,5", "say \"hi\"", "two\r\nlines"}}},
                      ReadCase{"QuotedEmpty", "\"\",x\n", {{"", "x"}}},
                      ReadCase{"Utf8", "Jürgen,€\n", {{"Jürgen", "€"}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(CsvReader, TellsTheLineEachRecordBeganOn) {
    std::vector<size_t> lines;
    ReadAll("a\n\"b\nc\"\nd\r\n\ne\n", &lines);
    EXPECT_EQ(lines, (std::vector<size_t>{1, 2, 4, 5, 6}));
}

struct FaultCase {
    const char* name;
    std::string text;
    size_t line;
};

class CsvFault : public ::testing::TestWithParam<FaultCase> {};

// Any other exception type, or none, fails the test; the line is checked on CsvSyntaxError alone.
TEST_P(CsvFault, NamesTheLine) {
    try {
        ReadAll(GetParam().text);
        FAIL() << "read without a fault";
    } catch (const CsvSyntaxError& error) {
        EXPECT_EQ(error.line(), GetParam().line) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFault,
    ::testing::Values(FaultCase{"UnterminatedQuoteNamesWhereItOpened", "a\nb\n\"c\nd\ne\n", 3},
                      FaultCase{"QuoteInsideAField", "a\nb\"c\n", 2},
                      FaultCase{"TextAfterClosingQuote", "a\n\"b\"c\n", 2},
                      FaultCase{"AfterALineBreakInAField", "\"a\n\nb\"\nc\"d\n", 4},
                      FaultCase{"LoneCarriageReturn", "a\rb\n", 1},
                      FaultCase{"BrokenByteOrderMark",
                                "\xEF\xBB"
                                "a\n",
                                1}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vantrel
