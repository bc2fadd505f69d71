#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "presentation/SpreadsheetExport.h"
#include "presentation/WordDocumentExport.h"
#include "session/LoanSession.h"
#include "window/InputGate.h"

class QPrinter;
class QProgressDialog;
class QWidget;

namespace vantrel {

class ReportView;

// Print, print preview and export of the reports, all through a hidden view of their own
// (wbPrint). Print and preview show a report's print page (LoanSession::PrintPage; the whole
// report is Report::WholeReport). Export asks for a file and writes an HTML page, or a Word
// document when the name ends in ".doc", or for the table reports a spreadsheet when it ends in
// ".xlsx" or ".csv"; the file then opens on the desktop. A command may end after it returned (the
// page is laid out, the PDF made and the word processor run beside the window); finished() tells
// when it is over. A command given while another is still running is refused.
class ReportOutput : public QObject {
    Q_OBJECT

  public:
    // Opens an exported file; by default the desktop's application for its type does.
    using FileOpener = std::function<void(const QString&)>;

    // The commands read the window's fields through `gate` first, as leaving a field would,
    // and show their errors through it.
    ReportOutput(LoanSession& session, QWidget* window, InputGate& gate);
    ~ReportOutput() override;

    void PrintReport(Report report);
    void PreviewReport(Report report);
    // The file dialog proposes the report's export file name in the interface language.
    void ExportReport(Report report);

    // The printer of print and preview; its settings last as long as the window.
    QPrinter* printer();
    void SetFileOpener(FileOpener opener);
    WordProcessor& wordProcessor() { return wordProcessor_; }
    ReportView* printView() const { return wbPrint_; }

  signals:
    // A print, preview or export command is over, whatever its outcome.
    void finished();

  private:
    // True while a command waits for the engine or the word processor; others are refused
    // meanwhile, as they would use the same hidden view.
    bool Busy() const;
    void ShowPrintDocument(Report report, bool errorWithText, std::function<void()> then);
    void ShowPreview(const QByteArray& firstPdf);
    void PrintOn(QPrinter* target, const QByteArray& pdf);
    void Finish();
    void ShowBusy(bool busy);
    QString AskExportFileName(const QString& defaultFileName, bool offerSpreadsheets);
    bool SaveAsHtml(const QString& path);
    bool SaveAsSpreadsheet(Report report, const QString& path, SpreadsheetFormat format);
    void SaveAsWordDocument(const QString& path);
    void ShowWordExportProgress();
    void CloseWordExportProgress();
    void WordDocumentWritten(const QString& path);

    LoanSession& session_;
    QWidget* window_;
    InputGate& gate_;
    ReportView* wbPrint_;
    std::unique_ptr<QPrinter> printer_;
    FileOpener fileOpener_;
    WordProcessor wordProcessor_;
    QFutureWatcher<std::exception_ptr> wordExport_;
    std::stop_source wordExportStop_;
    // Up while the word processor runs; its Cancel stops the conversion.
    QPointer<QProgressDialog> wordExportProgress_;
    bool busy_ = false;  // a command waits for the engine or the word processor
    bool busyCursor_ = false;
};

}  // namespace vantrel
