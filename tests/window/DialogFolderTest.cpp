// The folder the file dialogs start in: the loan's own, else the last one used, kept across runs.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/DialogFolder.h"
#include "window/MainForm.h"
#include "window/Settings.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const QString kLastFolder = QStringLiteral("LastFolder");

// Reads the folder the dialog would open in as an absolute path; the dialog is only built and
// inspected, never shown, so no answering timer is needed here.
QString StartFolder(const std::unique_ptr<QFileDialog>& dialog) {
    return QDir(dialog->directory()).absolutePath();
}

// Resolves links and relative parts, so a temporary folder reached through a linked path compares
// equal to its real path; a folder that no longer exists gives an empty string.
QString Canonical(const QString& folder) {
    return QDir(folder).canonicalPath();
}

}  // namespace

class DialogFolderTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }

    void init() {
        // Clearing the remembered folder before the window opens keeps one test's folder from
        // deciding where the next test's dialogs start.
        WriteSettingString(kLastFolder, QString());
        QVERIFY(OpenMainWindow(Errors::Record));
    }

    void cleanup() { CloseMainWindow(); }

    void openDialogStartsInTheFolderOfTheOpenedLoan() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("car.crd"));
        QVERIFY(form_->SaveLoanFile(path));
        CloseMainWindow();
        QVERIFY(OpenMainWindow(Errors::Record));
        WriteSettingString(kLastFolder, QDir::tempPath());  // the loan's folder comes first
        QVERIFY(form_->LoadLoanFile(path));
        // With save off and on, both kinds of loan dialog must start in the loaded file's folder
        // rather than the remembered one.
        for (const bool save : {false, true}) {
            QCOMPARE(Canonical(StartFolder(form_->MakeLoanFileDialog(save))),
                     Canonical(folder.path()));
        }
        QCOMPARE(errors_.texts, QStringList());
    }

    void withoutAFileTheDialogStartsInTheLastFolder() {
        QTemporaryDir folder;
        WriteSettingString(kLastFolder, folder.path());
        // Guards against a pass that the working directory, where a dialog may fall back, would
        // give by chance.
        QVERIFY(Canonical(QDir::currentPath()) != Canonical(folder.path()));
        QCOMPARE(Canonical(StartFolder(form_->MakeLoanFileDialog(false))),
                 Canonical(folder.path()));
    }

    void aRemovedLastFolderGivesTheHomeFolder() {
        QString removed;
        {
            QTemporaryDir folder;
            removed = folder.path();
        }
        // QTemporaryDir deleted the folder when the inner block ended, so the setting now names a
        // folder that is gone.
        WriteSettingString(kLastFolder, removed);
        QCOMPARE(Canonical(StartFolder(form_->MakeLoanFileDialog(false))),
                 Canonical(QDir::homePath()));
    }

    // The export dialog starts in the loan's folder too.
    void exportDialogStartsInTheFolderOfTheLoan() {
        QTemporaryDir folder;
        QVERIFY(form_->SaveLoanFile(folder.filePath(QStringLiteral("export.crd"))));
        QString startedIn;
        QTimer answerer;
        // click() below blocks in the dialog's own event loop, so this timer runs inside it; the
        // first dialog seen records its folder and is rejected from the event loop, and later
        // ticks return early because startedIn is set.
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !startedIn.isEmpty()) return;
            startedIn = QDir(dialog->directory()).absolutePath();
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
        });
        answerer.start(20);
        form_->findChild<QAbstractButton*>(QStringLiteral("sbExport"))->click();
        // The dialog may come up only after click() returns, so this waits up to 60 seconds for
        // the folder to be recorded.
        QTRY_VERIFY_WITH_TIMEOUT(!startedIn.isEmpty(), 60000);
        QCOMPARE(Canonical(startedIn), Canonical(folder.path()));
    }

    // The folder of a file opened from the Open dialog is kept for the next run.
    void theChosenFolderIsKept() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.crd"));
        QVERIFY(form_->SaveLoanFile(path));
        CloseMainWindow();
        QVERIFY(OpenMainWindow(Errors::Record));
        // A different remembered folder set beforehand shows that choosing the file replaced it
        // with the file's own folder.
        WriteSettingString(kLastFolder, QDir::tempPath());

        bool answered = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || answered) return;
            answered = true;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // A full path typed into the name line picks the file whatever folder the dialog
            // shows.
            if (name != nullptr) name->setText(path);
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
        answerer.start(20);
        form_->findChild<QAbstractButton*>(QStringLiteral("sbLoad"))->click();
        QVERIFY(answered);
        QCOMPARE(Canonical(ReadSettingString(kLastFolder)), Canonical(folder.path()));
        // With no loan path, DialogStartFolder must fall back to the newly stored folder.
        QCOMPARE(Canonical(DialogStartFolder(QString())), Canonical(folder.path()));
    }
};

int main(int argc, char** argv) {
    vantrel::ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    DialogFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DialogFolderTest.moc"
