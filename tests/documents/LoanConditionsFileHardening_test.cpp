#include <gtest/gtest.h>

#include <string>

#include "LoanConditionsFileTestSupport.h"
#include "documents/LoanConditionsFile.h"

namespace vantrel {
namespace {

using testing_support::ExampleConditions;
using testing_support::LoanFileBytes;

// The example file with `extra` written into its root element's start tag.
std::string ExampleWithRootAttributes(const std::string& extra) {
    std::string bytes = LoanFileBytes("example.crd");
    const size_t root = bytes.find("<credit>");
    EXPECT_NE(root, std::string::npos);
    bytes.insert(root + 7, extra);
    return bytes;
}

TEST(LoanFileHardening, AnElementWithTensOfThousandsOfAttributesIsRefused) {
    std::string attributes;
    for (int i = 0; i < 80000; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
    EXPECT_THROW(ParseLoanConditions(ExampleWithRootAttributes(attributes)), LoanFileError);
    // A few extra attributes are no reason to refuse the file.
    EXPECT_EQ(ParseLoanConditions(ExampleWithRootAttributes(" a=\"1\" b=\"2\"")),
              ExampleConditions());
}

TEST(LoanFileHardening, BytesAfterANulAreNotIgnored) {
    const std::string example = LoanFileBytes("example.crd");
    EXPECT_THROW(ParseLoanConditions(example + std::string(1, '\0') + "<<not xml>>"),
                 LoanFileError);
    EXPECT_THROW(ParseLoanConditions(example + std::string(1, '\0')), LoanFileError);
    // The UTF-16 example, with zero bytes in nearly every character, still opens.
    EXPECT_NO_THROW(ParseLoanConditions(LoanFileBytes("valid-utf-16.crd")));
}

// The example file in UTF-8 with `count` fixed monthly fees named `name` instead of its own.
std::string ExampleWithFees(int count, const std::string& name) {
    std::string bytes = LoanFileBytes("example.crd");
    bytes.replace(bytes.find("windows-1252"), 12, "UTF-8");
    const size_t begin = bytes.find("<commission ");
    const size_t end = bytes.find("</commissions>");
    std::string fees;
    for (int i = 0; i < count; ++i) {
        fees += "<commission Name=\"" + name + "\" Id=\"" + std::to_string(i) +
                "\" PaymentPeriod=\"1\" PaymentBind=\"0\" ShortLastPeriod=\"0\" "
                "AddToCreditSize=\"0\" ValueType=\"0\"><type1 AbsValue=\"1,00\"/></commission>\r\n";
    }
    return bytes.replace(begin, end - begin, fees);
}

std::string Repeated(const std::string& character, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += character;
    return text;
}

// Fees and their names have limits no real loan reaches; the file says which it broke.
struct FeeLimitCase {
    const char* name;
    int fees;
    std::string feeName;
    const char* refusal;  // empty: the file opens
};

class FeeLimits : public ::testing::TestWithParam<FeeLimitCase> {};

TEST_P(FeeLimits, HoldForEveryFile) {
    const FeeLimitCase& c = GetParam();
    const std::string bytes = ExampleWithFees(c.fees, c.feeName);
    if (*c.refusal == '\0') {
        const LoanConditions conditions = ParseLoanConditions(bytes);
        ASSERT_EQ(conditions.commissions.size(), static_cast<size_t>(c.fees));
        EXPECT_EQ(conditions.commissions.back().Name, c.feeName);
        return;
    }
    try {
        ParseLoanConditions(bytes);
        ADD_FAILURE() << "the file opened";
    } catch (const LoanFileError& error) {
        EXPECT_EQ(std::string(error.what()), c.refusal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeeLimits,
    ::testing::Values(
        FeeLimitCase{"HundredFees", 100, "Insurance", ""},
        FeeLimitCase{"HundredAndOneFees", 101, "Insurance", "commissions: more than 100 fees"},
        FeeLimitCase{"LongestAsciiName", 1, Repeated("a", 255), ""},
        FeeLimitCase{"AsciiNameOneTooLong", 1, Repeated("a", 256),
                     "Name: longer than 255 characters"},
        // Two bytes each in UTF-8, one character each in the dialog's field.
        FeeLimitCase{"LongestCyrillicName", 1, Repeated("ж", 255), ""},
        FeeLimitCase{"CyrillicNameOneTooLong", 1, Repeated("ж", 256),
                     "Name: longer than 255 characters"},
        // Beyond U+FFFF a character takes two of the field's places.
        FeeLimitCase{"EmojiNameCountsTwice", 1, Repeated("\xF0\x9F\x8F\xA0", 128),
                     "Name: longer than 255 characters"},
        FeeLimitCase{"LongestEmojiName", 1, Repeated("\xF0\x9F\x8F\xA0", 127) + "a", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vantrel
