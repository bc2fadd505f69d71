// The start date is limited so that every payment of the longest term has a four-digit year.
#include "SessionFixture.h"

namespace vantrel::testing {
namespace {

class StartDateLimitTest : public SessionTest {};

// 360 monthly payments from 31 December 9969 end exactly on 31 December 9999, the last four-digit
// day.
TEST_F(StartDateLimitTest, LatestStartLetsTheLongestTermEndOnTheLastDay) {
    EXPECT_EQ(LatestStartDate(), MakeDate(9969, 12, 31));
    session.form().openDate = LatestStartDate();
    session.form().maturityText = "360";
    ASSERT_EQ(RecalculateMessage(), "");
    ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();
    EXPECT_EQ(session.state().schedule.back().date, MakeDate(9999, 12, 31));
}

TEST_F(StartDateLimitTest, LaterStartIsReadAsTheLatestAndNoPaymentPassesTheYear9999) {
    // Both a start just past the limit and the last possible day are clamped to LatestStartDate,
    // in the form and in the inputs.
    for (const Date late : {MakeDate(9970, 1, 1), MakeDate(9999, 12, 31)}) {
        session.form().openDate = late;
        session.form().maturityText = "360";
        ASSERT_EQ(RecalculateMessage(), "");
        EXPECT_EQ(session.form().openDate, LatestStartDate());
        EXPECT_EQ(session.state().inputs.CreditDate, LatestStartDate());
        ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();
        for (const PaymentRow& row : session.state().schedule) {
            EXPECT_LE(row.date, MakeDate(9999, 12, 31));
        }
        // A year past 9999 would put "10000" in the variants document, so that text must not
        // appear anywhere in it.
        EXPECT_EQ(session.Document(Report::Variants).find("10000"), std::string::npos);
    }
}

}  // namespace
}  // namespace vantrel::testing
