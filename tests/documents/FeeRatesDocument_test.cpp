// The fee-rates document and table of given contributions: a variant without a rate reads
// "cannot be computed" in both, and the figures agree between them.

#include "documents/FeeRatesDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "DocumentTestSupport.h"

namespace vantrel {
namespace {

// Three hand-made payments with two named fees; the ampersand in the first name checks escaping.
CalculationState LoanWithTwoFees() {
    CalculationState loan = document_test::HandMadeLoan(3);
    loan.commissions.resize(2);
    loan.commissions[0].Name = "Insurance & co";
    loan.commissions[1].Name = "Review";
    return loan;
}

// The second fee's variant and the base line have no rate.
FeeRateContributions Contributions() {
    FeeRateContributions c;
    c.withAllFees = 0.1234;
    // A missing rate is written as the not-computable text.
    c.withoutFees = {.rate = std::nullopt, .fault = CalculationFault::EffectiveRateNotFound};
    // Rates are fractions shown in percent, so 0.1 shows as 10.00. The share 0.1234 - 0.1 = 0.0234
    // shows as 2.34 points. The second fee has neither a rate nor a share.
    c.fees = {{.total = 1234.5, .rateWithout = {.rate = 0.1}, .share = 0.1234 - 0.1},
              {.total = 20, .rateWithout = {.rate = std::nullopt}, .share = std::nullopt}};
    return c;
}

TEST(FeeRatesDocumentTest, WritesEachFeeAndBothRates) {
    const TrStrings strings = document_test::FeeRateStrings();
    const DocumentContext context{
        .strings = strings, .languageCode = "EN", .currencyCode = "EUR", .currencyName = ""};
    const std::string document = BuildFeeRatesDocument(LoanWithTwoFees(), Contributions(), context,
                                                       document_test::PointDisplay());
    EXPECT_NE(document.find("href=\"/RT_HTML/EN_FEE_RATES_XSL\""), std::string::npos);
    // The total column heading adds the currency code in parentheses.
    EXPECT_NE(document.find("total=\"Total (EUR)\""), std::string::npos);
    EXPECT_NE(document.find("<rate name=\"With all fees\" value=\"12.34\"/>"), std::string::npos);
    EXPECT_NE(document.find("<rate name=\"Without any fee\" value=\"cannot be computed\"/>"),
              std::string::npos);
    // The & in the fee name is written as &amp;.
    EXPECT_NE(document.find("<fee order=\"1\" name=\"Insurance &amp; co\" total=\"1234.50\" "
                            "without=\"10.00\" points=\"2.34\"/>"),
              std::string::npos);
    EXPECT_NE(document.find("<fee order=\"2\" name=\"Review\" total=\"20.00\" "
                            "without=\"cannot be computed\" points=\"cannot be computed\"/>"),
              std::string::npos);
}

TEST(FeeRatesDocumentTest, TableHoldsTheSameFigures) {
    const TrStrings strings = document_test::FeeRateStrings();
    const DocumentContext context{
        .strings = strings, .languageCode = "EN", .currencyCode = "", .currencyName = ""};
    const ReportTable table = BuildFeeRatesTable(LoanWithTwoFees(), Contributions(), context);
    EXPECT_NO_THROW(CheckReportTable(table));
    // The title is the save title with its leading prefix and dash removed.
    EXPECT_EQ(table.title, "Fees and the effective rate");
    // One row for each fee, then the with-all-fees row and the without-any-fee row.
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[0].cells[0].text, "Insurance & co");
    EXPECT_EQ(table.rows[0].cells[1].number, 1234.5);
    EXPECT_EQ(table.rows[0].cells[2].number, 10.0);
    EXPECT_EQ(table.rows[0].cells[3].number, 2.34);
    EXPECT_EQ(table.rows[1].cells[2].text, "cannot be computed");
    EXPECT_EQ(table.rows[1].cells[3].text, "cannot be computed");
    EXPECT_EQ(table.rows[2].cells[2].number, 12.34);
    EXPECT_EQ(table.rows[3].cells[2].text, "cannot be computed");
}

TEST(FeeRatesDocumentTest, RefusesContributionsOfOtherFees) {
    const TrStrings strings = document_test::FeeRateStrings();
    const DocumentContext context{
        .strings = strings, .languageCode = "EN", .currencyCode = "", .currencyName = ""};
    FeeRateContributions c = Contributions();
    // One contribution for two fees must throw rather than build a short table.
    c.fees.pop_back();
    EXPECT_THROW(BuildFeeRatesTable(LoanWithTwoFees(), c, context), std::logic_error);
}

}  // namespace
}  // namespace vantrel
