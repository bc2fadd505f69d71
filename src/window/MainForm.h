#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "session/LoanSession.h"
#include "presentation/WordDocumentExport.h"

class QAction;
class QActionGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vantrel {

class ReportView;
class TCommEditForm;
class UpDownButton;

// The main window: the loan inputs on the first tab, the result and report views, the file and
// language buttons. All state and rules live in the session model; the window copies the
// field texts into it before each operation and shows its state afterwards.
class TMainForm : public QMainWindow {
    Q_OBJECT

  public:
    // Builds the window with its default inputs, opens the views and runs a first
    // recalculation. `today` is the start date.
    explicit TMainForm(Date today, DocumentFormatSettings display, QWidget* parent = nullptr);
    ~TMainForm() override;

    // True when the HTML view component is too old; the window must then not be shown.
    bool StartRefused() const { return startRefused_; }

    // The fee dialog, created after the window; the window does not own it.
    void SetCommissionEditor(TCommEditForm* editor);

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

    // The layout for a desktop work area lower than 610 pixels: the window takes the whole
    // height at the top of the screen, the fee summary gets shorter, the result view scrolls.
    void ApplyWorkArea(const QRect& workArea);

    // The window title: the file name of the last opened or saved file, " - ", the program name.
    void UpdateWindowCaption();

    LoanSession& session() { return session_; }
    const QString& languageCode() const { return languageCode_; }

    // Print, preview and export of one report, by its print stylesheet (PRINT_XSL for the whole
    // report). Export asks for a file and writes an HTML page, or a Word document when the
    // name ends in ".doc"; the file then opens on the desktop.
    void PrintReport(const std::string& stylesheet);
    void PreviewReport(const std::string& stylesheet);
    void ExportReport(const std::string& stylesheet, const std::string& defaultFileName);
    // The printer of print and preview; its settings last as long as the window.
    QPrinter* printer();
    // Opens an exported file; by default the desktop's application for its type does.
    using FileOpener = std::function<void(const QString&)>;
    void SetFileOpener(FileOpener opener);
    WordProcessor& wordProcessor() { return wordProcessor_; }

    // The pieces of the start-up sequence and the handlers, reachable for tests.
    void Recalculate();
    void btSetCommissionClick();

  signals:
    // A validation error box is about to be shown (the field already has the focus).
    void validationFailed(const QString& message);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWindow();
    void BuildInputs(QGroupBox* box);
    void BuildMenus();
    void ConnectHandlers();

    // Runs a session operation on the current field texts and shows the outcome; a
    // ValidationError moves the focus to its field and shows the error box. False on failure.
    bool Run(const std::function<void()>& operation);
    void PullFields();
    void PushFields();
    void ReportValidationError(const ValidationError& error);
    void ShowError(const QString& message, const QString& caption);

    void RefreshInputCaptions();
    void RefreshResult();
    void RefreshCommissionSummary();
    void RefreshAbout();
    void RefreshPaySchedule();
    void RefreshPayCommission();
    void RefreshVariantSet();
    void RefreshCurrentTab();
    void FitButtonsToCaptions();
    void LayOut();

    void SpinClick(InputField field, bool up);
    void sbSaveCrdClick();
    void sbSaveAsCrdClick();
    void sbLoadClick();
    QString AskFileName(bool save);

    bool BuildPrintDocument(const std::string& stylesheet, bool errorWithText);
    void PrintOn(QPrinter* target);
    QString AskExportFileName(const QString& defaultFileName);
    bool SaveViewAsHtml(ReportView* view, const QString& path);
    bool SaveViewAsWordDocument(ReportView* view, const QString& path);

    LoanSession session_;
    QString languageCode_ = QStringLiteral("EN");
    TCommEditForm* commEditForm_ = nullptr;
    QPointer<QWidget> commEditWindow_;  // the same dialog, null once it is gone
    bool startRefused_ = false;
    bool reportingError_ = false;  // an error box is up: focus changes start nothing
    bool pushing_ = false;         // widgets are being set from the session

    // Widgets, named as their objectName.
    QLabel* banner_ = nullptr;
    QTabWidget* pageControl1_ = nullptr;
    QWidget *tsMain_ = nullptr, *tsPayShedule_ = nullptr, *tsPayCommission_ = nullptr,
            *tsVariants_ = nullptr, *tsAbout_ = nullptr;
    QGroupBox *gbParameters_ = nullptr, *gbResult_ = nullptr;
    QLabel *lbCurrencyName_ = nullptr, *lbBaseValue_ = nullptr, *lbRelativeNumber_ = nullptr,
           *lbMaturityOfLoan_ = nullptr, *lbLoanInterestRate_ = nullptr,
           *lbLoanDisbursementMode_ = nullptr, *lbOpenDate_ = nullptr, *lbSetCommission_ = nullptr;
    QComboBox *cbCurrencyName_ = nullptr, *cbCurrency_ = nullptr,
              *cbLoanDisbursementMode_ = nullptr;
    QLineEdit *edBaseValue_ = nullptr, *edRelativeNumber_ = nullptr, *edMaturityOfLoan_ = nullptr,
              *edLoanInterestRate_ = nullptr;
    UpDownButton *udBaseValue_ = nullptr, *udRelativeNumber_ = nullptr,
                 *udMaturityOfLoan_ = nullptr, *udLoanInterestRate_ = nullptr;
    QToolButton *sbBaseValue_ = nullptr, *sbAnnuityValue_ = nullptr, *sbInitialPercent_ = nullptr,
                *sbInitialValue_ = nullptr, *sbTimeX1_ = nullptr, *sbTimeX12_ = nullptr;
    QDateEdit* dtpOpenDate_ = nullptr;
    QPushButton *btSetCommission_ = nullptr, *btUpdate_ = nullptr;
    QToolButton *sbLoad_ = nullptr, *sbSaveCrd_ = nullptr, *sbSaveAsCrd_ = nullptr,
                *sbPreview_ = nullptr, *sbPrint_ = nullptr, *sbExport_ = nullptr,
                *sbLanguage_ = nullptr;
    ReportView *wbResult_ = nullptr, *wbCommission_ = nullptr, *wbPaySchedule_ = nullptr,
               *wbPayCommission_ = nullptr, *wbVariantSet_ = nullptr, *wbAbout_ = nullptr,
               *wbPrint_ = nullptr;
    QMenu *pmResult_ = nullptr, *pmPayShedule_ = nullptr, *pmPayCommission_ = nullptr,
          *pmVariantSet_ = nullptr, *pmLanguage_ = nullptr;
    // Holders of the file dialogs' filter texts, named after the dialogs.
    QObject *openDialog_ = nullptr, *saveCrdlDialog_ = nullptr, *htmlSaveDialog_ = nullptr;
    int commissionSummaryShrink_ = 0;
    std::unique_ptr<QPrinter> printer_;
    FileOpener fileOpener_;
    WordProcessor wordProcessor_;
};

}  // namespace vantrel
