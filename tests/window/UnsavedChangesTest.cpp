// Unsaved changes of the loan: the "*" in the window title, and the "Save changes?" question
// before Open, a recent file or closing the window would lose them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/MainForm.h"
#include "window/RecentFilesMenu.h"
#include "window/Settings.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Answers the question with `answer` each time it is asked, and an Open dialog with `chosen`
// (or cancels it when there is none); any other dialog is cancelled and counted.
class QuestionAnswerer : public QObject {
  public:
    QuestionAnswerer(const char* answer, QString chosen = {})
        : answer_(answer), chosen_(std::move(chosen)) {
        // A 20 ms timer polls for the active modal widget. It also fires inside the nested event
        // loop that a question box or file dialog runs, so it can answer them while the test's own
        // call is still blocked. The timer belongs to this object, so it stops when a test's local
        // answerer goes out of scope.
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The "answered" property marks a dialog already handled. Ticks that arrive before it
            // has closed then neither click again nor count it twice.
            if (modal == nullptr || modal->property("answered").toBool()) return;
            modal->setProperty("answered", true);
            if (auto* box = qobject_cast<QMessageBox*>(modal);
                box && box->objectName() == QLatin1String("SaveChangesBox")) {
                // One entry for each time the question is asked, so a list of exactly one
                // kQuestion shows it was asked once.
                questions << box->text();
                if (!grabTo.isEmpty()) box->grab().save(grabTo);
                // Three texts are appended for each question, always in the order Save, Don't
                // save, Cancel.
                for (const char* name : {"btSaveChanges", "btDiscardChanges", "btCancelClosing"}) {
                    buttons << box->findChild<QPushButton*>(QString::fromLatin1(name))->text();
                }
                // Clicking the button named by answer_ closes the box with that choice and lets
                // the window's Open, recent-file or close path go on.
                box->findChild<QPushButton*>(QString::fromLatin1(answer_))->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                ++fileDialogs;
                // No chosen path means the user gave no file name. The tests use this for a Save
                // that cannot find where to write.
                if (chosen_.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // The dialog's file name field is found by its object name and filled, as a user
                // would type the path.
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen_);
                // From the event loop: this call must return before the dialog can close.
                QTimer::singleShot(0, dialog,
                                   [dialog] { static_cast<QDialog*>(dialog)->accept(); });
            } else if (auto* other = qobject_cast<QDialog*>(modal)) {
                // Any other dialog, such as a message box not named SaveChangesBox, is recorded by
                // class name and rejected, so no test hangs on it.
                others << other->metaObject()->className();
                other->reject();
            }
        });
        timer_.start(20);
    }
    QStringList questions, buttons, others;
    QString grabTo;  // where to keep a picture of the question, if anywhere
    int fileDialogs = 0;

  private:
    // Compared against kSave, kDiscard or kCancel below.
    const char* answer_;  // the object name of the button
    QString chosen_;
    QTimer timer_;
};

// An unreadable or missing file gives an empty array. Comparing with savedBytes_ then tells
// whether loan.crd was rewritten.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr auto kSave = "btSaveChanges";
constexpr auto kDiscard = "btDiscardChanges";
constexpr auto kCancel = "btCancelClosing";
// In English, because the fixture opens an English window unless a test applies another language.
const QString kQuestion = QStringLiteral("Save changes to the loan?");

}  // namespace

class UnsavedChangesTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }

    // Two saved loans: "other.crd" at 12000 and, current and last saved, "loan.crd" at 9000;
    // then the price is changed to 5000.
    void init() {
        // The recent list is emptied before each window is opened. It then holds only this test's
        // two files, so pmiRecentFile2 is other.crd, the one saved before loan.crd.
        WriteSettingStringList(QStringLiteral("RecentFiles"), {});
        QVERIFY(OpenMainWindow(Errors::ShowBoxes));
        other_ = SavedLoan("other.crd", "12000");
        loan_ = SavedLoan("loan.crd", "9000");
        QVERIFY(!other_.isEmpty() && !loan_.isEmpty());
        // A snapshot of loan.crd as saved at 9000. Discard and Cancel must leave it byte for byte;
        // Save must change it.
        savedBytes_ = Bytes(loan_);
        QCOMPARE(form_->windowTitle(), QStringLiteral("loan.crd - Vantrel"));
        Change();
    }
    void cleanup() { CloseMainWindow(); }

    void theTitleMarksAChangedLoan() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("*loan.crd - Vantrel"));
        // Putting the saved price back loses nothing.
        Edit("edBaseValue")->setText(QStringLiteral("9000"));
        // The title follows what differs from the saved loan, not whether anything was edited. So
        // 9000 again drops the "*".
        form_->Recalculate();
        QCOMPARE(form_->windowTitle(), QStringLiteral("loan.crd - Vantrel"));
        Change();
        QVERIFY(form_->SaveLoanFile(loan_));
        QCOMPARE(form_->windowTitle(), QStringLiteral("loan.crd - Vantrel"));
        // A mode is a change too, and a new loan starts unchanged.
        Button("sbInitialValue")->click();
        QCOMPARE(form_->windowTitle(), QStringLiteral("*loan.crd - Vantrel"));
        // Assigning a new form destroys the old one. A window with no file shows just "Vantrel".
        form_ = ShowEnglishMainForm();
        form_->FinishStartup({});
        QCOMPARE(form_->windowTitle(), QStringLiteral("Vantrel"));
    }

    void theQuestionIsInTheInterfaceLanguage() {
        form_->ApplyLanguage(QStringLiteral("de"));
        QuestionAnswerer answerer(kCancel);
        // Cancel keeps the window open, so close() returns false.
        QVERIFY(!form_->close());
        QCOMPARE(answerer.questions,
                 QStringList{QStringLiteral("Änderungen am Kredit speichern?")});
        QCOMPARE(answerer.buttons,
                 (QStringList{QStringLiteral("Speichern"), QStringLiteral("Nicht speichern"),
                              QStringLiteral("Abbrechen")}));
    }

    // --- A recent file -----------------------------------------------------------------------

    void recentCancelKeepsTheLoan() {
        QuestionAnswerer answerer(kCancel);
        // The question comes before the file is opened. With Cancel, the next checks find the
        // changed loan and the untouched file.
        RecentAction("pmiRecentFile2")->trigger();
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        KeptTheChangedLoan();
    }

    void recentDiscardOpensTheFile() {
        QuestionAnswerer answerer(kDiscard);
        RecentAction("pmiRecentFile2")->trigger();
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        OpenedTheOtherLoan();
        QCOMPARE(Bytes(loan_), savedBytes_);
    }

    void recentSaveWritesThenOpens() {
        QuestionAnswerer answerer(kSave);
        RecentAction("pmiRecentFile2")->trigger();
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        OpenedTheOtherLoan();
        SavedTheChange();
    }

    void recentWithoutChangesAsksNothing() {
        // Saving first leaves nothing unsaved. The Cancel answer would have stopped the open, so
        // reaching the other loan proves no question was shown.
        QVERIFY(form_->SaveLoanFile(loan_));
        QuestionAnswerer answerer(kCancel);
        RecentAction("pmiRecentFile2")->trigger();
        OpenedTheOtherLoan();
        QVERIFY(answerer.questions.isEmpty());
    }

    // --- Open ----------------------------------------------------------------------------------

    void openCancelKeepsTheLoan() {
        QuestionAnswerer answerer(kCancel, other_);
        Button("sbLoad")->click();
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        // The question comes before the Open dialog. Cancelling it means no file dialog is ever
        // shown.
        QCOMPARE(answerer.fileDialogs, 0);
        KeptTheChangedLoan();
    }

    void openDiscardOpensTheChosenFile() {
        QuestionAnswerer answerer(kDiscard, other_);
        Button("sbLoad")->click();
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        QCOMPARE(answerer.fileDialogs, 1);
        OpenedTheOtherLoan();
        QCOMPARE(Bytes(loan_), savedBytes_);
    }

    void openSaveWritesThenOpens() {
        QuestionAnswerer answerer(kSave, other_);
        Button("sbLoad")->click();
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        OpenedTheOtherLoan();
        SavedTheChange();
    }

    void openWithoutChangesAsksNothing() {
        QVERIFY(form_->SaveLoanFile(loan_));
        QuestionAnswerer answerer(kCancel, other_);
        Button("sbLoad")->click();
        OpenedTheOtherLoan();
        QVERIFY(answerer.questions.isEmpty());
    }

    // --- Closing the window --------------------------------------------------------------------

    void closeCancelKeepsTheWindow() {
        QuestionAnswerer answerer(kCancel);
        QVERIFY(!form_->close());
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        QVERIFY(form_->isVisible());
        KeptTheChangedLoan();
    }

    void closeDiscardCloses() {
        QuestionAnswerer answerer(kDiscard);
        QVERIFY(form_->close());
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        QVERIFY(!form_->isVisible());
        QCOMPARE(Bytes(loan_), savedBytes_);
    }

    void closeSaveWritesThenCloses() {
        QuestionAnswerer answerer(kSave);
        QVERIFY(form_->close());
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        QVERIFY(!form_->isVisible());
        SavedTheChange();
    }

    // A loan without a file yet is saved under the name the user gives; without a name the
    // window stays.
    void closeSaveWithoutAFileAsksForAName() {
        form_ = ShowEnglishMainForm();
        form_->FinishStartup({});
        Change();
        QCOMPARE(form_->windowTitle(), QStringLiteral("*Vantrel"));
        {
            // Kept in its own scope so that its timer stops. Only the second answerer then handles
            // the second close; here Save meets a cancelled dialog and the window stays with its
            // "*".
            QuestionAnswerer answerer(kSave);  // and no name
            QVERIFY(!form_->close());
            QCOMPARE(answerer.fileDialogs, 1);
            QVERIFY(form_->isVisible());
            QCOMPARE(form_->windowTitle(), QStringLiteral("*Vantrel"));
        }
        const QString path = dir_.filePath(QStringLiteral("new.crd"));
        QuestionAnswerer answerer(kSave, path);
        QVERIFY(form_->close());
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        QCOMPARE(answerer.fileDialogs, 1);
        // SavedTheChange reads the loan back from the new path.
        loan_ = path;
        SavedTheChange();
    }

    // Text typed but not yet read is a change too.
    void closeAsksForTextNotYetRead() {
        // Saving first makes the typed rate, not yet taken by Recalculate, the only change.
        QVERIFY(form_->SaveLoanFile(loan_));
        Edit("edLoanInterestRate")->setText(QStringLiteral("11"));
        QuestionAnswerer answerer(kCancel);
        QVERIFY(!form_->close());
        QCOMPARE(answerer.questions, QStringList{kQuestion});
        // Cancel leaves the typed text in its field.
        QCOMPARE(Edit("edLoanInterestRate")->text(), QStringLiteral("11"));
    }

    void closeWithoutChangesAsksNothing() {
        QVERIFY(form_->SaveLoanFile(loan_));
        QuestionAnswerer answerer(kCancel);
        QVERIFY(form_->close());
        QVERIFY(answerer.questions.isEmpty());
    }

    // VANTREL_SCREENSHOT_DIR names a folder, in the language VANTREL_SCREENSHOT_LANG (English
    // when unset).
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        QuestionAnswerer answerer(kCancel);
        // Set before close() so that the question is grabbed while it is shown.
        answerer.grabTo = dir + QStringLiteral("/save-changes-%1.png").arg(language);
        QVERIFY(!form_->close());
        QCOMPARE(answerer.questions.size(), 1);
    }

  private:
    void Change() {
        Edit("edBaseValue")->setText(QStringLiteral("5000"));
        // Recalculate has the form take the typed price, which puts the "*" in the title.
        form_->Recalculate();
    }

    void KeptTheChangedLoan() {
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("5000"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("*loan.crd - Vantrel"));
        // Cancel must not have written the file.
        QCOMPARE(Bytes(loan_), savedBytes_);
    }

    void OpenedTheOtherLoan() {
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("12000"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("other.crd - Vantrel"));
    }

    // loan.crd now holds the price of 5000.
    void SavedTheChange() {
        QVERIFY(Bytes(loan_) != savedBytes_);
        // The file is read through a new LoanSession instead of the window, so the check rests on
        // what is on disk.
        LoanSession reread(kToday, PointSettings());
        reread.files().Load(LocalPath(loan_));
        QCOMPARE(reread.form().baseValueText, std::string("5000"));
    }

    // Each save also makes the file current. The second call in init therefore leaves loan.crd
    // current and titled. An empty path means the save failed.
    QString SavedLoan(const char* name, const char* price) {
        Edit("edBaseValue")->setText(QString::fromLatin1(price));
        const QString path = dir_.filePath(QString::fromLatin1(name));
        return form_->SaveLoanFile(path) ? path : QString();
    }

    QLineEdit* Edit(const char* name) {
        // Null when no such child exists; the fixture's Child ends the program instead.
        return form_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QToolButton* Button(const char* name) {
        return form_->findChild<QToolButton*>(QString::fromLatin1(name));
    }

    QAction* RecentAction(const char* name) {
        QMenu* menu = form_->recentFiles().menu();
        // The menu fills in its recent-file items when it is about to show, so the signal is sent
        // before the lookup.
        emit menu->aboutToShow();
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (action == nullptr) qFatal("no menu item %s", name);
        return action;
    }

    // Holds the loan files; each init saves them anew.
    QTemporaryDir dir_;
    QString other_, loan_;
    QByteArray savedBytes_;
};

int main(int argc, char** argv) {
    // Called before the QApplication exists.
    vantrel::ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    UnsavedChangesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UnsavedChangesTest.moc"
