// The fee blocks under the comparison of offers and the fee rows of its table, from given
// contributions: an offer with fees gets its fee-rates element with the dearest fee named, an
// offer that was not compared or has no fees gets nothing, and the table stays a rectangle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "documents/FeeRatesDocument.h"
#include "documents/OfferComparisonDocument.h"

namespace vantrel {
namespace {

CalculationState LoanWithFees(const std::vector<std::string>& names) {
    CalculationState loan = document_test::HandMadeLoan(3);
    for (const std::string& name : names) loan.commissions.push_back({.Name = name});
    return loan;
}

FeeRateContribution Fee(double total, double rateWithout, double withAll) {
    return {.total = total, .rateWithout = {.rate = rateWithout}, .share = withAll - rateWithout};
}

// "a" adds most by its review fee, "b" by its insurance; "b"'s account fee has no rate without
// it. "failed" was not compared and "plain" has no fees.
std::vector<ComparedOffer> Offers() {
    ComparedOffer a{"a", LoanWithFees({"Review", "Insurance"}), {}, "EUR"};
    a.feeRates = FeeRateContributions{
        .withAllFees = 0.20,
        .withoutFees = {.rate = 0.15},
        .fees = {Fee(100, 0.182, 0.20), Fee(40, 0.193, 0.20)},
    };
    ComparedOffer b{"b", LoanWithFees({"Review", "Insurance", "Account"}), {}, "EUR"};
    b.feeRates = FeeRateContributions{
        .withAllFees = 0.25,
        .withoutFees = {.rate = 0.14},
        .fees = {Fee(50, 0.241, 0.25),
                 Fee(480, 0.165, 0.25),
                 {.total = 40, .rateWithout = {.rate = std::nullopt}, .share = std::nullopt}},
    };
    ComparedOffer failed{"failed", std::nullopt, "Broken file.", {}};
    ComparedOffer plain{"plain", LoanWithFees({}), {}, "EUR"};
    return {a, failed, b, plain};
}

DocumentContext Context(const TrStrings& strings) {
    return DocumentContext{
        .strings = strings, .languageCode = "EN", .currencyCode = "EUR", .currencyName = ""};
}

TEST(OfferComparisonFeesTest, EachOfferWithFeesHasItsFeeRatesUnderTheNotes) {
    const TrStrings strings = document_test::FeeRateStrings();
    const std::vector<ComparedOffer> offers = Offers();
    const std::string document = BuildOfferComparisonDocument(
        offers, Context(strings), document_test::PointDisplay(), std::string("<p/>"));
    EXPECT_EQ(document_test::CountOf(document, "<offer_fees"), 2u);
    EXPECT_EQ(document_test::CountOf(document, "<fee_rates>"), 2u);
    const size_t first = document.find("<offer_fees order=\"1\" name=\"a\" largest=\"1\">");
    const size_t second = document.find("<offer_fees order=\"3\" name=\"b\" largest=\"2\">");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(document.find("</notes>"), first);
    EXPECT_LT(second, document.find("<charts>"));
    // Each block is the offer's own fee-rates element, written as its report writes it.
    for (const auto& [offer, at] : {std::pair{&offers[0], first}, std::pair{&offers[2], second}}) {
        DocumentBuffer own;
        WriteFeeRates(own, *offer->loan, *offer->feeRates, Context(strings),
                      document_test::PointDisplay());
        const std::string element = own.TakeBytes();
        EXPECT_EQ(document.find(element), document.find("<fee_rates>", at));
    }
    EXPECT_NE(document.find("<rate name=\"Without any fee\" value=\"14.00\"/>\r\n"
                            "<fee order=\"1\" name=\"Review\" total=\"50.00\" without=\"24.10\" "
                            "points=\"0.90\"/>\r\n"
                            "<fee order=\"2\" name=\"Insurance\" total=\"480.00\" "
                            "without=\"16.50\" points=\"8.50\"/>"),
              std::string::npos);
}

TEST(OfferComparisonFeesTest, NoOfferWithFeesLeavesTheDocumentAndTableAsBefore) {
    const TrStrings strings = document_test::FeeRateStrings();
    std::vector<ComparedOffer> offers = Offers();
    const std::vector<ComparedOffer> without = {offers[1], offers[3]};
    const std::string document =
        BuildOfferComparisonDocument(without, Context(strings), document_test::PointDisplay());
    EXPECT_EQ(document.find("offer_fees"), std::string::npos);
    EXPECT_NE(document.find("</notes>\r\n</offer_comparison>"), std::string::npos);
    const ReportTable table =
        BuildOfferComparisonTable(without, Context(strings), document_test::PointDisplay());
    // The row of offers not compared and the ten figures, nothing under them.
    EXPECT_EQ(table.rows.size(), 11u);
}

TEST(OfferComparisonFeesTest, TableHasARowPerFeeOfAnyOfferUnderTheFigures) {
    const TrStrings strings = document_test::FeeRateStrings();
    const ReportTable table =
        BuildOfferComparisonTable(Offers(), Context(strings), document_test::PointDisplay());
    EXPECT_NO_THROW(CheckReportTable(table));
    ASSERT_GE(table.rows.size(), 7u);
    const std::vector<TableRow> fees(table.rows.end() - 7, table.rows.end());
    const std::vector<std::string> labels = {
        "Without any fee",
        "Review \xE2\x80\x93 Total (EUR)",
        "Review \xE2\x80\x93 Points",
        "Insurance \xE2\x80\x93 Total (EUR)",
        "Insurance \xE2\x80\x93 Points",
        "Account \xE2\x80\x93 Total (EUR)",
        "Account \xE2\x80\x93 Points",
    };
    for (size_t r = 0; r < fees.size(); ++r) {
        ASSERT_EQ(fees[r].cells.size(), 5u);
        EXPECT_EQ(fees[r].cells[0].text, labels[r]);
        // The offer that was not compared and the one without fees have no fee cells.
        EXPECT_EQ(fees[r].cells[2].kind, CellKind::Empty) << labels[r];
        EXPECT_EQ(fees[r].cells[4].kind, CellKind::Empty) << labels[r];
    }
    EXPECT_EQ(fees[0].cells[1].number, 15.0);
    EXPECT_EQ(fees[0].cells[3].number, 14.0);
    EXPECT_EQ(fees[3].cells[1].number, 40.0);
    EXPECT_EQ(fees[3].cells[3].number, 480.0);
    EXPECT_NEAR(fees[4].cells[1].number, 0.7, 1e-9);
    EXPECT_NEAR(fees[4].cells[3].number, 8.5, 1e-9);
    // "a" has no account fee; "b"'s has no points.
    EXPECT_EQ(fees[5].cells[1].kind, CellKind::Empty);
    EXPECT_EQ(fees[5].cells[3].number, 40.0);
    EXPECT_EQ(fees[6].cells[3].text, "cannot be computed");
}

}  // namespace
}  // namespace vantrel
