#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>

#include "session/LoanSession.h"
#include "window/InputGate.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrel {

// The "Rate changes" dialog beside the loan's rate: the list of new rates with their dates
// (and, for an annuity, whether the payment or the term stays), an editor for one entry and
// add / change / remove. It edits a copy of the session's list, each edit checked by the
// session against the loan as read when the dialog opened; a refused entry gets its field
// focused and the error box, and the copy stays as it was. OK hands the copy to the loan
// through the window's input gate, which recalculates and shows every view anew; Cancel and
// Escape leave the loan untouched. Enter in the editor adds the entry, as on the early
// repayment tab.
//
// A dialog rather than a section of the early repayment tab: a new rate is a term of the loan
// as the rate is, and the result beside the rate field shows what it does, while the early
// repayment tab compares the loan with money paid on top of it.
class RateChangesDialog : public QDialog {
    Q_OBJECT

  public:
    RateChangesDialog(LoanSession& session, InputGate& gate, QWidget* parent);

    // Reads the loan's fields through the gate and, when they read, shows the session's list
    // and opens the dialog (window-modal). False when a field was refused.
    bool Start();
    // The list as edited so far.
    const RateChangeList& editedList() const { return edited_; }

  private:
    void BuildControls();
    RateChangeFormState FormState() const;
    void ShowForm(const RateChangeFormState& form);
    void RefreshList();
    void UpdateEnabling();
    void SelectionChanged();
    int SelectedEntry() const;
    // Tries `edit` on the copy; a refusal is shown with its field focused, the copy unchanged.
    bool Edit(const std::function<RateChangeList()>& edit);
    void SelectEntryOn(Date date);
    void ReportProblem(const RateChangeError& error);
    void AddClicked();
    void ApplyClicked();
    void RemoveClicked();
    void OkClicked();
    // The controls' names for screen readers: their captions in the current language.
    void NameForScreenReaders();

    LoanSession& session_;
    InputGate& gate_;
    RateChangeList edited_;

    QLabel* lbRateChanges_ = nullptr;
    QListWidget* lwRateChanges_ = nullptr;
    QLabel* lbRateChangeDate_ = nullptr;
    QLineEdit* edRateChangeDate_ = nullptr;
    QLabel* lbRateChangeRate_ = nullptr;
    QLineEdit* edRateChangeRate_ = nullptr;
    QLabel* lbRateChangeAim_ = nullptr;
    QRadioButton* rbRateKeepPayment_ = nullptr;
    QRadioButton* rbRateKeepTerm_ = nullptr;
    QLabel* lbRateAimNote_ = nullptr;
    QPushButton* btRateChangeAdd_ = nullptr;
    QPushButton* btRateChangeApply_ = nullptr;
    QPushButton* btRateChangeRemove_ = nullptr;
    QPushButton* btRateChangesOk_ = nullptr;
    QPushButton* btRateChangesCancel_ = nullptr;
};

}  // namespace vantrel
