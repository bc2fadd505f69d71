/*
 * Exercises the commission fee form's logic as plain state, with no window. A CommFrameState holds
 * the frame's texts, check boxes and list indexes; ReadCommFrame turns it into a TCommission, or
 * returns an error naming a field and a TrStrings message. ShowCommissionInFrame writes a fee back
 * into the texts, and ApplyCommFrameRules and StepCommField change the state the way the controls
 * would. CommissionEditList keeps the ordered fees with a single selection. Several tests show a
 * fee and read it again, so both directions must round and format alike, and each failure or
 * acceptance case starts from PercentFrame and changes only what it tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/Rounding.h"
#include "session/CommissionForm.h"

namespace vantrel::testing {
namespace {

// A valid percentage fee frame: 1.5 % of the loan amount, monthly, minimum 100.
CommFrameState PercentFrame() {
    // Bind index 1 reads as PaymentBind 1 and base index 1 reads as RelBaseValue 1; the percentage
    // test below checks both.
    CommFrameState state;
    state.nameText = "Insurance";
    state.paymentPeriodIndex = 1;
    state.paymentBindIndex = 1;
    state.absValueChecked = false;
    state.relValueChecked = true;
    state.relBaseValueIndex = 1;
    state.relValueText = "1.5";
    // The minimum is 100 and the maximum text is left empty, so the failure and acceptance cases
    // test the limits against this 100 by setting only the maximum.
    state.relMinValueText = "100";
    return state;
}

// A fixed amount with every other field at CommFrameState's defaults, which the test below expects
// to read as PaymentPeriod 1 and ValueType 0; 250.555 has a third decimal so that rounding shows.
CommFrameState FixedFrame() {
    CommFrameState state;
    state.nameText = "Review";
    state.absValueText = "250.555";
    return state;
}

TEST(CommissionFormTest, ReadsAFixedFeeRoundingTheAmount) {
    TCommission fee;
    fee.RelValue = 7;  // fields of the other value kind are left alone
    // ReadCommFrame returns an empty value on success and an error carrying focus and message on
    // failure, so ASSERT_FALSE means the read worked.
    ASSERT_FALSE(ReadCommFrame(FixedFrame(), TrStrings(), ".", fee));
    EXPECT_EQ(fee.Name, "Review");
    EXPECT_EQ(fee.PaymentPeriod, 1);
    EXPECT_EQ(fee.ValueType, 0);
    EXPECT_DOUBLE_EQ(fee.AbsValue, 250.56);
    EXPECT_EQ(fee.RelValue, 7);
}

TEST(CommissionFormTest, ReadsAPercentageFeeRoundingThePercent) {
    TCommission fee;
    CommFrameState state = PercentFrame();
    // With "," as the decimal separator, 1,2561 reads as 1.2561 and rounds to 1.26; the spaces
    // around 200,004 are ignored, and it rounds to 200.
    state.relValueText = "1,2561";
    state.relMaxValueText = " 200,004 ";
    ASSERT_FALSE(ReadCommFrame(state, TrStrings(), ",", fee));
    EXPECT_EQ(fee.ValueType, 1);
    EXPECT_EQ(fee.RelBaseValue, 1);
    EXPECT_DOUBLE_EQ(fee.RelValue, 1.26);
    EXPECT_DOUBLE_EQ(fee.RelMinValue, 100);
    EXPECT_DOUBLE_EQ(fee.RelMaxValue, 200);
    EXPECT_EQ(fee.PaymentBind, 1);
}

// What is charged is what the frame shows again and a file keeps: at most two decimals, so a
// second reading of the shown text gives the same fee.
TEST(CommissionFormTest, PercentageWithMoreDecimalsIsChargedAsShown) {
    // These are texts with three or four decimals and one with none. Each is read, checked to need
    // no further rounding, shown in a fresh frame and then read again from that shown text.
    for (const char* typed : {"0.125", "0.3333", "12.999", "7"}) {
        CommFrameState state = PercentFrame();
        state.relValueText = typed;
        TCommission fee;
        ASSERT_FALSE(ReadCommFrame(state, TrStrings(), ".", fee)) << typed;
        // Rounding to two decimals must not change the value read, so no hidden third decimal is
        // charged.
        EXPECT_EQ(fee.RelValue, RoundToDigits(fee.RelValue, 2)) << typed;
        CommFrameState shown;
        ShowCommissionInFrame(shown, fee, ".");
        TCommission again = fee;
        ASSERT_FALSE(ReadCommFrame(shown, TrStrings(), ".", again)) << typed;
        EXPECT_EQ(again.RelValue, fee.RelValue) << typed << " shown as " << shown.relValueText;
    }
}

// One refused edit: a name for the output, the change made to PercentFrame, the field the error
// must focus (nullopt when no single edit is blamed), and a pointer to the TrStrings member
// holding the expected message.
struct ReadFailureCase {
    const char* name;
    std::function<void(CommFrameState&)> change;
    std::optional<CommField> focus;
    // A member pointer lets each case name its message before any TrStrings exists; the test
    // dereferences it on the same instance it passes to ReadCommFrame.
    std::string TrStrings::*message;
};

// Lets gtest print a failing parameter by its name.
std::ostream& operator<<(std::ostream& out, const ReadFailureCase& c) {
    return out << c.name;
}

class CommReadFailureTest : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(CommReadFailureTest, NamesTheFieldAndTheMessageAndKeepsTheFee) {
    const ReadFailureCase& c = GetParam();
    CommFrameState state = PercentFrame();
    c.change(state);
    const TrStrings strings;
    TCommission fee;
    // A known name makes any partial write visible: after a refused read, the fee must still equal
    // a default TCommission carrying only this name.
    fee.Name = "before";
    const auto error = ReadCommFrame(state, strings, ".", fee);
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->focus, c.focus) << c.name;
    EXPECT_EQ(error->message, strings.*c.message) << c.name;
    EXPECT_EQ(fee, TCommission{.Name = "before"}) << c.name;
}

// Each case is one edit from PercentFrame. BothKinds and NoBase report no focus, and
// MinimumAboveMaximum focuses the minimum although it was the maximum that changed.
INSTANTIATE_TEST_SUITE_P(
    CommissionForm, CommReadFailureTest,
    ::testing::Values(ReadFailureCase{"EmptyName", [](auto& s) { s.nameText.clear(); },
                                      CommField::Name, &TrStrings::TrStrCommissionError1},
                      // The name is checked before everything else.
                      ReadFailureCase{"EmptyNameAndBadPercent",
                                      [](auto& s) {
                                          s.nameText.clear();
                                          s.relValueText = "x";
                                      },
                                      CommField::Name, &TrStrings::TrStrCommissionError1},
                      ReadFailureCase{"NoPeriod", [](auto& s) { s.paymentPeriodIndex = -1; },
                                      CommField::PaymentPeriod, &TrStrings::TrStrCommissionError2},
                      ReadFailureCase{"NoBind", [](auto& s) { s.paymentBindIndex = 2; },
                                      CommField::PaymentBind, &TrStrings::TrStrCommissionError3},
                      ReadFailureCase{"BothKinds", [](auto& s) { s.absValueChecked = true; },
                                      std::nullopt, &TrStrings::TrStrCommissionError4},
                      ReadFailureCase{"NegativeAmount",
                                      [](auto& s) {
                                          // Switching to the fixed kind makes the amount edit the
                                          // one that is read.
                                          s.absValueChecked = true;
                                          s.relValueChecked = false;
                                          s.absValueText = "-5";
                                      },
                                      CommField::AbsValue, &TrStrings::TrStrCommissionError5},
                      ReadFailureCase{"AmountTooLargeToRound",
                                      [](auto& s) {
                                          s.absValueChecked = true;
                                          s.relValueChecked = false;
                                          // 1e307 parses and is not negative, yet it is refused
                                          // with the same focus and message as a negative amount.
                                          s.absValueText = "1e307";
                                      },
                                      CommField::AbsValue, &TrStrings::TrStrCommissionError5},
                      ReadFailureCase{"NoBase", [](auto& s) { s.relBaseValueIndex = -1; },
                                      std::nullopt, &TrStrings::TrStrCommissionError6},
                      ReadFailureCase{"EmptyPercent", [](auto& s) { s.relValueText = ""; },
                                      CommField::RelValue, &TrStrings::TrStrCommissionError7},
                      ReadFailureCase{"NegativePercent", [](auto& s) { s.relValueText = "-0.1"; },
                                      CommField::RelValue, &TrStrings::TrStrCommissionError7},
                      ReadFailureCase{"WrongSeparator", [](auto& s) { s.relValueText = "1,5"; },
                                      CommField::RelValue, &TrStrings::TrStrCommissionError7},
                      ReadFailureCase{"BadMinimum", [](auto& s) { s.relMinValueText = "abc"; },
                                      CommField::RelMinValue, &TrStrings::TrStrCommissionError8},
                      ReadFailureCase{"NegativeMaximum", [](auto& s) { s.relMaxValueText = "-1"; },
                                      CommField::RelMaxValue, &TrStrings::TrStrCommissionError9},
                      ReadFailureCase{"MinimumAboveMaximum",
                                      [](auto& s) { s.relMaxValueText = "50"; },
                                      CommField::RelMinValue, &TrStrings::TrStrCommissionError10}),
    [](const auto& tested) { return std::string(tested.param.name); });

// An edit from PercentFrame that ReadCommFrame must accept.
struct AcceptedCase {
    const char* name;
    std::function<void(CommFrameState&)> change;
};

std::ostream& operator<<(std::ostream& out, const AcceptedCase& c) {
    return out << c.name;
}

class CommReadAcceptsTest : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(CommReadAcceptsTest, ReadsWithoutError) {
    CommFrameState state = PercentFrame();
    GetParam().change(state);
    TCommission fee;
    EXPECT_FALSE(ReadCommFrame(state, TrStrings(), ".", fee)) << GetParam().name;
}

// Boundaries that must pass: zero amounts and percents, and a maximum of zero or empty beside the
// minimum of 100, since neither is compared with it the way 50 is in MinimumAboveMaximum. Also
// limits equal at 100, and junk in the amount edit, which is not read while the percentage kind is
// checked.
INSTANTIATE_TEST_SUITE_P(
    CommissionForm, CommReadAcceptsTest,
    ::testing::Values(
        AcceptedCase{"ZeroAmount",
                     [](auto& s) {
                         s.absValueChecked = true;
                         s.relValueChecked = false;
                         s.absValueText = "0";
                     }},
        AcceptedCase{"ZeroPercent", [](auto& s) { s.relValueText = "0"; }},
        AcceptedCase{"ZeroMaximumWithMinimum", [](auto& s) { s.relMaxValueText = "0"; }},
        AcceptedCase{"EmptyMaximumWithMinimum", [](auto& s) { s.relMaxValueText = ""; }},
        AcceptedCase{"EqualLimits", [](auto& s) { s.relMaxValueText = "100"; }},
        AcceptedCase{"BadAmountOfTheOtherKind", [](auto& s) { s.absValueText = "junk"; }}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Limits are compared after rounding to two decimals: 100.004 and 100.001 both become 100, so the
// minimum is not above the maximum and the read succeeds, though 100.004 exceeds 100.001 as typed.
TEST(CommissionFormTest, MinimumAndMaximumAreRoundedBeforeTheyAreCompared) {
    CommFrameState state = PercentFrame();
    state.relMinValueText = "100.004";
    state.relMaxValueText = "100.001";
    TCommission fee;
    EXPECT_FALSE(ReadCommFrame(state, TrStrings(), ".", fee));
    EXPECT_DOUBLE_EQ(fee.RelMinValue, 100);
}

TEST(CommissionFormTest, RulesFollowPeriodBindAndValueKind) {
    CommFrameState state = FixedFrame();
    state.paymentPeriodIndex = 2;
    state.shortLastPeriod = true;
    state.addToCreditSize = true;
    // ApplyCommFrameRules returns which controls are enabled and also changes the state to fit, so
    // each step checks both; a fixed quarterly fee keeps its short-last-period box.
    EXPECT_EQ(ApplyCommFrameRules(state), (CommFrameEnabling{true, true, true, false, false}));
    EXPECT_TRUE(state.shortLastPeriod);

    // Quarterly to monthly clears the short-last-period box.
    state.paymentPeriodIndex = 1;
    EXPECT_FALSE(ApplyCommFrameRules(state).shortLastPeriod);
    EXPECT_FALSE(state.shortLastPeriod);

    // A financed percentage fee is locked to the purchase price.
    state.absValueChecked = false;
    state.relValueChecked = true;
    state.relBaseValueIndex = 1;
    EXPECT_EQ(ApplyCommFrameRules(state), (CommFrameEnabling{false, true, false, true, false}));
    // The rules themselves moved the base index from 1 to 3.
    EXPECT_EQ(state.relBaseValueIndex, 3);

    // Due before the end of the period: the fee cannot be financed, and the base is free again.
    state.paymentBindIndex = 1;
    EXPECT_EQ(ApplyCommFrameRules(state), (CommFrameEnabling{false, false, false, true, true}));
    // Financing was switched off in the state, not only disabled.
    EXPECT_FALSE(state.addToCreditSize);
}

TEST(CommissionFormTest, ShowingAFeeKeepsTheOtherKindsTexts) {
    // ResetCommFrame starts a new frame with the given name, period index 0 and empty limit texts.
    CommFrameState state = ResetCommFrame("First");
    EXPECT_EQ(state.nameText, "First");
    EXPECT_EQ(state.paymentPeriodIndex, 0);
    EXPECT_EQ(state.relMinValueText, "");

    TCommission percent{.Name = "P",
                        .PaymentPeriod = 4,
                        .PaymentBind = 0,
                        .ShortLastPeriod = true,
                        .AddToCreditSize = false,
                        .ValueType = 1,
                        .AbsValue = 99,
                        .RelBaseValue = 2,
                        .RelValue = 0.5,
                        .RelMinValue = 100.5,
                        .RelMaxValue = 0};
    // This is set before showing, because a percentage fee must leave this text alone even though
    // the fee's AbsValue is 99.
    state.absValueText = "12";
    ShowCommissionInFrame(state, percent, ",");
    EXPECT_TRUE(state.relValueChecked);
    EXPECT_FALSE(state.absValueChecked);
    EXPECT_EQ(state.absValueText, "12");
    EXPECT_EQ(state.relValueText, "0,5");
    EXPECT_EQ(state.relMinValueText, "100,5");
    // A maximum of 0 shows as an empty edit, and the round trip at the end reads that back as 0.
    EXPECT_EQ(state.relMaxValueText, "");
    EXPECT_TRUE(state.shortLastPeriod);

    // PaymentPeriod 9 and PaymentBind 5 have no list entry, so both indexes show as -1; the limit
    // texts left by the percentage fee stay.
    TCommission fixed{.Name = "F", .PaymentPeriod = 9, .PaymentBind = 5, .AbsValue = 1234.5};
    const auto enabling = ShowCommissionInFrame(state, fixed, ",");
    EXPECT_EQ(state.paymentPeriodIndex, -1);
    EXPECT_EQ(state.paymentBindIndex, -1);
    EXPECT_EQ(state.absValueText, "1234,5");
    EXPECT_EQ(state.relMinValueText, "100,5");
    // With this fixed fee, the rules leave financing disabled and clear the short-last-period box
    // the percentage fee had set.
    EXPECT_FALSE(enabling.addToCreditSize);
    EXPECT_FALSE(state.shortLastPeriod);

    // Shown and read back, a fee is unchanged.
    TCommission back;
    ShowCommissionInFrame(state, percent, ",");
    ASSERT_FALSE(ReadCommFrame(state, TrStrings(), ",", back));
    TCommission expected = percent;
    // Reading a percentage fee leaves back.AbsValue as it was, so the expected fee takes it from
    // back instead of the 99 the frame never showed.
    expected.AbsValue = back.AbsValue;
    EXPECT_EQ(back, expected);
}

struct StepCase {
    const char* name;
    CommField field;
    bool up;
    const char* minText;  // before
    const char* maxText;
    const char* otherText;  // edit text of AbsValue or RelValue
    const char* minAfter;
    const char* maxAfter;
    const char* otherAfter;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) {
    return out << c.name;
}

class CommStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(CommStepTest, ChangesTheEditsAsExpected) {
    const StepCase& c = GetParam();
    CommFrameState state;
    state.relMinValueText = c.minText;
    state.relMaxValueText = c.maxText;
    // Both edits get the same text; only the one matching the stepped field is checked afterwards.
    state.absValueText = c.otherText;
    state.relValueText = c.otherText;
    StepCommField(state, c.field, c.up, ".");
    EXPECT_EQ(state.relMinValueText, c.minAfter) << c.name;
    EXPECT_EQ(state.relMaxValueText, c.maxAfter) << c.name;
    const std::string& other =
        c.field == CommField::RelValue ? state.relValueText : state.absValueText;
    EXPECT_EQ(other, c.otherAfter) << c.name;
}

// An amount steps by 1 and keeps its fraction, 2.5 to 3.5, while a percentage steps by a tenth,
// 0.2 to 0.3; empty or unreadable text steps up from 0 to 1. A step down that would leave less
// than a tenth gives 0, so 1.05 down is 0, not 0.05. A minimum stepped down to 0 empties its edit.
// The limits push each other: minimum 50 up makes both 51, and maximum 50 down makes both 49. An
// empty maximum steps up from the minimum, 100 to 101.
INSTANTIATE_TEST_SUITE_P(
    CommissionForm, CommStepTest,
    ::testing::Values(
        StepCase{"AbsUpFromEmpty", CommField::AbsValue, true, "", "", "", "", "", "1"},
        StepCase{"AbsUpFromJunk", CommField::AbsValue, true, "", "", "x", "", "", "1"},
        StepCase{"AbsDownBelowTenthIsZero", CommField::AbsValue, false, "", "", "1.05", "", "",
                 "0"},
        StepCase{"AbsUpKeepsFraction", CommField::AbsValue, true, "", "", "2.5", "", "", "3.5"},
        StepCase{"RelDownFromSmallIsZero", CommField::RelValue, false, "", "", "0.05", "", "", "0"},
        StepCase{"RelUpAddsATenth", CommField::RelValue, true, "", "", "0.2", "", "", "0.3"},
        StepCase{"MinUpFromEmpty", CommField::RelMinValue, true, "", "", "0", "1", "", "0"},
        StepCase{"MinDownToZeroEmpties", CommField::RelMinValue, false, "1", "", "0", "", "", "0"},
        StepCase{"MinUpRaisesMaximum", CommField::RelMinValue, true, "50", "50", "0", "51", "51",
                 "0"},
        StepCase{"MaxDownLowersMinimum", CommField::RelMaxValue, false, "50", "50", "0", "49", "49",
                 "0"},
        StepCase{"MaxUpFromEmptyStartsAtMinimum", CommField::RelMaxValue, true, "100", "", "0",
                 "100", "101", "0"},
        StepCase{"MaxDownFromEmptyWithoutMinimum", CommField::RelMaxValue, false, "", "", "0", "",
                 "", "0"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(CommissionFormTest, NewFeesAreNumberedMonthlyFixedFeesOfZero) {
    TrStrings strings;
    // Default TrStrings name fees with its Russian word, and the number is the index plus one.
    EXPECT_EQ(NewCommission(strings, 0).Name, "Комиссия 1");
    strings.TrStrCommission = "Commission fee";
    const TCommission fee = NewCommission(strings, 1);
    // Index 1 gives number 2; apart from the name, the new fee is a default TCommission with
    // PaymentPeriod 1.
    EXPECT_EQ(fee, (TCommission{.Name = "Commission fee 2", .PaymentPeriod = 1}));
    // Zero is a valid amount: the new fee reads back unchanged.
    CommFrameState state;
    ShowCommissionInFrame(state, fee, ".");
    TCommission back;
    EXPECT_FALSE(ReadCommFrame(state, strings, ".", back));
    EXPECT_EQ(back, fee);
    EXPECT_EQ(BuiltInCommissionNames().size(), 12u);
}

// The label's own trailing colon is dropped, the currency text goes after it, and one colon ends
// the result; an empty currency adds nothing.
TEST(CommissionFormTest, MoneyLabelsCarryTheCurrencyBeforeOneColon) {
    EXPECT_EQ(CommissionMoneyLabel("Величина комиссии", " (RUB)"), "Величина комиссии (RUB):");
    EXPECT_EQ(CommissionMoneyLabel("Величина комиссии", ""), "Величина комиссии:");
    EXPECT_EQ(CommissionMoneyLabel("Size of Commission fee:", " (USD)"),
              "Size of Commission fee (USD):");
    EXPECT_EQ(CommissionMoneyLabel("Minimum amount:", ""), "Minimum amount:");
}

std::vector<std::string> Names(const CommissionEditList& list) {
    std::vector<std::string> names;
    for (const auto& fee : list.fees()) names.push_back(fee.Name);
    return names;
}

TEST(CommissionFormTest, ListOperationsKeepTheSelectionRules) {
    CommissionEditList list;
    EXPECT_EQ(list.Buttons(), CommEditButtons{});
    for (const char* name : {"A", "B", "C"}) list.Append(TCommission{.Name = name});
    // Appending does not select, so selected() stays -1.
    EXPECT_EQ(list.selected(), -1);
    EXPECT_EQ(list.Buttons(), (CommEditButtons{true, false, false, false, false}));

    list.Select(0);
    EXPECT_EQ(list.Buttons(), (CommEditButtons{true, true, true, false, true}));
    // The first row cannot move up; moving it down swaps it with the next row, and the selection
    // follows it to index 1.
    EXPECT_FALSE(list.MoveSelectedUp());
    EXPECT_TRUE(list.MoveSelectedDown());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(list.selected(), 1);
    EXPECT_TRUE(list.MoveSelectedDown());
    EXPECT_EQ(list.Buttons(), (CommEditButtons{true, true, true, true, false}));
    // At the last row, moving down fails.
    EXPECT_FALSE(list.MoveSelectedDown());

    // Deleting the last row selects the new last row; deleting another keeps the position.
    EXPECT_TRUE(list.DeleteSelected());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(list.selected(), 1);
    list.Select(0);
    EXPECT_TRUE(list.DeleteSelected());
    EXPECT_EQ(list.selected(), 0);
    EXPECT_TRUE(list.DeleteSelected());
    // Deleting the only row leaves no selection, and a delete with nothing selected returns false.
    EXPECT_EQ(list.selected(), -1);
    EXPECT_FALSE(list.DeleteSelected());
    EXPECT_EQ(list.Buttons(), CommEditButtons{});
}

TEST(CommissionFormTest, NoFeeIsAddedBeyondTheLimit) {
    CommissionEditList list;
    // Starting at 1 fills kMaxFees - 1 places, one short of the limit, so adding stays enabled;
    // the next Append reaches the limit, and deleting a row frees it.
    for (size_t i = 1; i < kMaxFees; ++i) list.Append(TCommission{});
    EXPECT_TRUE(list.Buttons().add);
    list.Append(TCommission{});
    EXPECT_FALSE(list.Buttons().add);
    list.Select(0);
    EXPECT_TRUE(list.DeleteSelected());
    EXPECT_TRUE(list.Buttons().add);
}

}  // namespace
}  // namespace vantrel::testing
