#include "window/ReportOutput.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <system_error>

#include "base/AtomicFile.h"
#include "documents/ReportRegistry.h"
#include "engine/CalculationError.h"
#include "presentation/ReportExport.h"
#include "presentation/ReportRenderer.h"
#include "session/DialogFilter.h"
#include "window/DialogFolder.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/Translator.h"
#include "window/ViewPrinting.h"

namespace vantrel {
namespace {

constexpr std::chrono::seconds kPageTimeLimit{30};
// Sheets printed as pictures are made at this resolution: sharp text on paper, and a 360-month
// report in a few seconds rather than half a minute at 1200 dpi. The preview's pictures are
// only looked at on a screen and need less.
constexpr int kPictureDpi = 300;
constexpr int kPreviewDpi = 150;

void OpenOnDesktop(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString WordExportMessage(const WordExportError& error, const TrStrings& s) {
    switch (error.failure()) {
        case WordExportFailure::TemporaryFile:
            return DisplayText(s.TrStrCreateTempFileError);
        case WordExportFailure::NoWordProcessor:
            return DisplayText(s.TrStrCreateNoMsWordError);
        case WordExportFailure::Conversion:
            return DisplayText(s.TrStrCreateMsWordDocError);
        case WordExportFailure::Storing:
        case WordExportFailure::Cancelled:  // not shown: the user asked for it
            break;
    }
    return DisplayText(s.TrStrCreateMsWordDocError) + QStringLiteral("\n\n") +
           ToQString(error.what());
}

}  // namespace

ReportOutput::ReportOutput(LoanSession& session, QWidget* window, InputGate& gate)
    : QObject(window),
      session_(session),
      window_(window),
      gate_(gate),
      wbPrint_(new ReportView(window, ReportView::StartMode::Later)) {
    wbPrint_->setObjectName(QStringLiteral("wbPrint"));
    wbPrint_->SetScrollBars(false);
    wbPrint_->setGeometry(0, 0, 0, 0);
    wbPrint_->hide();
    SetFileOpener(nullptr);
}

ReportOutput::~ReportOutput() {
    // The word processor's thread finishes its file before the window goes.
    wordExport_.waitForFinished();
    ShowBusy(false);
}

// The commands take seconds (the page, the PDF, the word processor): the busy cursor shows at
// once that one is under way. It is taken off while the user answers a dialog or a box.
void ReportOutput::ShowBusy(bool busy) {
    if (busy == busyCursor_) return;
    busyCursor_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

QPrinter* ReportOutput::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The pages' own margins are a few pixels; a sheet needs a white border.
        printer_->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }
    return printer_.get();
}

void ReportOutput::SetFileOpener(FileOpener opener) {
    fileOpener_ = opener ? std::move(opener) : FileOpener(OpenOnDesktop);
}

// Puts the print page of `report` into wbPrint, or the calculation's error page, and goes on with
// `then` once it is in place. The commands read the fields first, as leaving a field would, so
// the report shows what is typed. Nothing follows, and the command is over, when a field does
// not read or the page fails.
void ReportOutput::ShowPrintDocument(Report report, bool errorWithText,
                                     std::function<void()> then) {
    // Another command still uses the hidden view: this one is refused and nothing follows.
    if (Busy()) return;
    if (!gate_.ReadInputs()) return Finish();
    ShowBusy(true);
    std::optional<std::string> page;
    if (!session_.CalculationSucceeded()) {
        page = session_.ErrorPage(errorWithText);
    } else {
        try {
            page = session_.PrintPage(report);
        } catch (const CalculationError& error) {
            // The variant set could not be built; the command ends here.
            ShowBusy(false);
            gate_.ShowError(ToQString(error.what()));
            return Finish();
        }
    }
    if (!page) return Finish();
    busy_ = true;
    wbPrint_->Start();  // the window starts it after the first result; a command may come first
    ShowPageThen(wbPrint_, ToQString(*page), kPageTimeLimit, this,
                 [this, then = std::move(then)](bool shown) {
                     busy_ = false;
                     if (shown) {
                         then();
                     } else {
                         Finish();
                     }
                 });
}

bool ReportOutput::Busy() const {
    return busy_ || wordExport_.isRunning();
}

void ReportOutput::Finish() {
    busy_ = false;
    ShowBusy(false);
    emit finished();
}

void ReportOutput::PrintReport(Report report) {
    ShowPrintDocument(report, true, [this] {
        QPrintDialog dialog(printer(), window_);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        ShowBusy(false);
        if (dialog.exec() != QDialog::Accepted) return Finish();
        ShowBusy(true);
        busy_ = true;
        QPrinter* target = printer();
        RequestPdf(
            wbPrint_, target->pageLayout(), target->pageRanges(),
            [this, target, guard = QPointer<ReportOutput>(this)](std::optional<QByteArray> pdf) {
                if (!guard) return;
                if (pdf) PrintOn(target, *pdf);
                Finish();
            });
    });
}

// The preview paints its pages while it asks for them and cannot wait: the sheets come from a
// PDF made beforehand for the printer's page layout. When the preview's own page setup changes
// the layout, it first shows the sheets it has and is updated once the new PDF is there.
void ReportOutput::PreviewReport(Report report) {
    ShowPrintDocument(report, true, [this] {
        busy_ = true;
        RequestPdf(wbPrint_, printer()->pageLayout(), printer()->pageRanges(),
                   [this, guard = QPointer<ReportOutput>(this)](std::optional<QByteArray> pdf) {
                       if (!guard) return;
                       busy_ = false;
                       ShowBusy(false);
                       if (pdf) ShowPreview(*pdf);
                       Finish();
                   });
    });
}

void ReportOutput::ShowPreview(const QByteArray& firstPdf) {
    QPrintPreviewDialog dialog(printer(), window_);
    dialog.setObjectName(QStringLiteral("PreviewDialog"));
    FitDialogInto(&dialog, window_, DialogAreaFor(window_));
    QPointer<QPrintPreviewWidget> preview = dialog.findChild<QPrintPreviewWidget*>();
    struct Sheets {
        QByteArray pdf;
        QPageLayout layout;
        bool requested = false;
    };
    auto sheets = std::make_shared<Sheets>(Sheets{firstPdf, printer()->pageLayout()});
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, sheets, preview](QPrinter* target) {
                PrintPdfAsPictures(sheets->pdf, target, kPreviewDpi);
                if (target->pageLayout().isEquivalentTo(sheets->layout) || sheets->requested) {
                    return;
                }
                sheets->requested = true;
                sheets->layout = target->pageLayout();
                RequestPdf(wbPrint_, sheets->layout, target->pageRanges(),
                           [sheets, preview](std::optional<QByteArray> pdf) {
                               sheets->requested = false;
                               if (!pdf || !preview) return;
                               sheets->pdf = *pdf;
                               preview->updatePreview();
                           });
            });
    dialog.exec();
}

