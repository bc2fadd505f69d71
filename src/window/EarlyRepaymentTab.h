#pragma once

#include <QWidget>
#include <functional>

#include "session/LoanSession.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vantrel {

class ReportOutput;
class ReportView;

// The "Early repayment" tab: the list of extra repayments with an editor for one entry on the
// left, the comparison without and with them on the right. Adding, changing and removing an
// entry read the loan's fields first (as leaving a field does), check the list with the
// session and show the new comparison; a refused entry gets the focus and the error box, and
// the list stays as it was.
class EarlyRepaymentTab : public QWidget {
    Q_OBJECT

  public:
    // Reads the loan's fields into the session and recalculates; false when one does not read.
    using InputReader = std::function<bool()>;
    using ErrorSink = std::function<void(const QString& message)>;

    EarlyRepaymentTab(LoanSession& session, ReportOutput& output, InputReader readInputs,
                      ErrorSink showError, QWidget* menuOwner);

    // Shows the session's list, the editor's enabling and the comparison page.
    void Refresh();
    // The list and the editor only: the texts of a new language, a loaded file.
    void RefreshList();

    ReportView* view() const { return wbEarlyRepayment_; }

  private:
    void BuildControls();
    void BuildMenu(ReportOutput& output, QWidget* menuOwner);
    ExtraRepaymentFormState FormState() const;
    void ShowForm(const ExtraRepaymentFormState& form);
    void UpdateEnabling();
    void SelectionChanged();
    // Checks and stores `list`; on refusal shows entry `edited` (or the entry at fault) and
    // focuses the part at fault. False when refused.
    bool Commit(ExtraRepaymentList list);
    void ReportProblem(const ExtraRepaymentError& error);
    void AddClicked();
    void ApplyClicked();
    void RemoveClicked();
    int SelectedRow() const;

    LoanSession& session_;
    InputReader readInputs_;
    ErrorSink showError_;

    QLabel* lbExtras_ = nullptr;
    QListWidget* lwExtras_ = nullptr;
    QRadioButton* rbExtraOneOff_ = nullptr;
    QRadioButton* rbExtraRecurring_ = nullptr;
    QDateEdit* edExtraFrom_ = nullptr;
    QCheckBox* ckExtraUntil_ = nullptr;
    QDateEdit* edExtraUntil_ = nullptr;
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
