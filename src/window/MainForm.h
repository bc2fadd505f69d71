#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "session/LoanSession.h"
#include "session/UnfinishedInput.h"
#include "window/CommEditForm.h"
#include "window/InputGate.h"

class QCloseEvent;
class QFileDialog;
class QLabel;
class QMenu;
class QResizeEvent;
class QTabWidget;
class QToolButton;

namespace vantrel {

class EarlyRepaymentTab;
class CompareTab;
class RateChangesDialog;
class ErrorPresenter;
class InputsPanel;
class RecentFilesMenu;
class ReportOutput;
class ReportViews;
class ResultPanel;
class TCommEditForm;
class UnfinishedInputMark;

// The main window: the loan inputs on the first tab, the result and report views, the file and
// language buttons. All state and rules live in the session model; the window copies the field
// texts into it before each operation and shows its state afterwards. The inputs, the report
// views and the output commands are parts of their own; the window puts them together, and is
// the input gate through which the early repayment tab and the output read the fields.
class TMainForm : public QMainWindow, private InputGate {
    Q_OBJECT

  public:
    // Builds the window with its default inputs, opens the views and runs a first
    // recalculation. `today` is the start date.
    explicit TMainForm(Date today, DocumentFormatSettings display, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The fee dialog, created after the window; the window does not own it.
    void SetCommissionEditor(TCommEditForm* editor);
    // Where error messages go; the standard error box unless replaced.
    void SetErrorPresenter(std::unique_ptr<ErrorPresenter> presenter);

    // Stores the language, applies its tables, keeps the currency and repayment type and
    // refreshes everything composed from translated texts.
    void ApplyLanguage(const QString& code);
    // Selects the first currency, refreshes the captions and recalculates, or opens the one
    // loan-conditions file named in `arguments` (the program's arguments without its name).
    void FinishStartup(const QStringList& arguments);

    // Opens a loan-conditions file; on failure everything stays and the error box is shown.
    bool LoadLoanFile(const QString& path);
    // Saves to `path` after a recalculation; failures are shown in the error box.
    bool SaveLoanFile(const QString& path);
    // The Open (or Save) dialog for loan-conditions files, not yet shown. Its first filter,
    // the one selected, shows the files this program saves.
    std::unique_ptr<QFileDialog> MakeLoanFileDialog(bool save);

    // The layout for a desktop work area lower than 610 pixels: the window takes the whole
    // height at the top of the screen, the fee summary gets shorter.
    void ApplyWorkArea(const QRect& workArea);

    // The size, place and maximised state of the last run, on a screen that still exists
    // (MainFormPlacement.cpp); before the window is shown. The window keeps them on closing.
    void RestoreWindowPlacement();
    void SaveWindowPlacement() const;

    // The window title: the file name of the last opened or saved file, " - ", the program name.
    void UpdateWindowCaption();

    LoanSession& session() { return session_; }
    const QString& languageCode() const { return languageCode_; }
    // Print, preview and export of the reports.
    ReportOutput& output() { return *output_; }

    // Reads the fields and recalculates, as Enter does.
    void Recalculate();

    // The files opened or saved last, under the "Recent" button.
    RecentFilesMenu& recentFiles() { return *recentFiles_; }

  signals:
    // A validation error is about to be shown (the field already has the focus).
    void validationFailed(const QString& message);

  private:
    void BuildWindow();
    void BuildMainTab();
    // The "Compare" tab (MainFormCompare.cpp), placed before the tab `before`.
    void BuildCompareTab(QWidget* before);
    // The Open dialog for the files to compare, several at a time; empty when cancelled.
    QStringList AskComparedFiles();
    // The comparison follows the loan while its tab is shown.
    void RefreshCompareTabIfShown();
    void BuildLanguageMenu();
    void ConnectHandlers();
    // The window's keyboard: the command shortcuts and the tab switch after a refused input
    // (MainFormKeys.cpp).
    void BuildShortcuts();
    bool TabSwitchUnderWay() const;
    void FinishTabSwitch();

    // Runs a session operation on the current field texts and shows the outcome; a
    // ValidationError moves the focus to its field and shows the error box. False on failure.
    bool Run(const std::function<void()>& operation);
    // The input gate: Run with a recalculation before `action`.
    bool ReadInputsThen(const std::function<void()>& action) override;
    void ShowError(const QString& message) override;
    void PullFields();
    void PushFields();
    void ReportValidationError(const ValidationError& error);
    void ShowError(const QString& message, const QString& caption);

    // Names every control for screen readers after its caption (MainFormAccessible.cpp).
    void NameControlsForScreenReaders();
    void FieldLeft();
    // The inputs as the last successful recalculation read and showed them; leaving a field
    // while they still stand so has nothing new to calculate.
    std::optional<QStringList> calculatedInputs_;
    void RefreshInputCaptions();
    void FitButtons();
    void LayOut();
    int Shrink() const;
    QSize DefaultClientSize() const;
    void resizeEvent(QResizeEvent* event) override;

    // Opens the fee dialog and takes its list on OK.
    void btSetCommissionClick();
    // True once the loan is saved.
    bool sbSaveCrdClick();
    bool sbSaveAsCrdClick();
    void sbLoadClick();
    QString AskFileName(bool save);
    // Files of the recent list are gone: they have left the list, the user is told which.
    void RecentFilesMissing(const QStringList& paths);

    // Unsaved changes (MainFormUnsaved.cpp). Before the loan is replaced or the window closes:
    // true when there is nothing to lose, or the user chose to save (and it was saved) or to
    // discard the changes; false to keep everything as it is.
    bool ChangesMayGo();
    void OpenRecentFile(const QString& path);
    void closeEvent(QCloseEvent* event) override;

    // The mark over the loan's views while an input is being typed or was refused
    // (MainFormUnfinished.cpp); it goes once the inputs are read.
    void ConnectUnfinishedMark();
    void InputEdited(UnfinishedInput input);
    void InputRefused(const ValidationError& error);
    void InputsRead();
    void ShowUnfinishedMark();

    LoanSession session_;
    QString languageCode_ = QStringLiteral("EN");
    QPointer<TCommEditForm> commEditForm_;  // null once the dialog is gone
    std::unique_ptr<ErrorPresenter> errorPresenter_;
    // An error box is up. The box takes the focus from the field it is about; that is no
    // leaving of the field and must not start another recalculation (and another box).
    bool reportingError_ = false;
    int commissionSummaryShrink_ = 0;
    // A refusal that came while the tabs were changing pages, reported once the change is over.
    std::optional<ValidationError> refusalAfterTabSwitch_;

    QTabWidget* pageControl1_ = nullptr;
    QWidget* tsMain_ = nullptr;
    InputsPanel* inputs_ = nullptr;
    ReportOutput* output_ = nullptr;
    ReportViews* views_ = nullptr;
    ResultPanel* result_ = nullptr;
    QToolButton *sbLoad_ = nullptr, *sbSaveCrd_ = nullptr, *sbSaveAsCrd_ = nullptr;
    QToolButton* sbRecent_ = nullptr;
    RecentFilesMenu* recentFiles_ = nullptr;
    QMenu* pmLanguage_ = nullptr;
    EarlyRepaymentTab* early_ = nullptr;
    CompareTab* compare_ = nullptr;
    std::optional<UnfinishedInput> unfinished_;
    UnfinishedInputMark* unfinishedMark_ = nullptr;
    RateChangesDialog* rateChanges_ = nullptr;  // a child, so that the tables translate it
};

}  // namespace vantrel
