#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/TrStrings.h"
#include "model/Commission.h"

namespace vantrel {

// The input controls of the fee frame that a failed check can point at.
enum class CommField {
    Name,
    PaymentPeriod,
    PaymentBind,
    AbsValue,
    RelBaseValue,
    RelValue,
    RelMinValue,
    RelMaxValue
};

// What the fee frame shows, as typed: texts of the name and the four number edits, the chosen
// list positions (-1 when nothing is chosen), the check boxes and the two radio buttons.
struct CommFrameState {
    std::string nameText;
    int paymentPeriodIndex = 1;
    int paymentBindIndex = 0;
    bool shortLastPeriod = false;
    bool addToCreditSize = false;
    bool absValueChecked = true;
    bool relValueChecked = false;
    std::string absValueText = "0";
    int relBaseValueIndex = 0;
    std::string relValueText = "0";
    std::string relMinValueText;  // empty: no minimum
    std::string relMaxValueText;  // empty: no maximum

    bool operator==(const CommFrameState&) const = default;
};

// Which controls of an enabled frame accept input after the dependency rules.
struct CommFrameEnabling {
    bool shortLastPeriod = false;
    bool addToCreditSize = false;
    bool absValue = false;      // label, edit and up/down of the fixed amount
    bool relValue = false;      // labels, edits and up/downs of the percentage fee
    bool relBaseValue = false;  // the base list alone: locked to the price for a financed fee

    bool operator==(const CommFrameEnabling&) const = default;
};

// A fee the frame cannot be read into. `focus` is the control to focus (none for a broken value
// kind or base); an edit named here also gets its whole text selected.
struct CommFrameError {
    std::optional<CommField> focus;
    std::string message;  // ready to show; line breaks as CR LF
};

// The twelve fee names offered by the name list, built-in (Russian) texts.
const std::vector<std::string>& BuiltInCommissionNames();

// The frame of no fee: the first offered name, a one-time fee at the start of the period, no
// flags, a fixed amount of 0, the loan amount as base, 0 % and no limits.
CommFrameState ResetCommFrame(std::string_view firstOfferedName);

// Shows `fee` in `state`: common fields always, then the fields of the fee's own value kind;
// the edits of the other kind keep their texts. A list code outside its list selects nothing.
// Applies the dependency rules and answers the enabling of the controls.
CommFrameEnabling ShowCommissionInFrame(CommFrameState& state, const TCommission& fee,
                                        std::string_view decimalSeparator);

// The three dependency rules: the short-last-period box only for quarterly and longer periods,
// the add-to-loan box only for a fee due at the start of its period, the controls of the chosen
// value kind only, and a financed percentage fee always based on the purchase price. Clears
// and forces the state as they require and answers the enabling of the controls.
CommFrameEnabling ApplyCommFrameRules(CommFrameState& state);

// Reads the frame into `fee` field by field in a fixed order; the first invalid field gives
// the error and leaves `fee` unchanged. Only the fields of the chosen value kind are read; the
// others keep the values of `fee`.
std::optional<CommFrameError> ReadCommFrame(const CommFrameState& state, const TrStrings& strings,
                                            std::string_view decimalSeparator, TCommission& fee);

// One step of an up/down control (or its edit's arrow keys) on one of the four number edits:
// AbsValue, RelValue, RelMinValue or RelMaxValue. Limits and the minimum/maximum pairing are
// kept; another field gives no change.
void StepCommField(CommFrameState& state, CommField field, bool up,
                   std::string_view decimalSeparator);

// The caption of a money field of the frame: the caption, the currency suffix (a blank and
// the code in parentheses, or empty) and a colon. A caption that already ends in a colon
// loses it, so that the suffix does not follow a colon of its own.
std::string CommissionMoneyLabel(std::string_view caption, std::string_view currencySuffix);

// A newly added fee: named TrStrCommission, a blank and its position counted from 1, a monthly
// fixed fee of 0 due at the start of the period.
TCommission NewCommission(const TrStrings& strings, int rowsBefore);

// Which buttons of the fee dialog work and whether the frame takes input.
struct CommEditButtons {
    bool list = false;
    bool frame = false;
    bool del = false;
    bool up = false;
    bool down = false;
    bool add = true;  // the list holds fewer than kMaxFees

    bool operator==(const CommEditButtons&) const = default;
};

// The fee dialog's own copies of the fees, one per list row, and the selected row.
class CommissionEditList {
  public:
    int Count() const { return static_cast<int>(fees_.size()); }
    const TCommission& At(int row) const { return fees_.at(row); }
    const std::vector<TCommission>& fees() const { return fees_; }
    int selected() const { return selected_; }

    void Clear();
    // Appends an unselected row and answers its position.
    int Append(const TCommission& fee);
    void Store(int row, const TCommission& fee);
    // Selects a row; -1 or a position outside the list selects nothing.
    void Select(int row);
    // Removes the selected row; the row now at its position is selected, or the new last row
    // when it was the last, or nothing when the list is empty. Answers false without a selection.
    bool DeleteSelected();
    // Moves the selected row one place; it stays selected. False when it cannot move.
    bool MoveSelectedUp();
    bool MoveSelectedDown();

    CommEditButtons Buttons() const;

  private:
    std::vector<TCommission> fees_;
    int selected_ = -1;
};

}  // namespace vantrel
