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

}  // namespace
}  // namespace vantrel
