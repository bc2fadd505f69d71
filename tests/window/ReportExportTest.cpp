// Export of the reports from the toolbar and the views' menus: the HTML pages, the spreadsheets,
// and a calculation error that exports nothing.
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

#include "DialogAnswerer.h"
#include "ReportOutputFixture.h"
#include "WindowTestSupport.h"
#include "documents/ReportTables.h"
#include "presentation/CsvExport.h"
#include "presentation/ReportRenderer.h"
#include "support/PointSettings.h"
#include "window/MainForm.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

// Each test gets a main window whose exported files are recorded in opened_ rather than opened,
// and a temporary folder_ of its own. Errors land in errors_ rather than in message boxes, and
// RunCommand waits for the output's finished signal.
class ReportExportTest : public QObject, protected ReportOutputFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    // OpenOutputWindow clears opened_ and makes a new folder_, so no test sees files or opens left
    // by an earlier one; QVERIFY fails the test when the window never became visible.
    void init() { QVERIFY(OpenOutputWindow()); }
    void cleanup() { CloseMainWindow(); }

    // Builds 24 rows, four languages times six commands, each carrying the file name the save
    // dialog is expected to preset in that language.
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
            // A pointer to a member of TrStrings, so each row reads its own translated name from
            // whichever session's strings it is applied to.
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
            // This session only supplies the translated names for one language; it is built with
            // kToday and default PointSettings and never shown.
            LoanSession names(kToday, PointSettings());
            names.ApplyLanguage(language);
            for (const auto& command : commands) {
                // Rows are named like "fr pmiResultSave"; the report goes in as an int because
                // that is the column's type.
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
        // Applied before the command, so both the dialog's preset name and the page's code page
        // follow the language.
        form_->ApplyLanguage(language);
        // The chosen name has no extension, so the written file is only found at chosen + ".htm"
        // if the dialog's default suffix is applied.
        const QString chosen = folder_->filePath(QStringLiteral("report"));
        QString preset;
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("HtmlSaveDialog"));
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("htm"));
            // HTML, Word and all files; the table reports offer the spreadsheets too.
            QCOMPARE(dialog->nameFilters().size(), table ? 5 : 3);
            // Taken before ChooseFile replaces the selection; completeBaseName drops only the last
            // suffix, so "Repayment schedule.htm" gives "Repayment schedule". With no file
            // selected, value(0) gives an empty string and the comparison below fails.
            preset = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
            ChooseFile(dialog, chosen);
        });
        // RunCommand is false when the finished signal has not come within kCommandWaitMs, 60
        // seconds.
        QVERIFY(RunCommand([&] { Trigger(command); }));
        QVERIFY(answerer.answered);
        QCOMPARE(preset, defaultName);
        const QString written = chosen + QStringLiteral(".htm");
        // Exactly one open, of the written file, since the fixture's file opener only appends
        // paths.
        QCOMPARE(opened_, QStringList{written});

        // The expected bytes are rebuilt from the session's own print page for that report,
        // through the same export encoding. Any difference from what the view would show fails the
        // comparison.
        const std::optional<std::string> page =
            form_->session().PrintPage(static_cast<Report>(report));
        QVERIFY(page);
        const QByteArray bytes = ReadFile(written);
        QCOMPARE(bytes, QByteArray::fromStdString(EncodePageForExport(*page)));
        // Russian pages must declare windows-1251, every other language windows-1252.
        QCOMPARE(QString::fromStdString(MetaCharset(bytes.toStdString())),
                 language == QLatin1String("ru") ? QStringLiteral("windows-1251")
                                                 : QStringLiteral("windows-1252"));
    }

    // Root may write anywhere but into /proc: a target that cannot be written gives the error
    // box, leaves no file and opens nothing.
    void unwritableTargetGivesTheErrorBox() {
        // Nothing can be created in /proc, even by root, so the write is sure to fail.
        const QString chosen = QStringLiteral("/proc/vantrel-report.htm");
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        // Only the count of messages is checked, not their text.
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opened_.isEmpty());
    }

    // ".xlsx" and ".csv" names write the report's table as a spreadsheet, which then opens.
    void spreadsheetNamesWriteTheTable_data() {
        // Seven rows; "fees.CSV" shows that an upper-case extension still gives CSV, since only
        // ".xlsx" names skip the CSV comparison below.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("report");
        QTest::addColumn<bool>("extras");
        QTest::newRow("schedule xlsx")
            << QStringLiteral("pmiPaySheduleSave") << QStringLiteral("schedule.xlsx")
            << static_cast<int>(Report::Schedule) << false;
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
        // Russian makes the headings non-ASCII, so the check on the first heading also proves the
        // CSV is written as UTF-8.
        form_->ApplyLanguage(QStringLiteral("ru"));
        // The early repayment and chart rows are run with one extra repayment of 100 set, so those
        // reports have an extra payment to show.
        if (extras) {
            // One extra repayment on the fourth payment date.
            ExtraRepayment extra;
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
        if (name.endsWith(QLatin1String(".xlsx"))) {
            // An .xlsx file is a ZIP package, so only its local file header signature is checked,
            // not its content.
            QVERIFY(bytes.startsWith("PK\x03\x04"));
        } else {
            // The CSV must equal CsvText of the session's table for that report, byte for byte.
            const ReportTable table = form_->session().Table(static_cast<Report>(report));
            QCOMPARE(bytes, QByteArray::fromStdString(CsvText(table)));
            QVERIFY(bytes.startsWith(QString::fromStdString(table.headings[0]).toUtf8()));
        }
    }

    // A name typed without extension gets the extension of the chosen type.
    void typedNameTakesTheChosenSpreadsheetType() {
        const QString chosen = folder_->filePath(QStringLiteral("schedule"));
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            // The type box is looked up by the object name used in Qt's widget-based file dialog;
            // QVERIFY fails when no such box is found.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // Stays -1 when no filter ends in "(*.csv)"; requiring csv > 0 also rejects the first
            // filter, which is the HTML one.
            int csv = -1;
            for (int i = 0; i < dialog->nameFilters().size(); ++i) {
                if (dialog->nameFilters()[i].endsWith(QLatin1String("(*.csv)"))) csv = i;
            }
            QVERIFY(csv > 0);
            types->setCurrentIndex(csv);
            // As the user's choice: the box tells both its index and its text.
            emit types->activated(csv);
            emit types->textActivated(types->itemText(csv));
            ChooseFile(dialog, chosen);
        });
        QVERIFY(RunCommand([&] { Trigger(QStringLiteral("pmiPaySheduleSave")); }));
        QCOMPARE(errors_.texts, QStringList());
        QCOMPARE(opened_, QStringList{chosen + QStringLiteral(".csv")});
        // With no language applied, the schedule's first heading "№" is written as the UTF-8 bytes
        // E2 84 96, followed by the comma separator.
        QVERIFY(ReadFile(chosen + QStringLiteral(".csv")).startsWith("\xE2\x84\x96,"));  // "№,"
    }

    // The whole report and the loan terms are not tables: a spreadsheet name is refused with a
    // message and nothing is written, even when typed rather than chosen from the filters.
    void spreadsheetNameOfAReportThatIsNoTableIsRefused() {
        // An .xlsx name given to the whole-report export.
        const QString chosen = folder_->filePath(QStringLiteral("report.xlsx"));
        QStringList filters;
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            ChooseFile(dialog, chosen);
        });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        // Three filters: the whole report is offered no spreadsheet types, yet the typed name is
        // still refused.
        QCOMPARE(filters.size(), 3);
        // The refusal is the session's translated string, the one and only message.
        QCOMPARE(errors_.texts, QStringList{QString::fromStdString(
                                    form_->session().strings().TrStrSpreadsheetNoTable)});
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opened_.isEmpty());
    }

    // With a calculation error, export opens no dialog and writes nothing; print and preview
    // show the error page.
    void calculationErrorExportsNothing() {
        // With "100" in this field the calculation fails, as the check on CalculationSucceeded
        // below confirms.
        Edit("edRelativeNumber")->setText(QStringLiteral("100"));
        {
            // Rejects any dialog that appears; answered staying false shows none did. The braces
            // end this watcher before the preview's answerer is set up.
            DialogAnswerer<QDialog> watcher([](QDialog* dialog) { dialog->reject(); });
            QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
            QVERIFY(!watcher.answered);
        }
        QVERIFY(!form_->session().CalculationSucceeded());
        QVERIFY(opened_.isEmpty());
        // The folder holds no entry at all, so nothing was written.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        // Before preview the print view holds the error page built with false; after preview it
        // holds the one built with true.
        QCOMPARE(PrintView()->CurrentPage(),
                 QString::fromStdString(form_->session().ErrorPage(false)));

        DialogAnswerer<QPrintPreviewDialog> preview([&](QPrintPreviewDialog* dialog) {
            // QTRY_VERIFY polls until the preview has laid out exactly one page, failing after its
            // default timeout.
            QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() == 1);
            dialog->reject();
        });
        QVERIFY(RunCommand([&] { Button("sbPreview")->click(); }));
        QVERIFY(preview.answered);
        const QString errorPage = QString::fromStdString(form_->session().ErrorPage(true));
        QCOMPARE(PrintView()->CurrentPage(), errorPage);
        QVERIFY(errorPage.contains(QString::fromStdString(form_->session().errorText())));
    }
};

// The web engine is configured before QApplication exists; qExec then runs the private slots in
// declaration order, each between init and cleanup.
int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    ReportExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ReportExportTest.moc"
