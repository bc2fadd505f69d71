// Time of the output commands on the whole report of a 360-month annuity loan with fees, in the
// real main window on the offscreen platform (5 runs each, dialogs answered at once):
//   pdf      the print dialog accepted with a PDF file as the printer, until the file is written
//   preview  the preview dialog, until its pages are made (each sheet a 300 dpi picture)
//   html     export to an .htm file, until it is written
//   doc      export to a .doc file through LibreOffice, until it is written
//   printer  the sheets as 300 dpi pictures, as a printer gets them (into a PDF file here)
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "model/Commission.h"
#include "window/MainForm.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/ViewPrinting.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;

namespace {

// Answers every modal dialog as soon as it is up with `answer`.
class Answerer : public QObject {
  public:
    explicit Answerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != last_) {
                last_ = modal;
                answer_(modal);
            }
        });
        timer_.start(5);
    }

  private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

void ReportTimes(const char* name, std::vector<double> samples, const char* extra = "") {
    std::sort(samples.begin(), samples.end());
    std::printf("%s: runs %zu, median %.0f ms, min %.0f ms, max %.0f ms%s\n", name, samples.size(),
                samples[samples.size() / 2], samples.front(), samples.back(), extra);
}

void ChooseFile(QWidget* modal, const QString& path) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    }
}

// Starts a print, preview or export command and returns once it is over.
void RunCommand(TMainForm& form, const std::function<void()>& start) {
    bool over = false;
    QEventLoop loop;
    const QMetaObject::Connection done =
        QObject::connect(&form.output(), &ReportOutput::finished, &loop, [&] {
            over = true;
            loop.quit();
        });
    start();
    if (!over) loop.exec();
    QObject::disconnect(done);
}

}  // namespace

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    if (mode != "pdf" && mode != "preview" && mode != "html" && mode != "doc" &&
        mode != "printer") {
        std::fprintf(stderr, "usage: %s pdf|preview|html|doc|printer\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir folder;
    TMainForm form(MakeDate(2026, 12, 16), DocumentFormatSettings{});
    form.ApplyLanguage(QStringLiteral("en"));
    form.show();
    form.FinishStartup({});
    form.output().SetFileOpener([](const QString&) {});
    TCommission fee;
    fee.Name = "Insurance";
    fee.PaymentPeriod = 1;
    fee.AbsValue = 10;
    form.session().SetCommissions({fee});
    form.findChild<QLineEdit*>(QStringLiteral("edMaturityOfLoan"))->setText(QStringLiteral("360"));
    form.Recalculate();
    QTimer::singleShot(1000, &app, &QApplication::quit);
    app.exec();

    std::vector<double> samples;
    long long pages = 0;
    for (int run = 0; run < 5; ++run) {
        const QString file = folder.filePath(QStringLiteral("report-%1.%2")
                                                 .arg(run)
                                                 .arg(mode == "pdf"       ? "pdf"
                                                      : mode == "preview" ? "none"
                                                      : mode == "html"    ? "htm"
                                                                          : "doc"));
        Answerer answerer([&](QWidget* modal) {
            if (auto* print = qobject_cast<QPrintDialog*>(modal)) print->accept();
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
                preview->reject();
            }
            ChooseFile(modal, file);
        });
        if (mode == "pdf") {
            form.output().printer()->setOutputFormat(QPrinter::PdfFormat);
            form.output().printer()->setOutputFileName(file);
        }
        if (mode == "printer") {
            RunCommand(form,
                       [&] { form.findChild<QToolButton*>(QStringLiteral("sbPreview"))->click(); });
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            QElapsedTimer clock;
            clock.start();
            QEventLoop loop;
            RequestPdf(form.output().printView(), printer.pageLayout(), printer.pageRanges(),
                       [&](std::optional<QByteArray> pdf) {
                           if (pdf) PrintPdfAsPictures(*pdf, &printer, 300);
                           loop.quit();
                       });
            loop.exec();
            samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            pages = QFileInfo(file).size();
            continue;
        }
        QElapsedTimer clock;
        clock.start();
        const char* button = mode == "pdf"       ? "sbPrint"
                             : mode == "preview" ? "sbPreview"
                                                 : "sbExport";
        RunCommand(form, [&] { form.findChild<QToolButton*>(QLatin1String(button))->click(); });
        samples.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        if (mode != "preview" && QFileInfo(file).size() == 0) {
            std::fprintf(stderr, "%s was not written\n", qPrintable(file));
            return 1;
        }
        if (mode != "preview") pages = QFileInfo(file).size();
    }
    char extra[64];
    std::snprintf(extra, sizeof extra, mode == "preview" ? ", %lld pages" : ", %lld bytes", pages);
    ReportTimes(qPrintable("whole report, 360 months, " + mode), samples, extra);
    return 0;
}