// A PDF file gets the engine's own PDF, with real text; printers get pictures of the sheets,
// which is all they can take from the engine.
void ReportOutput::PrintOn(QPrinter* target, const QByteArray& pdf) {
    const QString pdfFile = target->outputFileName();
    if (target->outputFormat() == QPrinter::PdfFormat && !pdfFile.isEmpty()) {
        // The file is replaced whole or not at all; a file that cannot be written is reported
        // as an export's is.
        try {
            WriteFileAtomically(LocalPath(pdfFile), std::string_view(pdf.data(), pdf.size()));
        } catch (const std::system_error& failure) {
            ShowBusy(false);
            gate_.ShowError(ToQString(failure.what()));
        }
        return;
    }
    PrintPdfAsPictures(pdf, target, kPictureDpi);
}

void ReportOutput::ExportReport(Report report) {
    // With a calculation error nothing is exported: no dialog, and wbPrint keeps an empty
    // error page.
    ShowPrintDocument(report, false, [this, report] {
        if (!session_.CalculationSucceeded()) return Finish();
        ShowBusy(false);
        const std::string& defaultFileName = session_.strings().*RowOf(report).exportFileName;
        const QString path = AskExportFileName(DisplayText(defaultFileName), IsTableReport(report));
        if (path.isEmpty()) return Finish();
        // Only a folder that took the file is kept as the last one used.
        const auto written = [this](const QString& file) {
            RememberDialogFolder(file);
            fileOpener_(file);
        };
        if (const auto spreadsheet = SpreadsheetFormatOfPath(LocalPath(path))) {
            if (SaveAsSpreadsheet(report, path, *spreadsheet)) written(path);
            Finish();
        } else if (IsWordDocumentPath(LocalPath(path))) {
            SaveAsWordDocument(path);  // finishes when the word processor is done
        } else {
            if (SaveAsHtml(path)) written(path);
            Finish();
        }
    });
}

