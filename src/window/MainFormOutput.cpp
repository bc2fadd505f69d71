// Printing, print preview and export of the reports, all through the hidden view wbPrint.
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>
#include <system_error>
#include <thread>

#include "session/DialogFilter.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/Translator.h"
#include "window/ViewPrinting.h"
#include "documents/AtomicFile.h"
#include "engine/CalculationError.h"
#include "presentation/ReportExport.h"
#include "presentation/ReportRenderer.h"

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

// While the preview dialog makes its pages, the printer paints into the preview's recorder of
// pictures instead of a PDF file or a printer.
bool IsPreviewPainting(QPrinter* printer) {
    const QPaintEngine* engine = printer->paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

// Runs `work` on another thread while the window keeps painting; user input waits.
void RunBesideTheWindow(const std::function<void()>& work) {
    std::exception_ptr failure;
    bool finished = false;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, [&] {
            finished = true;
            loop.quit();
        });
    });
    while (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

QPrinter* TMainForm::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The pages' own margins are a few pixels; a sheet needs a white border.
        printer_->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }
    return printer_.get();
}

void TMainForm::SetFileOpener(FileOpener opener) {
    fileOpener_ = opener ? std::move(opener) : FileOpener(OpenOnDesktop);
}

// Puts the page of `stylesheet` into wbPrint, or the calculation's error page. The commands
// read the fields first, as leaving a field would, so the report shows what is typed.
// False when nothing can be printed or exported: a field does not read, or the page failed.
bool TMainForm::BuildPrintDocument(const std::string& stylesheet, bool errorWithText) {
    if (!Run([this] { session_.Recalculate(); })) return false;
    std::optional<std::string> page;
    if (!session_.CalculationSucceeded()) {
        page = session_.ErrorPage(errorWithText);
    } else {
        try {
            page = session_.PrintPage(stylesheet);
        } catch (const CalculationError& error) {
            // The variant set could not be built; the command ends here.
            ShowError(QString::fromStdString(error.what()),
                      ToQString(session_.strings().TrStrApplicationName));
            return false;
        }
    }
    if (!page) return false;
    return ShowPageAndWait(wbPrint_, QString::fromStdString(*page), kPageTimeLimit);
}

void TMainForm::PrintReport(const std::string& stylesheet) {
    if (!BuildPrintDocument(stylesheet, true)) return;
    QPrintDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    PrintOn(printer());
}

void TMainForm::PreviewReport(const std::string& stylesheet) {
    if (!BuildPrintDocument(stylesheet, true)) return;
    QPrintPreviewDialog dialog(printer(), this);
    dialog.setObjectName(QStringLiteral("PreviewDialog"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintOn(target); });
    dialog.exec();
}

// A PDF file gets the engine's own PDF, with real text; printers and the preview get pictures
// of the sheets, which is all they can take from the engine.
void TMainForm::PrintOn(QPrinter* target) {
    const QString pdfFile = target->outputFileName();
    if (target->outputFormat() == QPrinter::PdfFormat && !pdfFile.isEmpty() &&
        !IsPreviewPainting(target)) {
        // The file is replaced whole or not at all; a file that cannot be written is reported
        // as an export's is.
        const std::optional<QByteArray> pdf =
            PrintViewToPdf(wbPrint_, target->pageLayout(), target->pageRanges());
        if (!pdf) return;
        try {
            WriteFileAtomically(LocalPath(pdfFile), std::string_view(pdf->data(), pdf->size()));
        } catch (const std::system_error& failure) {
            ShowError(QString::fromStdString(failure.what()),
                      ToQString(session_.strings().TrStrApplicationName));
        }
        return;
    }
    PrintViewAsPictures(wbPrint_, target, IsPreviewPainting(target) ? kPreviewDpi : kPictureDpi);
}

void TMainForm::ExportReport(const std::string& stylesheet, const std::string& defaultFileName) {
    // With a calculation error nothing is exported: no dialog, and wbPrint keeps an empty
    // error page.
    if (!BuildPrintDocument(stylesheet, false) || !session_.CalculationSucceeded()) return;
    const QString path = AskExportFileName(ToQString(defaultFileName));
    if (path.isEmpty()) return;
    if (IsWordDocumentPath(LocalPath(path))) {
        SaveViewAsWordDocument(wbPrint_, path);
    } else if (SaveViewAsHtml(wbPrint_, path)) {
        fileOpener_(path);
    }
}

QString TMainForm::AskExportFileName(const QString& defaultFileName) {
    QStringList filters;
    for (const std::string& filter : NameFiltersFromDialogFilter(
             htmlSaveDialog_->property(kFilterProperty).toString().toStdString())) {
        filters << QString::fromStdString(filter);
    }
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("HtmlSaveDialog"));
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(defaultFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

bool TMainForm::SaveViewAsHtml(ReportView* view, const QString& path) {
    try {
        WriteHtmlExport(view->CurrentPage().toStdString(), LocalPath(path));
    } catch (const std::system_error& failure) {
        ShowError(QString::fromStdString(failure.what()),
                  ToQString(session_.strings().TrStrApplicationName));
        return false;
    }
    return true;
}

bool TMainForm::SaveViewAsWordDocument(ReportView* view, const QString& path) {
    const std::string page = EncodePageForExport(view->CurrentPage().toStdString());
    const std::string target = LocalPath(path);
    const TrStrings& s = session_.strings();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RunBesideTheWindow([&] { WriteWordDocumentExport(page, target, wordProcessor_); });
    } catch (const WordExportError& error) {
        QApplication::restoreOverrideCursor();
        QString message;
        switch (error.failure()) {
            case WordExportFailure::TemporaryFile:
                message = ToQString(s.TrStrCreateTempFileError);
                break;
            case WordExportFailure::NoWordProcessor:
                message = ToQString(s.TrStrCreateNoMsWordError);
                break;
            case WordExportFailure::Conversion:
                message = ToQString(s.TrStrCreateMsWordDocError);
                break;
            case WordExportFailure::Storing:
                message = ToQString(s.TrStrCreateMsWordDocError) + QStringLiteral("\n\n") +
                          QString::fromStdString(error.what());
                break;
        }
        ShowError(message, ToQString(s.TrStrApplicationName));
        return false;
    }
    QApplication::restoreOverrideCursor();
    fileOpener_(path);
    return true;
}

}  // namespace vantrel
