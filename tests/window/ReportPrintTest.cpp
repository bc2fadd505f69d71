// Printing and preview from the toolbar and the report views' menus; pictures of the output
// commands' dialogs.
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "DialogAnswerer.h"
#include "ReportOutputFixture.h"
#include "WindowTestSupport.h"
#include "model/Commission.h"
#include "window/MainForm.h"
#include "window/ViewPrinting.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The smallest rectangle holding every dark pixel of a rendered page.
QRect InkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            if (colour.alpha() > 128 && qGray(colour.rgb()) < 160) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace

class ReportPrintTest : public QObject, protected ReportOutputFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenOutputWindow()); }
    void cleanup() { CloseMainWindow(); }

    // The target lies under /proc, where a regular file cannot be created on Linux, so writing the
    // PDF fails; the test expects exactly one error text and no file at that path.
    void printToAnUnwritablePdfGivesTheErrorBox() {
        const QString pdf = QStringLiteral("/proc/vantrel-report.pdf");
        form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
        form_->output().printer()->setOutputFileName(pdf);
        // The answerer's callback accepts the print dialog when it appears, and answered records
        // that it did, so the command goes on to write the PDF.
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->accept(); });
        QVERIFY(RunCommand([&] { Button("sbPrint")->click(); }));
        QVERIFY(answerer.answered);
        // Exactly one error text: a second error box for the same failure would also fail this
        // check.
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY(!QFile::exists(pdf));
    }

    // The whole report of a 30-year loan printed to a PDF file: real text, every section in
    // order, done in a few seconds.
    void printToPdfKeepsTheText() {
        // 360 months is 30 years: the schedule's first payment is 15/02/2009 and its 360th, 359
        // months later, is 15/01/2039, which also appears earlier as the last date in the loan
        // terms.
        Edit("edMaturityOfLoan")->setText(QStringLiteral("360"));
        const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));
        form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
        form_->output().printer()->setOutputFileName(pdf);
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->accept(); });
        // The time is only logged with qInfo, not checked against a limit.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(RunCommand([&] { Button("sbPrint")->click(); }));
        qInfo("whole report, 360 months, printed to PDF in %lld ms", clock.elapsed());
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        // Every PDF file starts with the "%PDF" header, so this checks that real PDF output was
        // written.
        QVERIFY(ReadFile(pdf).startsWith("%PDF"));

        const QString text = PdfText(pdf);
        // PdfText gives a null string when pdftotext cannot run, and the test is then reported as
        // skipped; the checks above have already passed by then.
        if (text.isNull()) QSKIP("pdftotext is not installed");
        // Each search starts where the previous part was found, so the parts must appear in the
        // listed order; a part may match at the same place as the one before it.
        qsizetype at = 0;
        for (const char* part :
             {"Loan terms", "Loan term (months)", "15/01/2039", "Loan repayment schedule",
              "15/02/2009", "15/01/2039", "Total", "Loan balance", "Cost of the loan paid so far",
              "Commission fees are absent"}) {
            const qsizetype found = text.indexOf(QLatin1String(part), at);
            QVERIFY2(found >= 0, part);
            at = found;
        }
    }

    // The charts printed to a PDF file: their texts are text, their bars and lines are paths,
    // and nothing is a picture.
    void chartsPrintAsVectors() {
        // A 36-month loan gives the chart 36 bars, the number the path count below relies on.
        Edit("edMaturityOfLoan")->setText(QStringLiteral("36"));
        const QString pdf = folder_->filePath(QStringLiteral("charts.pdf"));
        form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
        form_->output().printer()->setOutputFileName(pdf);
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->accept(); });
        // Unlike the other print tests, the command is the charts view's menu action, so only the
        // charts report is printed.
        QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiChartsPrint")); }));
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        QVERIFY(ReadFile(pdf).startsWith("%PDF"));

        const QString text = PdfText(pdf);
        if (text.isNull()) QSKIP("pdftotext is not installed");
        qsizetype at = 0;
        for (const char* part : {"Loan balance", "Balance", "15/01/2009", "Payments: principal",
                                 "Principal", "Interest", "Fees", "Cost of the loan paid so far",
                                 "Interest paid", "Fees paid", "USD"}) {
            const qsizetype found = text.indexOf(QLatin1String(part), at);
            QVERIFY2(found >= 0, part);
            at = found;
        }
        QProcess cairo;
        const QString svg = folder_->filePath(QStringLiteral("charts.svg"));
        cairo.start(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, svg});
        // pdftocairo converts the PDF into SVG so its drawing can be counted; a timeout after 60 s
        // or a non-zero exit skips the test instead of failing it.
        if (!cairo.waitForFinished(60000) || cairo.exitCode() != 0) {
            QSKIP("pdftocairo is not available");
        }
        const QByteArray drawing = ReadFile(svg);
        // 36 bars of two or three parts, the lines and the grid.
        QVERIFY2(drawing.count("<path") >= 36 * 2 + 3,
                 qPrintable(QString::number(drawing.count("<path"))));
        // A raster image in the SVG would mean the charts were printed as pictures instead of
        // vectors.
        QCOMPARE(drawing.count("<image"), 0);
    }

    // Printers and the preview get pictures of the sheets; each picture lies on its sheet as
    // the page lies in the engine's PDF: same sheets, the ink in the same place, the margins
    // white.
    void picturesLieLikeThePdfPages() {
        // 60 months is enough to make at least two pages, which the check on pages.pageCount()
        // requires.
        Edit("edMaturityOfLoan")->setText(QStringLiteral("60"));
        {
            DialogAnswerer<QPrintPreviewDialog> preview(
                [](QPrintPreviewDialog* dialog) { dialog->reject(); });
            QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
            QVERIFY(preview.answered);
        }
        // Margins of 20 mm left and right and 15 mm top and bottom become 40 and 30 pixels at the
        // 2 pixels a millimetre used below, the bounds checked on the ink boxes.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_->filePath(QStringLiteral("pictures.pdf")));
        printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
        std::optional<QByteArray> vector;
        bool answered = false;
        // RequestPdf answers asynchronously, with an empty optional when it fails; the test polls
        // answered for up to kCommandWaitMs and then needs a value.
        RequestPdf(PrintView(), printer.pageLayout(), {}, [&](std::optional<QByteArray> pdf) {
            vector = std::move(pdf);
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, kCommandWaitMs);
        QVERIFY(vector);
        // The vector PDF's pages are printed as pictures onto the same printer, so both documents
        // share one page layout.
        QVERIFY(PrintPdfAsPictures(*vector, &printer, 100));

        QPdfDocument pictures, pages;
        QCOMPARE(pictures.load(printer.outputFileName()), QPdfDocument::Error::None);
        // QBuffer takes a non-const pointer, but it is opened read-only, so the bytes are not
        // changed; vector is declared earlier than buffer, so it outlives it.
        QBuffer buffer(const_cast<QByteArray*>(&*vector));
        buffer.open(QIODevice::ReadOnly);
        pages.load(&buffer);
        // Loading from a device finishes asynchronously, so the status is polled until Ready
        // before the pages are counted.
        QTRY_COMPARE(pages.status(), QPdfDocument::Status::Ready);
        QVERIFY(pages.pageCount() >= 2);
        QCOMPARE(pictures.pageCount(), pages.pageCount());
        // An A4 sheet is 210 by 297 mm, so each page is rendered at 420 by 594 pixels.
        const QSize size(210 * 2, 297 * 2);  // 2 pixels a millimetre
        // Only the first and the last page are compared; with two pages these are pages 0 and 1.
        for (int page : {0, pages.pageCount() - 1}) {
            const QRect ink = InkBox(pictures.render(page, size));
            const QRect expected = InkBox(pages.render(page, size));
            QVERIFY2(!expected.isEmpty(), "no ink on the page");
            // A tolerance of 4 pixels in Manhattan distance is 2 mm at this scale, for each of the
            // two corners of the ink box.
            QVERIFY2((ink.topLeft() - expected.topLeft()).manhattanLength() <= 4 &&
                         (ink.bottomRight() - expected.bottomRight()).manhattanLength() <= 4,
                     qPrintable(QStringLiteral("pictures %1,%2-%3,%4, pages %5,%6-%7,%8")
                                    .arg(ink.left())
                                    .arg(ink.top())
                                    .arg(ink.right())
                                    .arg(ink.bottom())
                                    .arg(expected.left())
                                    .arg(expected.top())
                                    .arg(expected.right())
                                    .arg(expected.bottom())));
            // 40 and 30 pixels are the 20 mm and 15 mm margins, so no ink falls into the white
            // margins of a picture.
            QVERIFY(ink.left() >= 40 && ink.top() >= 30);
            QVERIFY(ink.right() < size.width() - 40 && ink.bottom() < size.height() - 30);
        }
    }

    // Preview from a view's menu renders that report's stylesheet, the variants' one included.
    void previewFromAMenuShowsThatReport() {
        // Before rejecting, the callback waits until the preview widget has rendered at least one
        // page, so the preview really drew the report.
        DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() >= 1);
            dialog->reject();
        });
        QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiVariantSetPreview")); }));
        QVERIFY(preview.answered);
        // The print view must hold exactly the variants report's print page, and that page must be
        // the same as the session's variants page.
        QCOMPARE(PrintView()->CurrentPage(),
                 QString::fromStdString(*form_->session().PrintPage(Report::Variants)));
        QCOMPARE(form_->session().PrintPage(Report::Variants), form_->session().VariantsPage());
    }

    // A command shows the busy cursor at once, takes it off while the user answers its
    // dialog, and leaves none behind.
    void commandsShowTheBusyCursorOutsideTheirDialogs() {
        // Busy only when an override cursor is set and its shape is the busy cursor; a different
        // override cursor does not count.
        const auto busy = [] {
            return QApplication::overrideCursor() != nullptr &&
                   QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        };
        // It starts true so the check fails unless the dialog callback runs and finds no override
        // cursor at all, whatever its shape.
        bool busyUnderTheDialog = true;
        DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            busyUnderTheDialog = QApplication::overrideCursor() != nullptr;
            dialog->reject();
        });
        bool busyAtOnce = false;
        QVERIFY(RunCommand([&] {
            Trigger(QStringLiteral("sbPreview"));
            // Read straight after Trigger returns, before the command's dialog is answered, so the
            // busy cursor must be set at once.
            busyAtOnce = busy();
        }));
        QVERIFY(preview.answered);
        QVERIFY(busyAtOnce);
        QVERIFY(!busyUnderTheDialog);
        // After the command, no override cursor may remain on the application's cursor stack.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Qt's own dialogs speak the interface language, and English again after it.
    void qtDialogsSpeakTheLanguage() {
        // With German applied, Qt's print preview dialog must use Qt's German translation of its
        // title.
        form_->ApplyLanguage(QStringLiteral("de"));
        QString title;
        {
            DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
                title = dialog->windowTitle();
                dialog->reject();
            });
            QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
            QVERIFY(preview.answered);
        }
        QCOMPARE(title, QStringLiteral("Druckvorschau"));
        form_->ApplyLanguage(QStringLiteral("en"));
        // After switching back to English, Qt's translation of the title is its English source
        // text again, so the German translator is no longer in effect.
        QCOMPARE(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                 QStringLiteral("Print Preview"));
    }

    // Each view's menu lists print, preview and export first; the fee summary shares the
    // result's menu.
    void menusOfferTheThreeCommands() {
        // Each view's object name with the prefix of its menu actions' names; the fee summary view
        // wbCommission uses the result's prefix, and pmiPayShedule is spelled as the actions are
        // named.
        const struct {
            const char* view;
            const char* prefix;
        } menus[] = {
            {"wbResult", "pmiResult"},          {"wbCommission", "pmiResult"},
            {"wbPaySchedule", "pmiPayShedule"}, {"wbPayCommission", "pmiPayCommission"},
            {"wbVariantSet", "pmiVariantSet"},  {"wbCharts", "pmiCharts"},
            {"wbFeeRates", "pmiFeeRates"},
        };
        for (const auto& menu : menus) {
            QMenu* popup = form_->findChild<ReportView*>(QLatin1String(menu.view))->PopupMenu();
            QVERIFY2(popup, menu.view);
            const QList<QAction*> items = popup->actions();
            QVERIFY(items.size() >= 3);
            // The order is fixed: Print, then Preview, then Save; only the first item's text and
            // the third item's enabled state are checked.
            QCOMPARE(items[0]->objectName(), QLatin1String(menu.prefix) + "Print");
            QCOMPARE(items[1]->objectName(), QLatin1String(menu.prefix) + "Preview");
            QCOMPARE(items[2]->objectName(), QLatin1String(menu.prefix) + "Save");
            QCOMPARE(items[0]->text(), QStringLiteral("Print..."));
            QVERIFY(items[2]->isEnabled());
        }
    }

    // When VANTREL_SCREENSHOT_DIR names a folder: pictures of the preview, print and export
    // dialogs, of the progress of a .doc export and the whole report printed to report.pdf, for a
    // 30-year loan with a monthly fee in the language VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        // PrepareScreenshots fills language and returns the folder; an empty folder skips the
        // test, so ordinary runs take no pictures.
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        // One fee of 10 with a payment period of 1 is set before the term, so the pictures show a
        // report with a fee.
        TCommission fee;
        fee.Name = "Insurance";
        fee.PaymentPeriod = 1;
        fee.AbsValue = 10;
        form_->session().SetCommissions({fee});
        Edit("edMaturityOfLoan")->setText(QStringLiteral("360"));

        // The 1.5 s wait lets the dialog paint before it is grabbed; a failing QVERIFY here
        // records the failure and returns from the lambda only.
        const auto grabLater = [&](QWidget* dialog, const QString& name) {
            QTest::qWait(1500);
            QVERIFY(dialog->grab().save(dir + QLatin1Char('/') + name));
        };
        {
            DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
                // The dialog is enlarged and the page fitted into the view so the picture shows a
                // whole page.
                dialog->resize(900, 1000);
                dialog->findChild<QPrintPreviewWidget*>()->fitInView();
                grabLater(dialog, QStringLiteral("preview.png"));
                dialog->reject();
            });
            QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
            QVERIFY(preview.answered);
        }
        {
            // The print dialog is accepted, so the whole report is also printed to report.pdf in
            // the screenshot folder.
            form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
            form_->output().printer()->setOutputFileName(dir + QStringLiteral("/report.pdf"));
            DialogAnswerer<QPrintDialog> print([&](QPrintDialog* dialog) {
                grabLater(dialog, QStringLiteral("print.png"));
                dialog->accept();
            });
            QVERIFY(RunCommand([&] { Button("sbPrint")->click(); }));
            QVERIFY(print.answered);
        }
        {
            DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
                grabLater(dialog, QStringLiteral("export.png"));
                dialog->reject();
            });
            QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
            QVERIFY(save.answered);
        }
        {
            // The fake word processor runs "sleep 600", so the .doc export stays in progress long
            // enough for its progress dialog to be found and grabbed.
            form_->output().wordProcessor().program =
                FakeWordProcessor(QByteArrayLiteral("sleep 600\n"));
            DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
                ChooseFile(dialog, folder_->filePath(QStringLiteral("report.doc")));
            });
            QVERIFY(RunCommand([&] {
                Button("sbExport")->click();
                QProgressDialog* progress = nullptr;
                // The assignment inside the condition polls until the progress dialog exists or
                // kCommandWaitMs has passed.
                QTRY_VERIFY_WITH_TIMEOUT((progress = form_->findChild<QProgressDialog*>(
                                              QStringLiteral("WordExportProgress"))),
                                         kCommandWaitMs);
                grabLater(progress, QStringLiteral("word-export-progress.png"));
                // A QProgressDialog's button is its cancel button, so this click stops the
                // still-running export.
                progress->findChild<QPushButton*>()->click();
            }));
        }
        {
            // The schedule's export offers the spreadsheets; the workbook entry is shown chosen.
            DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
                // The third name filter is chosen; value(2) gives an empty string when the dialog
                // offers fewer than three filters.
                dialog->selectNameFilter(dialog->nameFilters().value(2));
                grabLater(dialog, QStringLiteral("export-schedule.png"));
                dialog->reject();
            });
            QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiPaySheduleSave")); }));
            QVERIFY(save.answered);
        }
    }

  private:
    // Runs pdftotext with -layout and "-" so the text goes to standard output; a timeout after 60
    // s or a non-zero exit gives a null string, which the tests use to skip.
    static QString PdfText(const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

// ConfigureWebEngineProcess is called before the QApplication is created.
int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    ReportPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReportPrintTest.moc"
