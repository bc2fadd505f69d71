// Offers read from loan-conditions files and compared: the worked figures of the files, the
// marks and differences of the page, and offers that keep their column without figures.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "engine/FeeRateContributions.h"
#include "engine/OfferComparison.h"
#include "session/OfferComparison.h"

namespace vantrel::testing {
namespace {

// Sums of cents meet their decimal text to far within a cent.
constexpr double kTolerance = 1e-6;

std::string Offer(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/compare/" + name;
}

class OfferComparisonTest : public SessionTest {
  protected:
    OfferComparison Compare(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        for (const std::string& name : names) paths.push_back(Offer(name));
        return OfferComparison(session, ReadComparedOffers(paths, session, MakeDate(2026, 1, 1)));
    }

    static std::vector<std::optional<OfferFigures>> Figures(const OfferComparison& comparison) {
        std::vector<std::optional<OfferFigures>> figures;
        for (const ComparedOffer& offer : comparison.offers()) {
            figures.push_back(offer.loan ? std::optional(FiguresOfOffer(*offer.loan))
                                         : std::nullopt);
        }
        return figures;
    }
};

// bank-a.crd is the example loan (6400.00 at 16 % for 12 months, a 100.00 fee), whose saved
// result states 569.81 interest, 7069.81 paid and 20.71 % effective rate; bank-b.crd charges
// 300.00 instead, bank-c.crd lends at 14 %.
TEST_F(OfferComparisonTest, FilesGiveTheFiguresTheirSavedResultsState) {
    const OfferComparison comparison = Compare({"bank-a.crd", "bank-b-higher-fee.crd"});
    const auto figures = Figures(comparison);
    ASSERT_TRUE(figures[0] && figures[1]);
    EXPECT_NEAR(figures[0]->loanAmount, 6400.00, kTolerance);
    EXPECT_NEAR(figures[0]->interest, 569.81, kTolerance);
    EXPECT_NEAR(figures[0]->fees, 100.00, kTolerance);
    EXPECT_NEAR(figures[0]->totalPaid, 7069.81, kTolerance);
    EXPECT_NEAR(figures[0]->overpayment, 669.81, kTolerance);
    EXPECT_NEAR(figures[0]->payments.first, 580.68, kTolerance);
    EXPECT_NEAR(figures[0]->effectiveRate * 100, 20.71, 0.005);
    // Only the fee differs: the same interest, 200.00 more paid.
    EXPECT_NEAR(figures[1]->interest, 569.81, kTolerance);
    EXPECT_NEAR(figures[1]->totalPaid, 7269.81, kTolerance);
    const OfferRanking ranking = RankOffers(figures);
    EXPECT_EQ(ranking.cheapest, 0U);
    EXPECT_NEAR(*ranking.excess[1], 200.00, kTolerance);
    EXPECT_EQ(comparison.offers()[1].name, "bank-b-higher-fee.crd");
}

TEST_F(OfferComparisonTest, TheDocumentMarksTheLowestOfEachRowAndTheCheapest) {
    const std::string document =
        Compare({"bank-a.crd", "bank-b-higher-fee.crd", "bank-c-lower-rate.crd"}).Document();
    // The lower rate pays 497.09 interest and 6997.09 in all: 72.72 less than bank-a and
    // 272.72 less than bank-b.
    EXPECT_NE(document.find("<value text=\"497.09\" lowest=\"1\"/>"), std::string::npos);
    EXPECT_NE(document.find("<value text=\"6997.09\" lowest=\"1\"/>"), std::string::npos);
    EXPECT_NE(document.find("<value text=\"72.72\" lowest=\"0\"/>\r\n"
                            "<value text=\"272.72\" lowest=\"0\"/>\r\n"
                            "<value text=\"0.00\" lowest=\"1\"/>"),
              std::string::npos);
    // Equal fees are both the lowest.
    EXPECT_NE(document.find("<value text=\"100.00\" lowest=\"1\"/>\r\n"
                            "<value text=\"300.00\" lowest=\"0\"/>\r\n"
                            "<value text=\"100.00\" lowest=\"1\"/>"),
              std::string::npos);
}

// An offer computed alone, beside one that is not, is lower than nothing: none of its values is
// marked, not even its 0.00 more than the cheapest.
TEST_F(OfferComparisonTest, AnOfferComputedAloneIsMarkedInNothing) {
    const std::string document = Compare({"bank-a.crd", "unreadable.crd"}).Document();
    EXPECT_NE(document.find("<value text=\"7069.81\" lowest=\"0\"/>"), std::string::npos);
    EXPECT_NE(document.find("<value text=\"0.00\" lowest=\"0\"/>"), std::string::npos);
    EXPECT_EQ(document.find("lowest=\"1\""), std::string::npos);
}

TEST_F(OfferComparisonTest, AnUnreadableFileKeepsItsColumnWithTheReason) {
    const OfferComparison comparison =
        Compare({"bank-a.crd", "unreadable.crd", "bank-c-lower-rate.crd"});
    const ComparedOffer& unreadable = comparison.offers()[1];
    EXPECT_FALSE(unreadable.loan);
    EXPECT_EQ(unreadable.failure, session.strings().TrStrLoadFileError);
    EXPECT_TRUE(comparison.offers()[0].loan && comparison.offers()[2].loan);
    const std::string document = comparison.Document();
    EXPECT_NE(document.find("name=\"unreadable.crd\" reason=\"" +
                            session.strings().TrStrLoadFileError + "\""),
              std::string::npos);
    const ReportTable table = comparison.Table();
    ASSERT_EQ(table.headings.size(), 4U);
    EXPECT_EQ(table.rows.front().cells[2].text, session.strings().TrStrLoadFileError);
}

TEST_F(OfferComparisonTest, AnOfferInAnotherCurrencyIsNotCompared) {
    std::ifstream in(Offer("bank-a.crd"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t code = bytes.find("progvalue=\"USD\"");
    ASSERT_NE(code, std::string::npos);
    bytes.replace(code, 15, "progvalue=\"EUR\"");
    const std::string path = ::testing::TempDir() + "offer-in-euro.crd";
    std::ofstream(path, std::ios::binary) << bytes;
    const OfferComparison comparison(
        session, ReadComparedOffers(std::vector<std::string>{Offer("bank-a.crd"), path}, session,
                                    MakeDate(2026, 1, 1)));
    std::remove(path.c_str());
    EXPECT_FALSE(comparison.offers()[1].loan);
    EXPECT_FALSE(comparison.offers()[1].feeRates);
    EXPECT_NE(comparison.offers()[1].failure.find("EUR"), std::string::npos);
    EXPECT_NE(comparison.offers()[1].failure.find("USD"), std::string::npos);
}

TEST_F(OfferComparisonTest, ARefusedLoanGivesTheMessageOfItsCalculation) {
    session.form().maturityText = "400";
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    const ComparedOffer offer = CurrentLoanOffer(session, "current");
    EXPECT_FALSE(offer.loan);
    EXPECT_FALSE(offer.failure.empty());
}

// bank-d.crd adds to bank-a's 100.00 review fee a life insurance of 0.10 % of the balance a
// month (6.40 on 6400.00, 5.91 on 5906.05, ... 0.58 on 575.27: 42.64 in the year); bank-e.crd
// charges 50.00 for the review, 40.00 a month for the insurance (480.00 in the year) and 10.00 a
// quarter for the account. Each block carries the offer's own contributions and names its dearest
// fee: the review at bank-d, the insurance at bank-e, whose insurance costs far more points.
TEST_F(OfferComparisonTest, EachOfferWithFeesCarriesItsContributions) {
    const OfferComparison comparison =
        Compare({"bank-d-insurance.crd", "unreadable.crd", "bank-e-dear-insurance.crd"});
    const std::vector<ComparedOffer>& offers = comparison.offers();
    EXPECT_FALSE(offers[1].feeRates);
    ASSERT_TRUE(offers[0].feeRates && offers[2].feeRates);
    for (const size_t i : {0U, 2U}) {
        const FeeRateContributions expected = ContributionsOf(*offers[i].loan);
        const FeeRateContributions& got = *offers[i].feeRates;
        EXPECT_EQ(got.withAllFees, expected.withAllFees);
        EXPECT_EQ(got.withoutFees.rate, expected.withoutFees.rate);
        ASSERT_EQ(got.fees.size(), expected.fees.size());
        for (size_t j = 0; j < got.fees.size(); ++j) {
            EXPECT_EQ(got.fees[j].total, expected.fees[j].total);
            EXPECT_EQ(got.fees[j].share, expected.fees[j].share);
        }
    }
    const FeeRateContributions& d = *offers[0].feeRates;
    const FeeRateContributions& e = *offers[2].feeRates;
    EXPECT_NEAR(d.fees[0].total, 100.00, kTolerance);
    EXPECT_NEAR(d.fees[1].total, 42.64, kTolerance);
    EXPECT_NEAR(e.fees[0].total, 50.00, kTolerance);
    EXPECT_NEAR(e.fees[1].total, 480.00, kTolerance);
    EXPECT_NEAR(e.fees[2].total, 40.00, kTolerance);
    EXPECT_GT(*e.fees[1].share, *d.fees[1].share + 0.05);
    EXPECT_EQ(LargestShare(d), 0U);
    EXPECT_EQ(LargestShare(e), 1U);
    // Both offers are the same loan, so both rates without fees are the same base line.
    EXPECT_EQ(d.withoutFees.rate, e.withoutFees.rate);

    const std::string document = comparison.Document();
    EXPECT_NE(document.find("<offer_fees order=\"1\" name=\"bank-d-insurance.crd\" "
                            "largest=\"1\">"),
              std::string::npos);
    EXPECT_NE(document.find("<offer_fees order=\"3\" name=\"bank-e-dear-insurance.crd\" "
                            "largest=\"2\">"),
              std::string::npos);
    EXPECT_EQ(document.find("name=\"unreadable.crd\" largest"), std::string::npos);
    EXPECT_NE(document.find("name=\"Life insurance\" total=\"480.00\""), std::string::npos);
}

TEST_F(OfferComparisonTest, TakesAtMostFourOffers) {
    const std::vector<std::string> five(5, Offer("bank-a.crd"));
    EXPECT_THROW(ReadComparedOffers(five, session, MakeDate(2026, 1, 1)), std::invalid_argument);
}

}  // namespace
}  // namespace vantrel::testing
