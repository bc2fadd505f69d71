#pragma once

#include <QGroupBox>
#include <QList>
#include <QSet>
#include <QSignalBlocker>
#include <QStringList>
#include <vector>

#include "window/InputFieldBinding.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QToolButton;

namespace vantrel {

class DateField;

// The loan's inputs (group box gbParameters): currency, the four number fields with their
// spins, captions and mode buttons, the repayment type, the start date and the fee button.
// It shows and reads the session's texts; what the inputs do is the window's business, told
// by the signals.
class InputsPanel : public QGroupBox {
    Q_OBJECT

  public:
    // `display` is the user's regional format, in which the start date shows.
    explicit InputsPanel(const DocumentFormatSettings& display, QWidget* parent = nullptr);

    const InputFieldTable& fields() const { return fields_; }

    // Copies the typed texts and the selections into the session's form.
    void Pull(LoanForm& form) const;
    // Shows the form's texts, selections, captions and entry modes; no signal is emitted. The
    // captions composed by the session get mnemonics that are not among `takenMnemonics`.
    void Push(const LoanForm& form, const QSet<QChar>& takenMnemonics);
    // The captions whose texts the session composes, which Push gives their mnemonics.
    QList<const QWidget*> ComposedCaptions() const;
    // Names every control for screen readers after its caption in the interface language; the
    // arrows get `increase` and `decrease` with the field's caption for "%1".
    void NameControls(const QString& increase, const QString& decrease);
    // Moves the focus to the field the session refused; false when no widget shows it.
    bool FocusField(InputField field);
    // Selects the first currency of the list without a signal.
    void SelectFirstCurrency();
    // Holds back the signals of every input while a translation table rewrites their texts.
    std::vector<QSignalBlocker> BlockInputSignals();
    // The typed texts and the selections as they stand, to tell later whether any changed.
    QStringList Snapshot() const;

    QPushButton* commissionButton() const { return btSetCommission_; }
    // Beside the rate: opens the rate changes.
    QToolButton* rateChangesButton() const { return btRateChanges_; }
    // The window's default button: Enter anywhere presses it.
    QPushButton* updateButton() const { return btUpdate_; }

  signals:
    // The user left a number field for another one of the window.
    void fieldLeft();
    void spinClicked(InputField field, bool up);
    void currencyChanged();
    void repaymentTypeChanged(int index);
    void openDateChanged();
    // The user typed into a number field, or into the start date; the text is read later.
    void fieldEdited(InputField field);
    void openDateEdited();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildRows(const DocumentFormatSettings& display);
    void AddRateChangesButton(QHBoxLayout* rateLine);
    const InputFieldBinding* BindingOfEdit(const QObject* edit) const;

    InputFieldTable fields_;
    QComboBox* cbCurrencyName_ = nullptr;
    QComboBox* cbCurrency_ = nullptr;  // the currency codes, parallel to cbCurrencyName
    QComboBox* cbLoanDisbursementMode_ = nullptr;
    DateField* dtpOpenDate_ = nullptr;
    QPushButton* btSetCommission_ = nullptr;
    QToolButton* btRateChanges_ = nullptr;
    QPushButton* btUpdate_ = nullptr;
};

}  // namespace vantrel
