// The Compare tab: files added through the Open dialog and removed, the refusals of a file
// listed twice or beyond the limit, a file that does not open, the keyboard, print preview and
// export, and pictures.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>
#include <string>

#include "DialogAnswerer.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "documents/ReportRegistry.h"
#include "presentation/ReportRenderer.h"
#include "window/CompareTab.h"
#include "window/MainForm.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const QString kData = QStringLiteral(VANTREL_TEST_DATA "/compare/");

}  // namespace

class CompareTabTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        UseOwnSettings();
        // Five offers in one folder: the three banks, one file that is no loan, and a copy.
        for (const char* name :
             {"bank-a.crd", "bank-b-higher-fee.crd", "bank-c-lower-rate.crd", "unreadable.crd"}) {
            QVERIFY(
                QFile::copy(kData + QLatin1String(name), folder_.filePath(QLatin1String(name))));
        }
        QVERIFY(QFile::copy(kData + QStringLiteral("bank-a.crd"),
                            folder_.filePath(QStringLiteral("bank-a-copy.crd"))));
    }

    void init() {
        QVERIFY(OpenMainWindow(Errors::Record));
        Child<QTabWidget>("PageControl1")->setCurrentWidget(Tab());
    }

    void cleanup() { CloseMainWindow(); }

    void tabSitsAfterEarlyRepaymentBeforeAbout() {
        auto* tabs = Child<QTabWidget>("PageControl1");
        const int index = tabs->indexOf(Tab());
        QCOMPARE(tabs->tabText(index), QStringLiteral("Compare"));
        QCOMPARE(tabs->indexOf(Child<QWidget>("tsEarlyRepayment")), index - 1);
        QCOMPARE(tabs->indexOf(Child<QWidget>("tsAbout")), index + 1);
        QCOMPARE(List()->count(), 1);
        QCOMPARE(List()->item(0)->text(), QStringLiteral("Current loan"));
    }

    void addsTwoFilesThroughTheDialogAndRemovesOne() {
        QVERIFY(WaitForPageAfter([&] {
            AddThroughDialog({"bank-b-higher-fee.crd", "bank-c-lower-rate.crd"});
        }));
        QCOMPARE(Rows(),
                 (QStringList{"Current loan", "bank-b-higher-fee.crd", "bank-c-lower-rate.crd"}));
        QCOMPARE(List()->item(2)->toolTip(),
                 folder_.filePath(QStringLiteral("bank-c-lower-rate.crd")));
        QTRY_VERIFY(PageText().contains(QStringLiteral("bank-c-lower-rate.crd")));
        QVERIFY(PageText().contains(QStringLiteral("bank-b-higher-fee.crd")));
        QVERIFY(PageText().contains(QStringLiteral("Current loan")));
        QVERIFY(errors_.texts.isEmpty());

        // The current loan stays.
        List()->setCurrentRow(0);
        QVERIFY(!Remove()->isEnabled());
        List()->setCurrentRow(1);
        QVERIFY(Remove()->isEnabled());
        QVERIFY(WaitForPageAfter([&] { Remove()->click(); }));
        QCOMPARE(Rows(), (QStringList{"Current loan", "bank-c-lower-rate.crd"}));
        QTRY_VERIFY(!PageText().contains(QStringLiteral("bank-b-higher-fee.crd")));
    }

    void filesBeyondTheLimitOrTwiceAreRefusedWithTheMessage() {
        AddThroughDialog({"bank-a.crd", "bank-b-higher-fee.crd", "bank-c-lower-rate.crd"});
        const QStringList three = Rows();
        QCOMPARE(three.size(), 4);
        AddThroughDialog({"unreadable.crd", "bank-a-copy.crd"});
        QCOMPARE(Rows(), three);
        QCOMPARE(errors_.texts.size(), 1);
        QCOMPARE(errors_.texts.front(),
                 QStringLiteral("At most 3 files can be compared with the current loan. Remove "
                                "one to add another."));

        List()->setCurrentRow(3);
        Remove()->click();
        AddThroughDialog({"bank-a.crd"});
        QCOMPARE(Rows().size(), 3);
        QCOMPARE(errors_.texts.last(),
                 QStringLiteral("The file bank-a.crd is already in the comparison."));
    }

    void fileThatDoesNotOpenKeepsItsRowWithTheReason() {
        AddThroughDialog({"bank-b-higher-fee.crd", "unreadable.crd"});
        QCOMPARE(Rows(), (QStringList{"Current loan", "bank-b-higher-fee.crd", "unreadable.crd"}));
        const QString reason = DisplayText(form_->session().strings().TrStrLoadFileError);
        QTRY_VERIFY(PageText().contains(QStringLiteral("unreadable.crd")));
        QVERIFY(PageText().contains(reason.toHtmlEscaped()) || PageText().contains(reason));
        QVERIFY(errors_.texts.isEmpty());
    }

    // An opened loan is named by its file; the list stays when another loan is opened.
    void openedLoanIsNamedByItsFile() {
        AddThroughDialog({"bank-b-higher-fee.crd"});
        QVERIFY(form_->LoadLoanFile(folder_.filePath(QStringLiteral("bank-a.crd"))));
        QCOMPARE(Rows(), (QStringList{"bank-a.crd", "bank-b-higher-fee.crd"}));
        QTRY_VERIFY(PageText().contains(QStringLiteral("bank-a.crd")));
    }

    // Tab goes from the list to Add and on to Remove; Alt with a caption's letter reaches the
    // list and removes the selected file; the mnemonics of the page are unique.
    void buttonsAreReachedByTabAndMnemonics() {
        AddThroughDialog({"bank-b-higher-fee.crd", "bank-c-lower-rate.crd"});
        // The window is active again once the dialog is gone.
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        List()->setFocus();
        List()->setCurrentRow(1);
        QTRY_VERIFY(List()->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(Child<QPushButton>("btCompareAdd")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(Remove()->hasFocus());

        Child<QPushButton>("btCompareAdd")->setFocus();
        QTest::keyClick(form_.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(List()->hasFocus());
        List()->setCurrentRow(2);
        QTest::keyClick(form_.get(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(Rows(), (QStringList{"Current loan", "bank-b-higher-fee.crd"}));

        for (const char* language : {"en", "fr", "de", "ru"}) {
            form_->ApplyLanguage(QLatin1String(language));
            QList<int> keys;
            for (const QString& caption :
                 {Child<QLabel>("lbCompare")->text(), Child<QPushButton>("btCompareAdd")->text(),
                  Remove()->text()}) {
                const int at = caption.indexOf(QLatin1Char('&'));
                QVERIFY2(at >= 0 && at + 1 < caption.size(), qPrintable(caption));
                const int key = caption.at(at + 1).toUpper().unicode();
                QVERIFY2(!keys.contains(key), qPrintable(caption));
                keys << key;
            }
            QVERIFY(!Child<QListWidget>("lwCompare")->accessibleName().isEmpty());
        }
    }

    // Pictures of the tab with three saved offers (compare-tab.png) when VANTREL_SCREENSHOT_DIR
    // names a folder, in the language VANTREL_SCREENSHOT_LANG (English when unset).
    // The view's menu previews the comparison as its page and exports it in the code page of
    // the interface language (Russian: windows-1251), then opens the file.
    void itsMenuPreviewsAndExportsTheComparison() {
        form_->ApplyLanguage(QStringLiteral("ru"));
        QVERIFY(WaitForPageAfter([&] {
            AddThroughDialog({"bank-b-higher-fee.crd", "bank-c-lower-rate.crd"});
        }));
        const std::optional<std::string> page = form_->session().PrintPage(Report::Compare);
        QVERIFY(page && page->find("bank-c-lower-rate.crd") != std::string::npos);

        {  // answers only while the preview is up
            DialogAnswerer<QPrintPreviewDialog> preview([](QPrintPreviewDialog* dialog) {
                QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() >= 1);
                dialog->reject();
            });
            QVERIFY(RunMenuItem("pmiComparePreview"));
            QVERIFY(preview.answered);
        }
        QCOMPARE(Child<ReportView>("wbPrint")->CurrentPage(), QString::fromStdString(*page));

        QTemporaryDir exported;
        const QString chosen = exported.filePath(QStringLiteral("offers.htm"));
        QStringList opened;
        form_->output().SetFileOpener([&opened](const QString& path) { opened << path; });
        DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) { ChooseFile(dialog, chosen); });
        QVERIFY(RunMenuItem("pmiCompareSave"));
        QVERIFY(save.answered);
        QCOMPARE(errors_.texts, QStringList());
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, QByteArray::fromStdString(EncodePageForExport(*page)));
        QCOMPARE(QString::fromStdString(MetaCharset(bytes.toStdString())),
                 QStringLiteral("windows-1251"));
        QCOMPARE(opened, QStringList{chosen});
    }

    void screenshots() {
        QString language;  // the pictures of each language go to a folder of their own
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR is not set");
        QVERIFY(form_->LoadLoanFile(folder_.filePath(QStringLiteral("bank-a.crd"))));
        QVERIFY(WaitForPageAfter([&] {
            AddThroughDialog({"bank-b-higher-fee.crd", "bank-c-lower-rate.crd"});
        }));
        QTest::qWait(2000);
        QVERIFY(form_->grab().save(dir + QStringLiteral("/compare-tab.png")));
    }

  private:
    CompareTab* Tab() { return Child<CompareTab>("tsCompare"); }
    // Triggers the output command `item` and waits for it to be over.
    bool RunMenuItem(const char* item) {
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        Child<QAction>(item)->trigger();
        return !finished.isEmpty() || finished.wait(60000);
    }
    QListWidget* List() { return Child<QListWidget>("lwCompare"); }
    QPushButton* Remove() { return Child<QPushButton>("btCompareRemove"); }
    QStringList Rows() {
        QStringList rows;
        for (int row = 0; row < List()->count(); ++row) rows << List()->item(row)->text();
        return rows;
    }
    // Clicks Add and chooses `names` of the test's folder in the Open dialog, as a user types
    // them into its file name line.
    void AddThroughDialog(const QStringList& names) {
        bool answered = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || answered) return;
            answered = true;
            dialog->setDirectory(folder_.path());
            auto* line = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(line != nullptr);
            line->setText(QLatin1Char('"') + names.join(QStringLiteral("\" \"")) +
                          QLatin1Char('"'));
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
        answerer.start(20);
        Child<QPushButton>("btCompareAdd")->click();
        QVERIFY(answered);
    }
    bool WaitForPageAfter(const std::function<void()>& action) {
        QSignalSpy shown(Tab()->view(), &ReportView::pageShown);
        action();
        return shown.count() > 0 || shown.wait(20000);
    }
    // The page the view shows or is about to show.
    QString PageText() { return Tab()->view()->CurrentPage(); }

    QTemporaryDir folder_;
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    CompareTabTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CompareTabTest.moc"
