// The "Recent" button of the main window: opened and saved files listed newest first and kept
// in the settings, a listed file opened from the menu, a gone file taken off with a message,
// and a file named on the command line opened as Open does.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/MainForm.h"
#include "window/RecentFilesMenu.h"
#include "window/Settings.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

class RecentFilesMenuTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }

    void init() {
        WriteSettingStringList(QStringLiteral("RecentFiles"), {});
        QVERIFY(OpenMainWindow(Errors::Record));
    }

    void cleanup() { CloseMainWindow(); }

    void openedAndSavedFilesComeFirstAndAreKept() {
        const QString first = SavedLoan("first.crd", "9000");
        const QString second = SavedLoan("second.crd", "7000");
        QVERIFY(form_->LoadLoanFile(first));
        QCOMPARE(form_->recentFiles().paths(), (QStringList{first, second}));
        QCOMPARE(ReadSettingStringList(QStringLiteral("RecentFiles")),
                 (QStringList{first, second}));

        const QStringList captions = MenuCaptions();
        QCOMPARE(captions.size(), 3);  // two files, then "Clear list"
        QCOMPARE(captions[0], QStringLiteral("&1  ") + first);
        QCOMPARE(captions[1], QStringLiteral("&2  ") + second);
        QCOMPARE(captions[2], QStringLiteral("Clear list"));

        // The next start shows the same list.
        form_ = ShowEnglishMainForm();
        QCOMPARE(form_->recentFiles().paths(), (QStringList{first, second}));
    }

    void aListedFileOpensFromTheMenu() {
        const QString path = SavedLoan("car.crd", "12000");
        Edit("edBaseValue")->setText(QStringLiteral("5000"));
        form_->Recalculate();
        MenuAction("pmiRecentFile1")->trigger();
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("12000"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("car.crd - Vantrel"));
        QVERIFY(errors_.texts.isEmpty());
    }

    // Choosing a gone file takes it and every other gone file off the list, in one message.
    void goneFilesLeaveTheListWithAMessage() {
        const QString goneOld = SavedLoan("gone-old.crd", "6000");
        const QString kept = SavedLoan("kept.crd", "9000");
        const QString goneNew = SavedLoan("gone-new.crd", "7000");
        QVERIFY(QFile::remove(goneOld));
        QVERIFY(QFile::remove(goneNew));
        Edit("edBaseValue")->setText(QStringLiteral("5000"));
        form_->Recalculate();
        MenuAction("pmiRecentFile1")->trigger();
        QCOMPARE(errors_.texts,
                 QStringList{QStringLiteral("No longer found, and taken off the recent files:\n") +
                             goneNew + QLatin1Char('\n') + goneOld});
        QCOMPARE(form_->recentFiles().paths(), QStringList{kept});
        QCOMPARE(ReadSettingStringList(QStringLiteral("RecentFiles")), QStringList{kept});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("5000"));  // nothing else changed
    }

    void clearEmptiesTheList() {
        SavedLoan("one.crd", "9000");
        MenuAction("pmiRecentClear")->trigger();
        QVERIFY(form_->recentFiles().paths().isEmpty());
        QVERIFY(ReadSettingStringList(QStringLiteral("RecentFiles")).isEmpty());
        QCOMPARE(MenuCaptions(),
                 (QStringList{QStringLiteral("No recent files"), QStringLiteral("Clear list")}));
        QVERIFY(!MenuAction("pmiRecentClear")->isEnabled());
    }

    // What a double-click in the file manager does: the window starts with the file's path as
    // its one argument. It opens as Open opens it, with the same error when it cannot.
    void aFileNamedOnTheCommandLineOpens() {
        const QString path = SavedLoan("from-file-manager.crd", "15000");
        WriteSettingStringList(QStringLiteral("RecentFiles"), {});
        form_ = ShowEnglishMainForm();
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors_));
        form_->FinishStartup({path});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("15000"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("from-file-manager.crd - Vantrel"));
        QCOMPARE(form_->recentFiles().paths(), QStringList{path});
        QVERIFY(errors_.texts.isEmpty());

        form_ = ShowEnglishMainForm();
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors_));
        form_->FinishStartup({dir_.filePath(QStringLiteral("no-such-loan.crd"))});
        QCOMPARE(errors_.texts, QStringList{QStringLiteral("File open error.")});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("8000"));  // the default loan
        QCOMPARE(form_->windowTitle(), QStringLiteral("Vantrel"));
        QCOMPARE(form_->recentFiles().paths(), QStringList{path});
    }

    void captionsFollowTheLanguage() {
        const struct {
            const char* code;
            const char* button;
            const char* clear;
        } cases[] = {{"en", "R&ecent", "Clear list"},
                     {"fr", "&Récents", "Effacer la liste"},
                     {"de", "&Zuletzt", "Liste leeren"},
                     {"ru", "&Недавние", "Очистить список"}};
        for (const auto& c : cases) {
            form_->ApplyLanguage(QString::fromLatin1(c.code));
            QCOMPARE(form_->findChild<QToolButton*>(QStringLiteral("sbRecent"))->text(),
                     QString::fromUtf8(c.button));
            QCOMPARE(MenuAction("pmiRecentClear")->text(), QString::fromUtf8(c.clear));
        }
    }

    // VANTREL_SCREENSHOT_DIR names a folder for a picture of the open menu with two files, in
    // the language VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        const QString dir = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        QString language = qEnvironmentVariable("VANTREL_SCREENSHOT_LANG");
        if (language.isEmpty()) language = QStringLiteral("en");
        SavedLoan("house.crd", "250000");
        SavedLoan("car.crd", "12000");
        form_->ApplyLanguage(language);
        auto* button = form_->findChild<QToolButton*>(QStringLiteral("sbRecent"));
        bool saved = false;
        QTimer::singleShot(1000, form_.get(), [&] {
            QMenu* menu = form_->recentFiles().menu();
            saved = menu->grab().save(dir + QStringLiteral("/recent-menu.png"));
            menu->close();
        });
        button->showMenu();  // returns when the menu closes
        QVERIFY(saved);
    }

  private:
    // Saves the loan with the given price into the test folder; the save lists the file.
    QString SavedLoan(const char* name, const char* price) {
        Edit("edBaseValue")->setText(QString::fromLatin1(price));
        const QString path = dir_.filePath(QString::fromLatin1(name));
        if (!form_->SaveLoanFile(path)) return {};
        return path;
    }

    QLineEdit* Edit(const char* name) {
        return form_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    // The menu as it is when it opens.
    QMenu* OpenedMenu() {
        QMenu* menu = form_->recentFiles().menu();
        emit menu->aboutToShow();
        return menu;
    }

    QAction* MenuAction(const char* name) {
        QAction* action = OpenedMenu()->findChild<QAction*>(QString::fromLatin1(name));
        if (action == nullptr) qFatal("no menu item %s", name);
        return action;
    }

    QStringList MenuCaptions() {
        QStringList captions;
        for (const QAction* action : OpenedMenu()->actions()) {
            if (!action->isSeparator()) captions << action->text();
        }
        return captions;
    }

    QTemporaryDir dir_;
};

int main(int argc, char** argv) {
    vantrel::ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    RecentFilesMenuTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecentFilesMenuTest.moc"
