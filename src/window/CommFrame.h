#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "localization/TrStrings.h"
#include "session/CommissionForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantrel {

class SpinButton;

// The details of one fee: name, period, due time, flags and the fixed or percentage value.
// It shows a fee, applies the dependency rules between its controls as they change and reads
// the controls back into a fee, pointing the focus at the first invalid entry.
class TCommFrame : public QWidget {
    Q_OBJECT
  public:
    TCommFrame(QWidget* parent, const TrStrings& strings, QString decimalSeparator);

    void ResetFrame();
    void ShowInFrame(const TCommission& fee);
    // Reads the controls into `fee`; on failure focuses the control concerned (selecting an
    // edit's text), leaves `fee` as it was and answers the error.
    std::optional<CommFrameError> ReadFrame(TCommission& fee);
    // Disables every control and label, or enables them and applies the dependency rules.
    void EnableFrame(bool enable);
    // Names the fields and their arrows for screen readers after their captions.
    void NameControls();
    void SetMoneyLabels(const QString& absValue, const QString& relMinValue,
                        const QString& relMaxValue);

    // What the controls show, as typed.
    CommFrameState State() const;

  signals:
    // The user changed the fee's name text (typed or picked); not sent while a fee is shown.
    void nameEdited();

  protected:
    // edKeyDown: arrow and page keys in the four number edits step their numbers.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildLayout();
    void ApplyRules();
    void ShowState(const CommFrameState& state, const CommFrameEnabling& enabling);
    void Step(CommField field, bool up);
    void FocusField(CommField field);

    const TrStrings* strings_;
    std::string decimalSeparator_;

    QLabel* lbName_;
    QComboBox* cbName_;
    QLabel* lbPaymentPeriod_;
    QComboBox* cbPaymentPeriod_;
    QLabel* lbPaymentBind_;
    QComboBox* cbPaymentBind_;
    QCheckBox* ckShortLastPeriod_;
    QCheckBox* ckAddToCreditSize_;
    QRadioButton* rbAbsValue_;
    QLabel* lbAbsValue_;
    QLineEdit* edAbsValue_;
    SpinButton* udAbsValue_;
    QRadioButton* rbRelValue_;
    QLabel* lbRelBaseValue_;
    QComboBox* cbRelBaseValue_;
    QLabel* lbRelValue_;
    QLineEdit* edRelValue_;
    SpinButton* udRelValue_;
    QLabel* lbRelMinValue_;
    QLineEdit* edRelMinValue_;
    SpinButton* udRelMinValue_;
    QLabel* lbRelMaxValue_;
    QLineEdit* edRelMaxValue_;
    SpinButton* udRelMaxValue_;
};

}  // namespace vantrel
