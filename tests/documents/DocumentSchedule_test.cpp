/*
 * Tests the payment-schedule part of the loan document. WritePayment is checked for a single row
 * and WritePaySchedule for the whole pay_schedule element: the financed-fee block, row 0, the
 * payment rows, an optional group total after every groupPeriod rows, and a final totals row.
 * state.charges is indexed by fee, then by row, and a fee gets a child element on a row only where
 * its charge there is non-zero. The fixture writes amounts with a point and dates with a point
 * separator. PaymentSequence reduces the output to tokens so that grouping can be checked apart
 * from the values.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "documents/DocumentPieces.h"
#include "documents/LoanDocument.h"

namespace vantrel {
namespace {

using document_test::CountOf;
using document_test::EnglishStrings;
using document_test::HandMadeLoan;
using document_test::PointDisplay;
using document_test::SplitLines;

class PayScheduleTest : public testing::Test {
  protected:
    std::string Schedule(const CalculationState& state, int groupPeriod) {
        buffer.Reset("UTF-8");
        WritePaySchedule(buffer, state, context, display, groupPeriod);
        return buffer.Bytes();
    }

    TrStrings strings = EnglishStrings();
    DocumentContext context{strings, "EN", "USD", "USD - US Dollar"};
    // Decimal separator, date separator, date pattern. The date separator replaces the pattern's
    // slashes in the output, so dates come out as 15.01.2009.
    DocumentFormatSettings display{".", ".", "dd/mm/yyyy"};
    DocumentBuffer buffer;
};

TEST_F(PayScheduleTest, PaymentExampleRowWithOneFee) {
    CalculationState state;
    state.commissions = {TCommission{.Name = "Service", .PaymentPeriod = 1, .AbsValue = 20},
                         TCommission{.Name = "Not on this row", .AbsValue = 50}};
    // Row 0 of the charges is not used here. On row 1, fee 0 is charged 20, and fee 1 is charged
    // 0, so fee 1 gets no child even though its AbsValue is 50.
    state.charges = {{0, 20.0}, {50.0, 0}};
    const PaymentRow row{.order = 1,
                         .date = MakeDate(2008, 4, 5),
                         .repayment = 598.73,
                         .interest = 83.86,
                         .loan_repayment = 682.59,
                         .commission = 20,
                         .outpayments = 702.59,
                         .loan_balance = 6401.27};
    buffer.Reset("UTF-8");
    WritePayment(buffer, state, row, 1, {}, display);
    // Attributes follow a fixed order (repayment, loan_repayment, interest, commission,
    // outpayments, loan_balance), not the order of the PaymentRow fields, and fee children follow
    // the opening tag on the next line.
    EXPECT_EQ(
        buffer.Bytes(),
        R"(<payment order="1" date="05.04.2008" repayment="    598.73" loan_repayment="    682.59" interest="     83.86" commission="     20.00" outpayments="    702.59" loan_balance="   6401.27" >)"
        "\r\n"
        R"(<commission id="0" value="     20.00"/></payment>)"
        "\r\n");
}

TEST_F(PayScheduleTest, RowZeroLeavesExactZerosEmpty) {
    const CalculationState state = HandMadeLoan(3);
    const std::vector<std::string> lines = SplitLines(Schedule(state, 0));
    EXPECT_EQ(
        lines[3],
        R"(<payment order="" date="15.01.2009" repayment="" loan_repayment="" interest="" commission="" outpayments="" loan_balance="   3000.00" >)");
    EXPECT_EQ(lines[4], "</payment>");
}

TEST_F(PayScheduleTest, RowZeroWritesTheFeesDueAtTheStart) {
    CalculationState state = HandMadeLoan(3);
    state.commissions = {TCommission{.Name = "Application", .AbsValue = 100}};
    // Only row 0 of the single fee is charged, so row 0 gets a fee child and row 1 does not.
    state.charges = {{100, 0, 0, 0}};
    state.schedule[0].commission = state.schedule[0].outpayments = 100;
    const std::vector<std::string> lines = SplitLines(Schedule(state, 0));
    EXPECT_EQ(
        lines[3],
        R"(<payment order="" date="15.01.2009" repayment="" loan_repayment="" interest="" commission="    100.00" outpayments="    100.00" loan_balance="   3000.00" >)");
    EXPECT_EQ(lines[4], R"(<commission id="0" value="    100.00"/></payment>)");
    EXPECT_EQ(lines[6], "</payment>") << "no fee child where the fee is not charged";
}

// From row 1 on, zero amounts are written as "      0.00" instead of being left empty.
TEST_F(PayScheduleTest, LaterRowsWriteZeros) {
    CalculationState state = HandMadeLoan(2);
    state.schedule[1].interest = 0;
    state.schedule[1].loan_repayment = state.schedule[1].outpayments = 1000;
    const std::vector<std::string> lines = SplitLines(Schedule(state, 0));
    EXPECT_EQ(
        lines[5],
        R"(<payment order="1" date="15.02.2009" repayment="   1000.00" loan_repayment="   1000.00" interest="      0.00" commission="      0.00" outpayments="   1000.00" loan_balance="   1000.00" >)");
}

// Each hand-made row repays 1000 with interest 0.01, then 0.02. The totals row sums them to
// 2000.00, 0.03 and 2000.03 and has an empty order and date.
TEST_F(PayScheduleTest, WholeElementWithTotalsRowLast) {
    const CalculationState state = HandMadeLoan(2);
    EXPECT_EQ(
        Schedule(state, 0),
        "<pay_schedule>\r\n"
        "<incredit_commisions value=\"      0.00\">\r\n"
        "</incredit_commisions>\r\n"
        R"(<payment order="" date="15.01.2009" repayment="" loan_repayment="" interest="" commission="" outpayments="" loan_balance="   2000.00" >)"
        "\r\n</payment>\r\n"
        R"(<payment order="1" date="15.02.2009" repayment="   1000.00" loan_repayment="   1000.01" interest="      0.01" commission="      0.00" outpayments="   1000.01" loan_balance="   1000.00" >)"
        "\r\n</payment>\r\n"
        R"(<payment order="2" date="15.03.2009" repayment="   1000.00" loan_repayment="   1000.02" interest="      0.02" commission="      0.00" outpayments="   1000.02" loan_balance="      0.00" >)"
        "\r\n</payment>\r\n"
        R"(<payment order="" date="" repayment="   2000.00" loan_repayment="   2000.03" interest="      0.03" commission="      0.00" outpayments="   2000.03" loan_balance="      0.00" >)"
        "\r\n</payment>\r\n"
        "</pay_schedule>\r\n");
}

// Only fees with AddToCreditSize that are not tied to the end (PaymentBind 0) count toward
// incredit_commisions: fixed fee 0 is 100, and relative fee 2 is 1 % of the 8000 base, 80, giving
// 180. Fees 1 and 3 are left out, and ids keep their list positions.
TEST_F(PayScheduleTest, FinancedFeesInIncreditCommissions) {
    CalculationState state = HandMadeLoan(12);
    state.inputs.BaseValue = 8000;
    state.commissions = {
        TCommission{.Name = "Financed fixed", .AddToCreditSize = true, .AbsValue = 100},
        TCommission{.Name = "Paid", .AbsValue = 30},
        TCommission{.Name = "Financed share of price",
                    .PaymentPeriod = 4,
                    .AddToCreditSize = true,
                    .ValueType = 1,
                    .RelBaseValue = 3,
                    .RelValue = 1},
        TCommission{.Name = "Financed flag but due at the end",
                    .PaymentBind = 1,
                    .AddToCreditSize = true,
                    .AbsValue = 7}};
    const std::vector<std::string> lines = SplitLines(Schedule(state, 0));
    EXPECT_EQ(lines[1], R"(<incredit_commisions value="    180.00">)");
    EXPECT_EQ(
        lines[2],
        R"(<commission id="0" value="    100.00"/><commission id="2" value="     80.00"/></incredit_commisions>)");
}

// The payment elements in document order: "0".."n" for schedule rows, "G<count>" for a group
// total (its repayment sum over 1000.00 a row), "T" for the totals row.
std::vector<std::string> PaymentSequence(const std::string& text) {
    std::vector<std::string> sequence;
    for (const std::string& line : SplitLines(text)) {
        if (!line.starts_with("<payment ")) continue;
        // Adding 7 skips the text order=" so the substring is the bare attribute value.
        const size_t order = line.find("order=\"") + 7;
        const std::string orderText = line.substr(order, line.find('"', order) - order);
        // Only group totals carry int_total. Its repayment attribute comes before loan_repayment,
        // so the first match is the right one.
        if (line.find("int_total=") != std::string::npos) {
            const size_t at = line.find("repayment=\"") + 11;
            // stoi reads the ten-character value, skipping leading spaces and stopping at the
            // decimal point. Dividing by the 1000 each hand-made row repays gives the group's row
            // count, for example 3000 becomes G3.
            sequence.push_back("G" + std::to_string(std::stoi(line.substr(at, 10)) / 1000));
        } else if (line.find("date=\"\"") != std::string::npos) {
            sequence.push_back("T");
        } else {
            sequence.push_back(orderText.empty() ? "0" : orderText);
        }
    }
    return sequence;
}

struct GroupCase {
    const char* name;
    int payments;
    int groupPeriod;
    std::vector<std::pair<int, int>> totals;  // (after row, rows in the group)
};

std::ostream& operator<<(std::ostream& out, const GroupCase& c) {
    return out << c.name << ": " << c.payments << " payments, group " << c.groupPeriod;
}

// Lists only full groups, for example (3,3), (6,3) … (36,3) for 36 payments in groups of 3.
std::vector<std::pair<int, int>> EveryGroup(int payments, int groupPeriod) {
    std::vector<std::pair<int, int>> totals;
    for (int i = groupPeriod; i <= payments; i += groupPeriod) totals.emplace_back(i, groupPeriod);
    return totals;
}

class GroupTotalsTest : public PayScheduleTest, public testing::WithParamInterface<GroupCase> {};

// Expected tokens are "0", then each row, with a group token after the row that closes a group,
// then "T".
TEST_P(GroupTotalsTest, TotalsFollowTheRowsThatCloseAGroup) {
    const GroupCase& c = GetParam();
    std::vector<std::string> expected = {"0"};
    size_t next = 0;
    for (int i = 1; i <= c.payments; ++i) {
        expected.push_back(std::to_string(i));
        while (next < c.totals.size() && c.totals[next].first == i) {
            expected.push_back("G" + std::to_string(c.totals[next++].second));
        }
    }
    expected.push_back("T");
    EXPECT_EQ(PaymentSequence(Schedule(HandMadeLoan(c.payments), c.groupPeriod)), expected);
}

// The cases fix the rules. One group spanning every row gets no total (12 rows in groups of 12, 11
// in 12). A last partial group gets a total only with at least two rows: 14/12 and 8/3 do, 13/12
// and 7/3 do not. groupPeriod 0 writes no group totals.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTotalsTest,
    testing::Values(GroupCase{"TwelvePaymentsGroupTwelve", 12, 12, {}},
                    GroupCase{"ThirteenPaymentsGroupTwelve", 13, 12, {{12, 12}}},
                    GroupCase{"FourteenPaymentsGroupTwelve", 14, 12, {{12, 12}, {14, 2}}},
                    GroupCase{"ThirtySixPaymentsGroupThree", 36, 3, EveryGroup(36, 3)},
                    GroupCase{"ThirtySixPaymentsUngrouped", 36, 0, {}},
                    GroupCase{"ElevenPaymentsGroupTwelve", 11, 12, {}},
                    GroupCase{"SevenPaymentsGroupThree", 7, 3, {{3, 3}, {6, 3}}},
                    GroupCase{"EightPaymentsGroupThree", 8, 3, {{3, 3}, {6, 3}, {8, 2}}},
                    GroupCase{"ThirtySevenPaymentsGroupThirtySix", 37, 36, {{36, 36}}},
                    GroupCase{"FortyPaymentsGroupSix",
                              40,
                              6,
                              {{6, 6}, {12, 6}, {18, 6}, {24, 6}, {30, 6}, {36, 6}, {40, 4}}}),
    [](const testing::TestParamInfo<GroupCase>& tested) { return tested.param.name; });

TEST_F(PayScheduleTest, GroupTotalLineSumsAndLabel) {
    CalculationState state = HandMadeLoan(4);
    // The fees differ by row so that the group's commission sum, 0.1 + 0.2 + 0.3 = 0.60, shows it
    // adds rows 1 to 3 only.
    state.schedule[1].commission = 0.1;
    state.schedule[2].commission = 0.2;
    state.schedule[3].commission = 0.3;
    // The label uses month/year with this separator, from the first row's date (February 2009) to
    // the last row's (April 2009).
    display.dateSeparator = "/";
    const std::vector<std::string> lines = SplitLines(Schedule(state, 3));
    // incredit (2 lines), rows 0..3 (8 lines), then the group total.
    EXPECT_EQ(
        lines[11],
        R"(<payment order="" date="" int_total="Total from 02/2009 to 04/2009" repayment="   3000.00" loan_repayment="   3000.06" interest="      0.06" commission="      0.60" outpayments="   3000.06" loan_balance="      0.00" >)");
    EXPECT_EQ(lines[12], "</payment>") << "group totals have no fee children";
}

TEST_F(PayScheduleTest, TotalsRowHasNoOrderDateOrFees) {
    CalculationState state = HandMadeLoan(2);
    state.commissions = {TCommission{.Name = "Monthly", .PaymentPeriod = 1, .AbsValue = 5}};
    // One fee charged 5 on rows 0 and 1. The totals row sums commission to 10, and outpayments to
    // 5 + 1005.01 + 1000.02 = 2010.03, but writes no fee children.
    state.charges = {{5, 5, 0}};
    state.schedule[0].commission = state.schedule[0].outpayments = 5;
    state.schedule[1].commission = 5;
    state.schedule[1].outpayments = 1005.01;
    const std::vector<std::string> lines = SplitLines(Schedule(state, 0));
    EXPECT_EQ(
        lines[9],
        R"(<payment order="" date="" repayment="   2000.00" loan_repayment="   2000.03" interest="      0.03" commission="     10.00" outpayments="   2010.03" loan_balance="      0.00" >)");
    EXPECT_EQ(lines[10], "</payment>");
    EXPECT_EQ(lines[11], "</pay_schedule>");
}

// With charges left empty, no fee gets a child on any row, even though the fee is periodic.
TEST_F(PayScheduleTest, MissingChargeTablesWriteNoFeeChildren) {
    CalculationState state = HandMadeLoan(2);
    state.commissions = {TCommission{.Name = "Monthly", .PaymentPeriod = 1, .AbsValue = 5}};
    EXPECT_EQ(CountOf(Schedule(state, 0), "<commission "), 0u);
}

TEST_F(PayScheduleTest, SeparatorsOutsideTheCharacterSetBecomeReferences) {
    CalculationState state = HandMadeLoan(1);
    display = {"\xD9\xAB", "\xE2\x80\xA4", "dd/mm/yyyy"};  // U+066B and U+2024
    // Both separators lie outside windows-1252, so they are written as numeric references in the
    // date and in the balance alike.
    buffer.Reset("windows-1252");
    WritePaySchedule(buffer, state, context, display, 0);
    const std::vector<std::string> lines = SplitLines(buffer.Bytes());
    EXPECT_EQ(
        lines[3],
        R"~(<payment order="" date="15&#8228;01&#8228;2009" repayment="" loan_repayment="" interest="" commission="" outpayments="" loan_balance="   1000&#1643;00" >)~");
}

TEST_F(PayScheduleTest, ManyFeesOnOneRowKeepTheirOrder) {
    CalculationState state = HandMadeLoan(1);
    std::string expected;
    for (int j = 0; j < 40; ++j) {
        state.commissions.push_back(TCommission{.Name = "Fee", .AbsValue = 1000.0 + j});
        state.charges.push_back({0, 1000.0 + j});
        expected += "<commission id=\"" + std::to_string(j) + "\" value=\"   " +
                    std::to_string(1000 + j) + ".00\"/>";
    }
    const std::vector<std::string> lines = SplitLines(Schedule(state, 0));
    EXPECT_EQ(lines[6], expected + "</payment>");
}

}  // namespace
}  // namespace vantrel
