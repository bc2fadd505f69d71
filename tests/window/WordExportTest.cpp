// Export to the word processor: ".doc" names make a document, Cancel stops the word
// processor, and a missing one is named.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <chrono>
#include <csignal>

#include "DialogAnswerer.h"
#include "ReportOutputFixture.h"
#include "WindowTestSupport.h"
#include "window/MainForm.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// QVERIFY and QCOMPARE return only from this helper, not from the calling test, so a failed write
// is recorded but the caller goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// Each test gets a fresh output window in init and has it closed in cleanup, so a word-processor
// setting changed in one test does not reach the next.
class WordExportTest : public QObject, protected ReportOutputFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenOutputWindow()); }
    void cleanup() { CloseMainWindow(); }

    // ".DOC" and ".Doc" go to the word processor; the document then opens on the desktop.
    void docNamesMakeAWordDocument_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << QStringLiteral("report.DOC");
        QTest::newRow("mixed case") << QStringLiteral("report.Doc");
    }
    // Export runs through a fake word processor, with the save dialog answered with a name in the
    // test folder. The written file must start with the fixed leading bytes checked below and be
    // the one file opened afterwards.
    void docNamesMakeAWordDocument() {
        QFETCH(QString, name);
        form_->output().wordProcessor().program = FakeWordProcessor();
        const QString chosen = folder_->filePath(name);
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        QVERIFY(answerer.answered);
        QCOMPARE(errors_.texts, QStringList());
        QVERIFY(ReadFile(chosen).startsWith("\xD0\xCF\x11\xE0"));
        QCOMPARE(opened_, QStringList{chosen});
    }

    // Cancel in the progress dialog stops the word processor while it runs: the dialog goes,
    // the chosen file stays as it was, the private folder is removed, nothing is said or opened.
    void cancelStopsTheWordProcessor_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("english, new file") << QStringLiteral("en") << false;
        QTest::newRow("russian, file replaced") << QStringLiteral("ru") << true;
    }
    void cancelStopsTheWordProcessor() {
        QFETCH(QString, language);
        QFETCH(bool, targetExists);
        form_->ApplyLanguage(language);
        const QString started = folder_->filePath(QStringLiteral("converter-pid"));
        WordProcessor& processor = form_->output().wordProcessor();
        // The fake program writes its process id to converter-pid and then sleeps, so the test
        // knows when it is running and can check later that Cancel ended it.
        processor.program = FakeWordProcessor(
            QStringLiteral("echo $$ > '%1'; sleep 600\n").arg(started).toUtf8() + kWritesADocument);
        // Longer than the test waits: only Cancel can end the conversion in time.
        processor.timeLimit = std::chrono::milliseconds(3 * kCommandWaitMs / 2);
        // The scratch root lies inside the test folder, so after Cancel the test can check that
        // nothing is left there.
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("tmp")));
        processor.temporaryRoot = folder_->filePath(QStringLiteral("tmp")).toStdString();
        const QString chosen = folder_->filePath(QStringLiteral("report.doc"));
        // The old content shows whether a cancelled export left a replaced file untouched.
        if (targetExists) WriteFile(chosen, "the old report");

        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        // Clicked directly rather than through RunCommand, since the test must act while the
        // export is still running.
        Button("sbExport")->click();
        QPointer<QProgressDialog> progress;
        // The QPointer is assigned on each retry and turns null once the dialog is deleted, which
        // the visibility check after Cancel allows for.
        QTRY_VERIFY_WITH_TIMEOUT(
            (progress = form_->findChild<QProgressDialog*>(QStringLiteral("WordExportProgress"))),
            kCommandWaitMs);
        // Cancel is pressed only after the fake program has written its id, so it meets a running
        // process.
        QTRY_VERIFY_WITH_TIMEOUT(!ReadFile(started).isEmpty(), kCommandWaitMs);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->windowModality(), Qt::WindowModal);
        const TrStrings& strings = form_->session().strings();
        QCOMPARE(progress->labelText(), DisplayText(strings.TrStrCreateMsWordDocProgress));
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), DisplayText(strings.TrStrCreateMsWordDocCancel));
        // No finished signal yet: the conversion is still running when the labels are checked.
        QVERIFY(finished.isEmpty());

        cancel->click();
        // The signal may have come during the click itself; the test waits only if it has not.
        QVERIFY(!finished.isEmpty() || finished.wait(kCommandWaitMs));
        QVERIFY(!progress || !progress->isVisible());
        const pid_t converter = ReadFile(started).trimmed().toInt();
        QVERIFY(converter > 0);
        // Signal 0 delivers nothing and only probes for the process; -1 means the probe failed.
        QCOMPARE(::kill(converter, 0), -1);  // ended, not left running
        QCOMPARE(errors_.texts, QStringList());
        QVERIFY(opened_.isEmpty());
        if (targetExists) {
            QCOMPARE(ReadFile(chosen), QByteArray("the old report"));
        } else {
            QVERIFY(!QFile::exists(chosen));
        }
        // Hidden entries are counted too, so dot-files left in the scratch root also fail the
        // check.
        QCOMPARE(QDir(folder_->filePath(QStringLiteral("tmp")))
                     .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList());
        // No override cursor may remain pushed once the export is cancelled.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A program name that cannot be found must give exactly one error, the translated
    // missing-word-processor message, and neither write nor open the chosen file.
    void missingWordProcessorIsNamed() {
        form_->output().wordProcessor().program =
            QStringLiteral("vantrel-no-word-processor").toStdString();
        const QString chosen = folder_->filePath(QStringLiteral("report.doc"));
        DialogAnswerer<QFileDialog> answerer(
            [&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunCommand([&] { Button("sbExport")->click(); }));
        QCOMPARE(errors_.texts, QStringList{QString::fromStdString(
                                    form_->session().strings().TrStrCreateNoMsWordError)});
        QVERIFY(errors_.texts.value(0).contains(QStringLiteral("LibreOffice")));
        // The package to install is named.
        QVERIFY(errors_.texts.value(0).contains(QStringLiteral("libreoffice-writer")));
        QVERIFY(!QFile::exists(chosen));
        QVERIFY(opened_.isEmpty());
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    WordExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WordExportTest.moc"