QString ReportOutput::AskExportFileName(const QString& defaultFileName, bool offerSpreadsheets) {
    const QObject* holder = window_->findChild<QObject*>(QStringLiteral("HtmlSaveDialog"));
    QStringList filters;
    for (const std::string& filter :
         NameFiltersFromDialogFilter(ToStdString(holder->property(kFilterProperty).toString()))) {
        // Only the table reports can be written as spreadsheets.
        const bool spreadsheetFilter = filter.ends_with("(*.xlsx)") || filter.ends_with("(*.csv)");
        if (spreadsheetFilter && !offerSpreadsheets) continue;
        filters << ToQString(filter);
    }
    QFileDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("HtmlSaveDialog"));
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    // A name typed without extension while a spreadsheet type is chosen becomes that
    // spreadsheet; with every other type it stays a page.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        const bool workbook = filter.endsWith(QLatin1String("(*.xlsx)"));
        const bool csv = filter.endsWith(QLatin1String("(*.csv)"));
        dialog.setDefaultSuffix(workbook ? QStringLiteral("xlsx")
                                : csv    ? QStringLiteral("csv")
                                         : QStringLiteral("htm"));
    });
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(DialogStartFolder(FromLocalPath(session_.files().currentFileName())));
    dialog.selectFile(defaultFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

bool ReportOutput::SaveAsHtml(const QString& path) {
    try {
        WriteHtmlExport(ToStdString(wbPrint_->CurrentPage()), LocalPath(path));
    } catch (const std::system_error& failure) {
        gate_.ShowError(ToQString(failure.what()));
        return false;
    }
    return true;
}

// A table report as a workbook or CSV file: written at once, from the session's calculation.
// The other reports are not tables and are refused with a message, also when their name was
// typed rather than chosen from the filters.
bool ReportOutput::SaveAsSpreadsheet(Report report, const QString& path, SpreadsheetFormat format) {
    if (!IsTableReport(report)) {
        gate_.ShowError(DisplayText(session_.strings().TrStrSpreadsheetNoTable));
        return false;
    }
    try {
        ShowBusy(true);
        session_.ExportTable(report, LocalPath(path), format);
        ShowBusy(false);
    } catch (const std::exception& failure) {
        ShowBusy(false);
        gate_.ShowError(ToQString(failure.what()));
        return false;
    }
    return true;
}

// The word processor takes seconds: it runs on a worker thread while the window goes on
// painting; the result is taken up when the thread is done.
void ReportOutput::SaveAsWordDocument(const QString& path) {
    const std::string page = EncodePageForExport(ToStdString(wbPrint_->CurrentPage()));
    const std::string target = LocalPath(path);
    ShowBusy(true);
    disconnect(&wordExport_, nullptr, this, nullptr);
    connect(&wordExport_, &QFutureWatcher<std::exception_ptr>::finished, this,
            [this, path] { WordDocumentWritten(path); });
    busy_ = true;
    wordExportStop_ = std::stop_source();
    ShowWordExportProgress();
    wordExport_.setFuture(
        QtConcurrent::run([page, target, processor = wordProcessor_,
                           stop = wordExportStop_.get_token()]() -> std::exception_ptr {
            try {
                WriteWordDocumentExport(page, target, processor, stop);
            } catch (const WordExportError&) {
                return std::current_exception();
            }
            return nullptr;
        }));
}

// The conversion takes seconds and says nothing of how far it is: the dialog shows that it
// runs and offers to stop it. It keeps the window from other commands meanwhile, which would
// be refused anyway. It is shown, not executed: the window's event loop goes on and takes up
// the result.
void ReportOutput::ShowWordExportProgress() {
    const TrStrings& s = session_.strings();
    auto* progress = new QProgressDialog(window_);
    progress->setObjectName(QStringLiteral("WordExportProgress"));
    progress->setWindowTitle(DisplayText(s.TrStrApplicationName));
    progress->setLabelText(DisplayText(s.TrStrCreateMsWordDocProgress));
    progress->setCancelButtonText(DisplayText(s.TrStrCreateMsWordDocCancel));
    progress->setRange(0, 0);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setWindowModality(Qt::WindowModal);
    // Cancel, Escape and closing the dialog all come here.
    connect(progress, &QProgressDialog::canceled, this, [this] { wordExportStop_.request_stop(); });
    progress->show();
    wordExportProgress_ = progress;
}

void ReportOutput::CloseWordExportProgress() {
    if (!wordExportProgress_) return;
    // Closing it when the conversion is over is no request to stop.
    disconnect(wordExportProgress_, nullptr, this, nullptr);
    wordExportProgress_->hide();
    wordExportProgress_->deleteLater();
    wordExportProgress_ = nullptr;
}

void ReportOutput::WordDocumentWritten(const QString& path) {
    CloseWordExportProgress();
    ShowBusy(false);
    if (const std::exception_ptr failure = wordExport_.result()) {
        try {
            std::rethrow_exception(failure);
        } catch (const WordExportError& error) {
            // A cancelled conversion wrote nothing and needs no message.
            if (error.failure() != WordExportFailure::Cancelled) {
                gate_.ShowError(WordExportMessage(error, session_.strings()));
            }
        }
    } else {
        RememberDialogFolder(path);
        fileOpener_(path);
    }
    Finish();
}

}  // namespace vantrel
