// Printing, preview and export from the toolbar and the report views' menus.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>

#include "DialogAnswerer.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "documents/ReportTables.h"
#include "model/Commission.h"
#include "presentation/CsvExport.h"
#include "presentation/ReportRenderer.h"
#include "window/MainForm.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/ViewPrinting.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Commands wait for the engine and the word processor; a slow machine may take long.
constexpr int kCommandWaitMs = 60000;

// The smallest rectangle holding every dark pixel of a rendered page.
QRect InkBox(const QImage& page) {
    // Starts as an empty rectangle; uniting it with each 1×1 pixel rectangle grows it to the
    // bounds of all matching pixels, so a page whose only dark pixel is at (10, 20) gives a 1×1
    // box at 10,20, and a page with no dark pixel stays empty.
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            // A pixel counts as ink when it is more than half opaque and its grey value is below
            // 160, so light greys and transparent areas are ignored.
            if (colour.alpha() > 128 && qGray(colour.rgb()) < 160) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file look
// the same; the polling in cancelStopsTheWordProcessor relies on this to wait until the script has
// written its process number.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fails the test if the file cannot be opened for writing or if fewer bytes are written than
// given.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// The fixture supplies form_ (the main window) and errors_ (the recorded error texts); this class
// adds a temporary folder and a record of the files the window asked the desktop to open.
class ReportOutputTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    // Runs once, before the first test function.
    void initTestCase() { UseOwnSettings(); }

    // Runs before every test function and every data row, so each row starts with a newly opened
    // window and empty records.
    void init() {
        // Errors::Record makes error messages land in errors_.texts, which the tests compare
        // against exact strings.
        QVERIFY(OpenMainWindow(Errors::Record));
        opened_.clear();
        // Replaces the desktop opener, so an exported file is only appended to opened_ and nothing
        // is launched; tests then check that exactly the written path was opened, or that nothing
        // was.
        form_->output().SetFileOpener([this](const QString& path) { opened_ << path; });
        // A new temporary folder for each test; replacing the pointer deletes the previous folder
        // and everything in it.
        folder_ = std::make_unique<QTemporaryDir>();
    }

    void cleanup() { CloseMainWindow(); }

    // Builds four languages times six commands, 24 rows, each with the default file name the save
    // dialog should propose in that language.
    void exportWritesTheReportOfEachCommand_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("defaultName");
        const struct {
            const char* command;
            Report report;
            bool table;
            // A pointer to a string member of TrStrings, so each row can pick its own translated
            // default name out of the same strings object.
            std::string TrStrings::*name;
        } commands[] = {
            {"sbExport", Report::WholeReport, false, &TrStrings::TrStrSaveToFileReport},
            {"pmiResultSave", Report::Result, false, &TrStrings::TrStrSaveToFileTermsOfCredit},
            {"pmiPaySheduleSave", Report::Schedule, true,
             &TrStrings::TrStrSaveToFileRepaymentSchedule},
            {"pmiPayCommissionSave", Report::FeePayments, true,
             &TrStrings::TrStrSaveToFileCommission},
            {"pmiVariantSetSave", Report::Variants, true,
             &TrStrings::TrStrSaveToFileRepaymentVariants},
            {"pmiChartsSave", Report::Charts, true, &TrStrings::TrStrSaveToFileCharts},
        };
        for (const char* language : {"en", "fr", "de", "ru"}) {
            // A separate LoanSession per language gives the translated names without touching the
            // window's own session.
            LoanSession names(kToday, PointSettings());
            names.ApplyLanguage(language);
            for (const auto& command : commands) {
                QTest::addRow("%s %s", language, command.command)
                    << language << command.command << static_cast<int>(command.report)
                    << command.table << QString::fromStdString(names.strings().*command.name);
            }
        }
    }

    // The file holds exactly the page the view would show, in its code page; a name without
    // extension gets ".htm"; the exported page then opens on the desktop.
    void exportWritesTheReportOfEachCommand() {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QFETCH(int, report);
        QFETCH(bool, table);
        QFETCH(QString, defaultName);
        form_->ApplyLanguage(language);
        // Chosen without an extension, so the test also checks that ".htm" is appended.
        const QString chosen = folder_->filePath(QStringLiteral("report"));
        QString preset;
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("HtmlSaveDialog"));
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("htm"));
            // HTML, Word and all files; the table reports offer the spreadsheets too.
            QCOMPARE(dialog->nameFilters().size(), table ? 5 : 3);
            // The name the dialog proposes, without folder or extension, is compared with the
            // translated default name of the row.
            preset = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
            ChooseFile(dialog, chosen);
        });
        // RunCommand returns only when the output object has emitted finished, so the file is
        // complete before it is read.
        QVERIFY(RunCommand([&] { Trigger(command); }));
        QVERIFY(answerer.answered);
        QCOMPARE(preset, defaultName);
        const QString written = chosen + QStringLiteral(".htm");
        QCOMPARE(opened_, QStringList{written});

        // The expected bytes are made from the same page the session would print, passed through
        // the same export encoding, so any difference in the written file fails the comparison.
        const std::optional<std::string> page =
            form_->session().PrintPage(static_cast<Report>(report));
        QVERIFY(page);
        const QByteArray bytes = ReadFile(written);
        QCOMPARE(bytes, QByteArray::fromStdString(EncodePageForExport(*page)));
        // The charset declared in the page's meta tag must be windows-1251 for Russian and
        // windows-1252 for the other three languages.
        QCOMPARE(QString::fromStdString(MetaCharset(bytes.toStdString())),
                 language == QLatin1String("ru") ? QStringLiteral("windows-1251")
                                                 : QStringLiteral("windows-1252"));
    }

    // ".DOC" and ".Doc" go to the word processor; the document then opens on the desktop.
    void docNamesMakeAWordDocument_data() {
        // Both rows differ only in the case of the extension, so the check on ".doc" must ignore
        // case.
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << QStringLiteral("report.DOC");
        QTest::newRow("mixed case") << QStringLiteral("report.Doc");
    }
    void docNamesMakeAWordDocument() {
        QFETCH(QString, name);
        // The fake script writes a known signature, so the result can be checked without a real
        // word processor.
        form_->output().wordProcessor().program = FakeWordProcessor();
        const QString chosen = folder_->filePath(name);
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        // The chosen file begins with the bytes the fake script wrote into its output folder, so
        // the converter's result reached the chosen name.
        QVERIFY(ReadFile(chosen).startsWith("\xD0\xCF\x11\xE0"));
        QCOMPARE(opened_, QStringList{chosen});
    }

    // Cancel in the progress dialog stops the word processor while it runs: the dialog goes,
    // the chosen file stays as it was, the private folder is removed, nothing is said or opened.
    void cancelStopsTheWordProcessor_data() {
        // One row starts with no file at the target, the other with an old file that must survive
        // the cancelled export.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("english, new file") << QStringLiteral("en") << false;
        QTest::newRow("russian, file replaced") << QStringLiteral("ru") << true;
    }
    void cancelStopsTheWordProcessor() {
        QFETCH(QString, language);
        QFETCH(bool, targetExists);
        form_->ApplyLanguage(language);
        // The script writes its shell process number here before sleeping, so the test knows both
        // that it started and which process to look for afterwards.
        const QString started = folder_->filePath(QStringLiteral("converter-pid"));
        WordProcessor& processor = form_->output().wordProcessor();
        // The script records its process number, sleeps ten minutes and only then would write the
        // document, so it is still running when Cancel is clicked.
        processor.program = FakeWordProcessor(
            QStringLiteral("echo $$ > '%1'; sleep 600\n").arg(started).toUtf8() + kWritesADocument);
        // Longer than the test waits: only Cancel can end the conversion in time.
        processor.timeLimit = std::chrono::milliseconds(3 * kCommandWaitMs / 2);
        // The converter's private folders go under tmp inside the test folder, so the test can
        // check afterwards that none is left.
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("tmp")));
        processor.temporaryRoot = folder_->filePath(QStringLiteral("tmp")).toStdString();
        const QString chosen = folder_->filePath(QStringLiteral("report.doc"));
        // Old contents that must still be there after the cancel.
        if (targetExists) WriteFile(chosen, "the old report");

        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        // The spy is created before the click so a finished signal emitted at any time afterwards
        // is counted.
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        // Clicked directly rather than through RunCommand, because the test must act on the
        // progress dialog while the command is still running.
        Button("sbExport")->click();
        // A guarded pointer, because the dialog may be deleted when the export ends; the later
        // check accepts a null pointer or a hidden dialog.
        QPointer<QProgressDialog> progress;
        QTRY_VERIFY_WITH_TIMEOUT(
            (progress = form_->findChild<QProgressDialog*>(QStringLiteral("WordExportProgress"))),
            kCommandWaitMs);
        // Waiting until the process number is written makes sure Cancel hits a running converter
        // rather than one not yet started.
        QTRY_VERIFY_WITH_TIMEOUT(!ReadFile(started).isEmpty(), kCommandWaitMs);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowModality(), Qt::WindowModal);
        const TrStrings& strings = form_->session().strings();
        QCOMPARE(progress->labelText(), DisplayText(strings.TrStrCreateMsWordDocProgress));
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), DisplayText(strings.TrStrCreateMsWordDocCancel));
        // Nothing may have finished before Cancel, otherwise the test would not be testing a
        // running conversion.
        QVERIFY(finished.isEmpty());

        cancel->click();
        // Either the signal already arrived during the click or the test waits up to a minute for
        // it.
        QVERIFY(!finished.isEmpty() || finished.wait(kCommandWaitMs));
        QVERIFY(!progress || !progress->isVisible());
        const pid_t converter = ReadFile(started).trimmed().toInt();
        QVERIFY(converter > 0);
        // Signal 0 only asks whether the process exists; -1 means it is no longer there.
        QCOMPARE(::kill(converter, 0), -1);  // ended, not left running
        QCOMPARE(errors_.texts, QStringList());
        QVERIFY(opened_.isEmpty());
        if (targetExists) {
            QCOMPARE(ReadFile(chosen), QByteArray("the old report"));
        } else {
            QVERIFY(!QFile::exists(chosen));
        }
        // Hidden entries count too, so even a dot folder left behind fails the comparison.
        QCOMPARE(QDir(folder_->filePath(QStringLiteral("tmp")))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());
        // The busy cursor set for the command must be taken off on the cancel path as well.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A program name that cannot be found must give the translated error naming what to install,
    // and write or open nothing.
    void missingWordProcessorIsNamed() {
        // A name that is not installed, so starting the converter fails.
        form_->output().wordProcessor().program =
            QStringLiteral("vantrel-no-word-processor").toStdString();
        const QString chosen = folder_->filePath(QStringLiteral("report.doc"));
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        // Exactly one error, and it is the translated message, not a generic failure text.
        QCOMPARE(errors_.texts, QStringList{QString::fromStdString(
                                    form_->session().strings().TrStrCreateNoMsWordError)});
        QVERIFY(errors_.texts.value(0).contains(QStringLiteral("LibreOffice")));
        // The package to install is named.
        QVERIFY(errors_.texts.value(0).contains(QStringLiteral("libreoffice-writer")));
        // Nothing is created at the chosen name when the converter cannot start.
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opened_.isEmpty());
    }

    // Root may write anywhere but into /proc: a target that cannot be written gives the error
    // box, leaves no file and opens nothing.
    void unwritableTargetGivesTheErrorBox() {
        // /proc refuses new files even for root, so writing fails whoever runs the test.
        const QString chosen = QStringLiteral("/proc/vantrel-report.htm");
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        // Exactly one error box, no second message for the same failure.
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opened_.isEmpty());
    }

    // ".xlsx" and ".csv" names write the report's table as a spreadsheet, which then opens.
    void spreadsheetNamesWriteTheTable_data() {
        // The extras column marks reports that only have rows after an extra repayment is set.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("extras");
        QTest::newRow("schedule xlsx")
            << QStringLiteral("pmiPaySheduleSave") << QStringLiteral("schedule.xlsx")
            << static_cast<int>(Report::Schedule) << false;
        // An upper-case extension must also be taken as a spreadsheet name.
        QTest::newRow("fees CSV") << QStringLiteral("pmiPayCommissionSave")
                                  << QStringLiteral("fees.CSV")
                                  << static_cast<int>(Report::FeePayments) << false;
        QTest::newRow("variants csv")
            << QStringLiteral("pmiVariantSetSave") << QStringLiteral("variants.csv")
            << static_cast<int>(Report::Variants) << false;
        QTest::newRow("early repayment csv")
            << QStringLiteral("pmiEarlyRepaymentSave") << QStringLiteral("early.csv")
            << static_cast<int>(Report::EarlyRepayment) << true;
        QTest::newRow("early repayment xlsx")
            << QStringLiteral("pmiEarlyRepaymentSave") << QStringLiteral("early.xlsx")
            << static_cast<int>(Report::EarlyRepayment) << true;
        QTest::newRow("chart data csv")
            << QStringLiteral("pmiChartsSave") << QStringLiteral("charts.csv")
            << static_cast<int>(Report::Charts) << true;
        QTest::newRow("comparison csv")
            << QStringLiteral("pmiCompareSave") << QStringLiteral("offers.csv")
            << static_cast<int>(Report::Compare) << false;
    }
    void spreadsheetNamesWriteTheTable() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(int, report);
        QFETCH(bool, extras);
        // Russian texts make the CSV headings non-ASCII, so the encoding check below is
        // meaningful.
        form_->ApplyLanguage(QStringLiteral("ru"));
        if (extras) {
            // One extra repayment on the fourth payment date.
            ExtraRepayment extra;
            // at() needs the schedule to have at least five rows; the default loan provides them.
            extra.from = form_->session().state().schedule.at(4).date;
            extra.amount = 100;
            form_->session().extraRepayments().Set({extra});
        }
        const QString chosen = folder_->filePath(name);
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Trigger(command); }));
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        QCOMPARE(opened_, QStringList{chosen});
        const QByteArray bytes = ReadFile(chosen);
        // A workbook is checked only by its first four bytes; its contents are not compared.
        if (name.endsWith(QLatin1String(".xlsx"))) {
            QVERIFY(bytes.startsWith("PK\x03\x04"));
        } else {
            // The CSV must equal what CsvText makes from the session's table for that report, byte
            // for byte.
            const ReportTable table = form_->session().Table(static_cast<Report>(report));
            QCOMPARE(bytes, QByteArray::fromStdString(CsvText(table)));
            // The file starts directly with the first heading in UTF-8, so no bytes come before
            // it.
            QVERIFY(bytes.startsWith(QString::fromStdString(table.headings[0]).toUtf8()));
        }
    }

    // A name typed without extension gets the extension of the chosen type.
    void typedNameTakesTheChosenSpreadsheetType() {
        // No extension is typed; the extension must come from the chosen filter.
        const QString chosen = folder_->filePath(QStringLiteral("schedule"));
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            // The file type box of Qt's own dialog; the test needs that dialog rather than a
            // native one.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // Finds the last filter ending in "(*.csv)"; it must exist and must not be the first
            // filter, so choosing it is a real change.
            int csv = -1;
            for (int i = 0; i < dialog->nameFilters().size(); ++i) {
                if (dialog->nameFilters()[i].endsWith(QLatin1String("(*.csv)"))) csv = i;
            }
            QVERIFY(csv > 0);
            // Setting the index alone emits no activation signals, which is why both are emitted
            // by hand below.
            types->setCurrentIndex(csv);
            // As the user's choice: the box tells both its index and its text.
            emit types->activated(csv);
            emit types->textActivated(types->itemText(csv));
            ChooseFile(dialog, chosen);
        });
        QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiPaySheduleSave")); }));
        QCOMPARE(errors_.texts, QStringList());
        // ".csv" is appended to the typed name and that path is opened.
        QCOMPARE(opened_, QStringList{chosen + QStringLiteral(".csv")});
        // The first heading is "№" followed by a comma, so this is CSV text and not a workbook.
        QVERIFY(ReadFile(chosen + QStringLiteral(".csv")).startsWith("\xE2\x84\x96,"));  // "№,"
    }

    // The whole report and the loan terms are not tables: a spreadsheet name is refused with a
    // message and nothing is written, even when typed rather than chosen from the filters.
    void spreadsheetNameOfAReportThatIsNoTableIsRefused() {
        // A spreadsheet name typed for the whole report, which has no table.
        const QString chosen = folder_->filePath(QStringLiteral("report.xlsx"));
        QStringList filters;
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            ChooseFile(dialog, chosen);
        });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        // The whole report offers only the three non-spreadsheet filters.
        QCOMPARE(filters.size(), 3);
        // The refusal is the translated message, and it is the only error.
        QCOMPARE(errors_.texts, QStringList{QString::fromStdString(
                                    form_->session().strings().TrStrSpreadsheetNoTable)});
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opened_.isEmpty());
    }

    // Same as the export case, but through the printer writing a PDF file into /proc.
    void printToAnUnwritablePdfGivesTheErrorBox() {
        const QString pdf = QStringLiteral("/proc/vantrel-report.pdf");
        // The printer is set up before the command, and accepting the print dialog keeps this
        // output, so the failure comes from writing the file.
        form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
        form_->output().printer()->setOutputFileName(pdf);
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->accept(); });
        QVERIFY(RunCommand([&] { Button("sbPrint")->click(); }));
        QVERIFY(answerer.answered);
        // Exactly one error box and no file left.
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY(!QFile::exists(pdf));
    }

    // With a calculation error, export opens no dialog and writes nothing; print and preview
    // show the error page.
    void calculationErrorExportsNothing() {
        // A value that makes the calculation fail, as the check on CalculationSucceeded confirms
        // below.
        Edit("edRelativeNumber")->setText(QStringLiteral("100"));
        {
            // Answers any dialog; its scope ends before the preview's answerer is made, so it
            // cannot catch the preview.
            DialogAnswerer<QDialog> watcher([](QDialog* dialog) { dialog->reject(); });
            QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
            // Not answered means the export opened no dialog at all.
            QVERIFY(!watcher.answered);
        }
        QVERIFY(!form_->session().CalculationSucceeded());
        QVERIFY(opened_.isEmpty());
        // The test folder stays empty: no file, not even a partial one, was written.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        // Printing without a preview leaves the error page built with false in the print view.
        QCOMPARE(PrintView()->CurrentPage(),
                 QString::fromStdString(form_->session().ErrorPage(false)));

        DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            // The preview must lay out exactly one page before it is closed.
            QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() == 1);
            dialog->reject();
        });
        QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
        QVERIFY(preview.answered);
        const QString errorPage = QString::fromStdString(form_->session().ErrorPage(true));
        // After the preview, the print view holds the error page built with true, and that page
        // contains the session's error text.
        QCOMPARE(PrintView()->CurrentPage(), errorPage);
        QVERIFY(errorPage.contains(QString::fromStdString(form_->session().errorText())));
    }

    // The whole report of a 30-year loan printed to a PDF file: real text, every section in
    // order, done in a few seconds.
    void printToPdfKeepsTheText() {
        // 360 months gives a long schedule, so the PDF runs to many pages.
        Edit("edMaturityOfLoan")->setText(QStringLiteral("360"));
        const QString pdf = folder_->filePath(QStringLiteral("report.pdf"));
        form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
        form_->output().printer()->setOutputFileName(pdf);
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->accept(); });
        // The time is only logged; no limit is asserted.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(RunCommand([&] { Button("sbPrint")->click(); }));
        qInfo("whole report, 360 months, printed to PDF in %lld ms", clock.elapsed());
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        QVERIFY(ReadFile(pdf).startsWith("%PDF"));

        const QString text = PdfText(pdf);
        // A null string means pdftotext could not be run or failed, so the text checks are skipped
        // rather than failed.
        if (text.isNull()) QSKIP("pdftotext is not installed");
        qsizetype at = 0;
        // Each search starts where the previous part was found, so the parts must appear in this
        // order; "15/01/2039" appears twice so the end date must be found both in the terms and
        // after the schedule's first date.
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
        // 36 months gives 36 bars, the number the path count below relies on.
        Edit("edMaturityOfLoan")->setText(QStringLiteral("36"));
        const QString pdf = folder_->filePath(QStringLiteral("charts.pdf"));
        form_->output().printer()->setOutputFormat(QPrinter::PdfFormat);
        form_->output().printer()->setOutputFileName(pdf);
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->accept(); });
        QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiChartsPrint")); }));
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        QVERIFY(ReadFile(pdf).startsWith("%PDF"));

        const QString text = PdfText(pdf);
        if (text.isNull()) QSKIP("pdftotext is not installed");
        qsizetype at = 0;
        // Texts found in this order show that the chart labels are real text in the PDF.
        for (const char* part : {"Loan balance", "Balance", "15/01/2009", "Payments: principal",
                                 "Principal", "Interest", "Fees", "Cost of the loan paid so far",
                                 "Interest paid", "Fees paid", "USD"}) {
            const qsizetype found = text.indexOf(QLatin1String(part), at);
            QVERIFY2(found >= 0, part);
            at = found;
        }
        // pdftocairo turns the PDF into SVG, where vector shapes become path elements and pictures
        // become image elements.
        QProcess cairo;
        const QString svg = folder_->filePath(QStringLiteral("charts.svg"));
        cairo.start(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), pdf, svg});
        // Without the tool the vector check is skipped rather than failed.
        if (!cairo.waitForFinished(60000) || cairo.exitCode() != 0) {
            QSKIP("pdftocairo is not available");
        }
        const QByteArray drawing = ReadFile(svg);
        // 36 bars of two or three parts, the lines and the grid.
        QVERIFY2(drawing.count("<path") >= 36 * 2 + 3,
                 qPrintable(QString::number(drawing.count("<path"))));
        QCOMPARE(drawing.count("<image"), 0);
    }

    // Printers and the preview get pictures of the sheets; each picture lies on its sheet as
    // the page lies in the engine's PDF: same sheets, the ink in the same place, the margins
    // white.
    void picturesLieLikeThePdfPages() {
        // 60 months gives a report of at least two pages, so the first and last pages differ.
        Edit("edMaturityOfLoan")->setText(QStringLiteral("60"));
        {
            // The preview loads the whole report into the print view, which RequestPdf then
            // renders.
            DialogAnswerer<QPrintPreviewDialog> preview(
                [](QPrintPreviewDialog* dialog) { dialog->reject(); });
            QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
            QVERIFY(preview.answered);
        }
        // The same layout is used for the engine's PDF and for the pictures, so their pages can be
        // compared.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_->filePath(QStringLiteral("pictures.pdf")));
        // Margins of 20 mm left and right and 15 mm top and bottom, which the ink checks below
        // turn into pixels.
        printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
        std::optional<QByteArray> vector;
        bool answered = false;
        // The engine answers asynchronously; the callback stores the PDF, or nothing on failure,
        // and sets answered so the test can wait for it.
        RequestPdf(PrintView(), printer.pageLayout(), {}, [&](std::optional<QByteArray> pdf) {
            vector = std::move(pdf);
            answered = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, kCommandWaitMs);
        QVERIFY(vector);
        // Draws each page of the engine's PDF as a picture onto the printer, here a PDF file.
        QVERIFY(PrintPdfAsPictures(*vector, &printer, 100));

        QPdfDocument pictures, pages;
        QCOMPARE(pictures.load(printer.outputFileName()), QPdfDocument::Error::None);
        // QBuffer needs a non-const array; it is opened read-only, so the bytes are not changed.
        QBuffer buffer(const_cast<QByteArray*>(&*vector));
        buffer.open(QIODevice::ReadOnly);
        pages.load(&buffer);
        // Loading from a device may finish later, so the test waits until the document is ready.
        QTRY_COMPARE(pages.status(), QPdfDocument::Status::Ready);
        QVERIFY(pages.pageCount() >= 2);
        QCOMPARE(pictures.pageCount(), pages.pageCount());
        // A4 at 2 pixels a millimetre: 420 × 594 pixels.
        const QSize size(210 * 2, 297 * 2);  // 2 pixels a millimetre
        // Checks the first and the last page, which cover the start and end of the report.
        for (int page : {0, pages.pageCount() - 1}) {
            const QRect ink = InkBox(pictures.render(page, size));
            const QRect expected = InkBox(pages.render(page, size));
            QVERIFY2(!expected.isEmpty(), "no ink on the page");
            // Each corner of the ink box may differ by at most 4 pixels in total, about 2 mm.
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
            // At 2 pixels a millimetre the margins are 40 pixels left and right and 30 at top and
            // bottom; all ink must lie inside them.
            QVERIFY(ink.left() >= 40 && ink.top() >= 30);
            QVERIFY(ink.right() < size.width() - 40 && ink.bottom() < size.height() - 30);
        }
    }

    // Preview from a view's menu renders that report's stylesheet, the variants' one included.
    void previewFromAMenuShowsThatReport() {
        // The preview must show at least one page before it is closed.
        DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() >= 1);
            dialog->reject();
        });
        QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiVariantSetPreview")); }));
        QVERIFY(preview.answered);
        // The print view holds the variants page, not the whole report.
        QCOMPARE(PrintView()->CurrentPage(),
                 QString::fromStdString(*form_->session().PrintPage(Report::Variants)));
        // The page printed for the variants is the same page the variants view builds.
        QCOMPARE(form_->session().PrintPage(Report::Variants), form_->session().VariantsPage());
    }

    // A command shows the busy cursor at once, takes it off while the user answers its
    // dialog, and leaves none behind.
    void commandsShowTheBusyCursorOutsideTheirDialogs() {
        // True only when an override cursor is set and it is the busy cursor.
        const auto busy = [] {
            return QApplication::overrideCursor() != nullptr &&
                   QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        };
        // Starts true so the check passes only if the dialog really saw no override cursor.
        bool busyUnderTheDialog = true;
        DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            busyUnderTheDialog = QApplication::overrideCursor() != nullptr;
            dialog->reject();
        });
        bool busyAtOnce = false;
        QVERIFY(RunCommand([&] {
            // An "sb" name, so Trigger clicks the toolbar button.
            Trigger(QStringLiteral("sbPreview"));
            // Sampled as soon as the trigger returns, before RunCommand waits for finished.
            busyAtOnce = busy();
        }));
        QVERIFY(preview.answered);
        QVERIFY(busyAtOnce);
        QVERIFY(!busyUnderTheDialog);
        // After the command no override cursor is left.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Qt's own dialogs speak the interface language, and English again after it.
    void qtDialogsSpeakTheLanguage() {
        // German must reach Qt's own dialogs, not only the program's texts.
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
        // The preview dialog's title is Qt's German text.
        QCOMPARE(title, QStringLiteral("Druckvorschau"));
        form_->ApplyLanguage(QStringLiteral("en"));
        // After switching back, Qt's translation of the same text is English again.
        QCOMPARE(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                 QStringLiteral("Print Preview"));
    }

    // Each view's menu lists print, preview and export first; the fee summary shares the
    // result's menu.
    void menusOfferTheThreeCommands() {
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
            // The view's popup menu; its first three items are checked by object name.
            QMenu* popup = form_->findChild<ReportView*>(QLatin1String(menu.view))->PopupMenu();
            QVERIFY2(popup, menu.view);
            const QList<QAction*> items = popup->actions();
            QVERIFY(items.size() >= 3);
            QCOMPARE(items[0]->objectName(), QLatin1String(menu.prefix) + "Print");
            QCOMPARE(items[1]->objectName(), QLatin1String(menu.prefix) + "Preview");
            QCOMPARE(items[2]->objectName(), QLatin1String(menu.prefix) + "Save");
            // The first item's text is checked in the default language.
            QCOMPARE(items[0]->text(), QStringLiteral("Print..."));
            // The export item is enabled in every one of these menus.
            QVERIFY(items[2]->isEnabled());
        }
    }

    // When VANTREL_SCREENSHOT_DIR names a folder: pictures of the preview, print and export
    // dialogs, of the progress of a .doc export and the whole report printed to report.pdf, for a
    // 30-year loan with a monthly fee in the language VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        // Fills language from the environment and returns the folder, or an empty string when none
        // is set.
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        // A fee of 10 with payment period 1, so the report shows fee rows.
        TCommission fee;
        fee.Name = "Insurance";
        fee.PaymentPeriod = 1;
        fee.AbsValue = 10;
        form_->session().SetCommissions({fee});
        Edit("edMaturityOfLoan")->setText(QStringLiteral("360"));

        // Waits a second and a half so the dialog has painted before it is grabbed; a failed save
        // fails the test.
        const auto grabLater = [&](QWidget* dialog, const QString& name) {
            QTest::qWait(1500);
            QVERIFY(dialog->grab().save(dir + QLatin1Char('/') + name));
        };
        {
            DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
                dialog->resize(900, 1000);
                dialog->findChild<QPrintPreviewWidget*>()->fitInView();
                grabLater(dialog, QStringLiteral("preview.png"));
                dialog->reject();
            });
            QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
            QVERIFY(preview.answered);
        }
        {
            // The printed report is written as report.pdf into the screenshot folder.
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
            // A converter that only sleeps, so the progress dialog stays until Cancel is clicked.
            form_->output().wordProcessor().program =
                FakeWordProcessor(QByteArrayLiteral("sleep 600\n"));
            DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
                ChooseFile(dialog, folder_->filePath(QStringLiteral("report.doc")));
            });
            QVERIFY(RunCommand([&] {
                Button("sbExport")->click();
                // Found and grabbed inside the command's start, because the progress dialog exists
                // only while the export runs; clicking its button ends the command so RunCommand
                // can return.
                QProgressDialog* progress = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT((progress = form_->findChild<QProgressDialog*>(
                                              QStringLiteral("WordExportProgress"))),
                                         kCommandWaitMs);
                grabLater(progress, QStringLiteral("word-export-progress.png"));
                progress->findChild<QPushButton*>()->click();
            }));
        }
        {
            // The schedule's export offers the spreadsheets; the workbook entry is shown chosen.
            DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
                // The filter at index 2 is selected only for the picture; the dialog is then
                // rejected.
                dialog->selectNameFilter(dialog->nameFilters().value(2));
                grabLater(dialog, QStringLiteral("export-schedule.png"));
                dialog->reject();
            });
            QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiPaySheduleSave")); }));
            QVERIFY(save.answered);
        }
    }

  private:
    // Stops the whole run with a fatal message when the widget is missing, rather than failing one
    // test.
    template <typename T>
    T* Child(const char* name) {
        T* child = form_->findChild<T*>(QLatin1String(name));
        if (!child) qFatal("no widget %s", name);
        return child;
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QToolButton* Button(const char* name) { return Child<QToolButton>(name); }
    ReportView* PrintView() { return Child<ReportView>("wbPrint"); }

    // Starts an output command and waits for it to be over; false when it does not end.
    bool RunCommand(const std::function<void()>& start) {
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        start();
        return !finished.isEmpty() || finished.wait(kCommandWaitMs);
    }

    // Names starting with "sb" are toolbar buttons; every other name is a QAction found among the
    // window's children.
    void Trigger(const QString& command) {
        if (command.startsWith(QLatin1String("sb"))) {
            Button(command.toLatin1().constData())->click();
        } else {
            Child<QAction>(command.toLatin1().constData())->trigger();
        }
    }

    // Creates the output folder and writes fixed bytes followed by " document" as vantrel.doc
    // inside it.
    static constexpr char kWritesADocument[] =
        "mkdir -p \"$out\"; printf '\\320\\317\\021\\340 document' > \"$out/vantrel.doc\"\n";

    // A stand-in for the word processor: a shell script that knows the output folder as $out
    // and runs `body`; by default it writes a compound document's signature.
    std::string FakeWordProcessor(const QByteArray& body = kWritesADocument) {
        const QString path = folder_->filePath(QStringLiteral("fake-soffice"));
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        // The loop keeps the argument that follows --outdir in $out, so the body writes where the
        // caller asked for output.
        script.write(
            "#!/bin/sh\n"
            "for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=$a; prev=$a; done\n" +
            body);
        script.close();
        // Owner read, write and execute, so the script can be started as a program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path.toStdString();
    }

    // Returns a null string when the tool cannot run, times out after a minute or exits with an
    // error; callers use that to skip.
    static QString PdfText(const QString& pdf) {
        QProcess process;
        // "-layout" keeps the page's reading order and "-" sends the text to standard output.
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Recreated in init, so each test writes into its own empty folder.
    std::unique_ptr<QTemporaryDir> folder_;
    // The paths the window asked to open, in order; cleared in init.
    QStringList opened_;
};

int main(int argc, char** argv) {
    // Called before the QApplication is built.
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    ReportOutputTest test;
    // Runs the private slots in declaration order, each wrapped by init and cleanup.
    return QTest::qExec(&test, argc, argv);
}

#include "ReportOutputTest.moc"
