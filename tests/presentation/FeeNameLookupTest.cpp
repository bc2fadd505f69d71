// The pages that name the fee of every charge look the name up by the fee's Id through an
// xsl:key; a scan of the whole fee list per charge makes long loans with many fees quadratic.
// (bench/RenderBench.cpp measures the rendering itself.)
#include <gtest/gtest.h>

#include <string>

#include "resources/Resources.h"

namespace vantrel::testing {
namespace {

TEST(FeeNameLookup, FeePaymentStylesheetsUseAKeyAndNoScan) {
    for (const char* language : {"EN", "FR", "DE", "RU"}) {
        for (const char* report : {"PAY_COMMISSION_XSL", "PRINT_PAY_COMMISSION_XSL", "PRINT_XSL"}) {
            const std::string name = std::string(language) + "_" + report;
            const auto text = FindResource(name);
            ASSERT_TRUE(text.has_value()) << name;
            EXPECT_NE(text->find("<xsl:key name=\"fee-by-id\""), std::string_view::npos) << name;
            EXPECT_NE(text->find("key('fee-by-id', "), std::string_view::npos) << name;
            EXPECT_EQ(text->find("commissions/commission[@Id"), std::string_view::npos) << name;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
