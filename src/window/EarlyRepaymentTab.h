#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "session/LoanSession.h"
#include "window/InputGate.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrel {

class DateField;
class ReportOutput;
class ReportView;

// The "Early repayment" tab: the list of extra repayments with an editor for one entry on the
// left, the comparison without and with them on the right. Adding, changing and removing an
// entry go through the window's input gate: the loan's fields are read and calculated first (as
// leaving a field does), then the session checks the new list once and the tab shows the new
// comparison; a refused entry gets the focus and the error box, and the list stays as it was.
// The list shows the entries by date, each with its number, by which the messages and the
// comparison's notes name it; Enter in the editor adds the entry as the Add button does.
class EarlyRepaymentTab : public QWidget {
    Q_OBJECT

  public:
    EarlyRepaymentTab(LoanSession& session, ReportOutput& output, InputGate& gate,
                      QWidget* menuOwner);

    // Shows the session's list, the editor's enabling and the comparison page.
    void Refresh();
    // The list and the editor only: the texts of a new language, a loaded file.
    void RefreshList();
    // Names the editor's fields for screen readers after their captions; the end date has a
    // name of its own, apart from the check box that enables it.
    void NameControls();

    ReportView* view() const { return wbEarlyRepayment_; }

  protected:
    // Enter in the editor: taken from the window's shortcut (which recalculates) and adds.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu(ReportOutput& output, QWidget* menuOwner);
    ExtraRepaymentFormState FormState() const;
    void ShowForm(const ExtraRepaymentFormState& form);
    void UpdateEnabling();
    void SelectionChanged();
    // Through the gate: reads the loan's fields, lets `edit` change a copy of the list (it may
    // throw ExtraRepaymentError for the entry it reads), has the session check and store it,
    // and shows the new comparison. A refused entry is shown in the editor with its part
    // focused and the box; false then, and the list is as it was.
    bool Commit(const std::function<void(ExtraRepaymentList&)>& edit);
    void ReportProblem(const ExtraRepaymentError& error);
    void AddClicked();
    void ApplyClicked();
    void RemoveClicked();
    // The selected entry's place in the session's list, or -1; the list's rows are in date
    // order, shownEntries_ maps them to the entries.
    int SelectedEntry() const;
    void SelectEntry(size_t entry);

    LoanSession& session_;
    InputGate& gate_;

    QLabel* lbExtras_ = nullptr;
    QListWidget* lwExtras_ = nullptr;
    std::vector<size_t> shownEntries_;  // the entry of each row of lwExtras_
    QGroupBox* gbExtra_ = nullptr;
    QRadioButton* rbExtraOneOff_ = nullptr;
    QRadioButton* rbExtraRecurring_ = nullptr;
    DateField* edExtraFrom_ = nullptr;
    QCheckBox* ckExtraUntil_ = nullptr;
    DateField* edExtraUntil_ = nullptr;
    QComboBox* cbExtraEvery_ = nullptr;
    QLineEdit* edExtraAmount_ = nullptr;
    QRadioButton* rbExtraShorterTerm_ = nullptr;
    QRadioButton* rbExtraLowerPayment_ = nullptr;
    QLabel* lbExtraAimHint_ = nullptr;
    QPushButton* btExtraAdd_ = nullptr;
    QPushButton* btExtraApply_ = nullptr;
    QPushButton* btExtraRemove_ = nullptr;
    ReportView* wbEarlyRepayment_ = nullptr;
};

}  // namespace vantrel
