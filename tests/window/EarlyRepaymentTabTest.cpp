// The early repayment tab: adding, changing and removing entries of both kinds, Enter in the
// editor, the list by date with the entries' numbers and whole lines in tooltips, the refusals
// with their focus, the aim of a lump-sum loan, and the list through save and open.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/EarlyRepaymentTab.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

// Each test opens a fresh main window on the early repayment tab with errors recorded into errors_
// rather than shown, and closes it afterwards, so entries never carry over between tests.
class EarlyRepaymentTabTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }

    void init() {
        QVERIFY(OpenMainWindow(Errors::Record));
        // Making the tab current lets its widgets be visible, take focus and receive key presses.
        Child<QTabWidget>("PageControl1")->setCurrentWidget(Tab());
    }

    void cleanup() { CloseMainWindow(); }

    // The comparison of offers follows it, then About.
    void tabSitsBeforeCompareAndAboutWithItsCaption() {
        auto* tabs = Child<QTabWidget>("PageControl1");
        const int index = tabs->indexOf(Tab());
        QCOMPARE(tabs->tabText(index), QStringLiteral("Early repayment"));
        QCOMPARE(tabs->indexOf(Child<QWidget>("tsCompare")), index + 1);
        QCOMPARE(tabs->indexOf(Child<QWidget>("tsAbout")), index + 2);
        // With no entries the page shows only this notice instead of a comparison.
        QVERIFY(PageText().contains(QStringLiteral("There are no extra repayments.")));
    }

    // Dates read the same everywhere in the window: the regional short date, four-digit year.
    void datePickersShowTheRegionalDate() {
        // The loan's start date picker is the reference: the extra repayment pickers must use
        // exactly the same format.
        const QString format = Child<QDateEdit>("dtpOpenDate")->displayFormat();
        QVERIFY(format.contains(QStringLiteral("yyyy")));
        QCOMPARE(Child<QDateEdit>("edExtraFrom")->displayFormat(), format);
        QCOMPARE(Child<QDateEdit>("edExtraUntil")->displayFormat(), format);
    }

    void addsChangesAndRemovesEntriesOfBothKinds() {
        // The window's default loan runs within 2009, so 1 June 2009 is accepted as a date of
        // extra repayment.
        Fill(QDate(2009, 6, 1), QStringLiteral("1000"));
        // Waiting for the view's signal makes the text check below read the comparison page and
        // not the earlier empty one.
        QVERIFY(WaitForPageAfter([&] { Child<QPushButton>("btExtraAdd")->click(); }));
        QCOMPARE(List()->count(), 1);
        QVERIFY(PageText().contains(QStringLiteral("Without and with extra repayments")));

        Child<QRadioButton>("rbExtraRecurring")->setChecked(true);
        QVERIFY(Child<QComboBox>("cbExtraEvery")->isEnabled());
        Child<QComboBox>("cbExtraEvery")->setCurrentIndex(1);  // every 3 months
        Fill(QDate(2009, 3, 15), QStringLiteral("200"));
        Child<QRadioButton>("rbExtraLowerPayment")->setChecked(true);
        Child<QPushButton>("btExtraAdd")->click();
        QCOMPARE(List()->count(), 2);
        // extras() keeps the order of entry, so index 1 is the recurring entry even though the
        // list shows it first by date.
        const ExtraRepayment& recurring = form_->session().extras()[1];
        QCOMPARE(recurring.kind, ExtraRepaymentKind::Recurring);
        QCOMPARE(recurring.everyMonths, 3);
        QCOMPARE(recurring.aim, ExtraRepaymentAim::LowerPayment);
        // The earlier date comes first.
        QVERIFY(List()->item(0)->text().contains(QStringLiteral("every 3 months")));

        // Row 1 of the list is the single entry of 1 June, stored at index 0; selecting it loads
        // its values into the editor.
        List()->setCurrentRow(1);
        QCOMPARE(Child<QLineEdit>("edExtraAmount")->text(), QStringLiteral("1000"));
        QVERIFY(!Child<QRadioButton>("rbExtraRecurring")->isChecked());
        Child<QLineEdit>("edExtraAmount")->setText(QStringLiteral("1500"));
        Child<QPushButton>("btExtraApply")->click();
        QCOMPARE(form_->session().extras()[0].amount, 1500.0);

        // Row 1 is still selected, so Remove drops stored entry 0 and leaves only the recurring
        // one.
        Child<QPushButton>("btExtraRemove")->click();
        QCOMPARE(List()->count(), 1);
        QCOMPARE(form_->session().extras().size(), size_t{1});
        QCOMPARE(form_->session().extras()[0].kind, ExtraRepaymentKind::Recurring);
        QVERIFY(errors_.texts.isEmpty());
    }

    // Enter in the editor adds the entry, also when it shows a selected one, which stays as it
    // was; the window's Enter (recalculate) does not take the key.
    void enterInTheEditorAdds() {
        Fill(QDate(2009, 6, 1), QStringLiteral("1000"));
        QVERIFY(WaitForPageAfter(
            [&] { QTest::keyClick(Child<QLineEdit>("edExtraAmount"), Qt::Key_Return); }));
        QCOMPARE(List()->count(), 1);
        QCOMPARE(form_->session().extras().size(), size_t{1});
        // The entry just added becomes the selected one, so the editor now shows it.
        QCOMPARE(List()->currentRow(), 0);

        Fill(QDate(2009, 8, 1), QStringLiteral("700"));
        // Keypad Enter in the date editor adds too; the editor shows the selected entry, yet a new
        // entry is added and entry 0 keeps its 1000.
        QTest::keyClick(Child<QDateEdit>("edExtraFrom"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(List()->count(), 2);
        QCOMPARE(form_->session().extras()[0].amount, 1000.0);
        QCOMPARE(form_->session().extras()[1].amount, 700.0);
        QCOMPARE(form_->session().extras()[1].from, MakeDate(2009, 8, 1));
        QVERIFY(errors_.texts.isEmpty());

        // A refused amount: the box, and the list as it was.
        Child<QLineEdit>("edExtraAmount")->setText(QStringLiteral("12x"));
        // The amount 12x is refused with one message and the two entries stay as they were.
        QTest::keyClick(Child<QLineEdit>("edExtraAmount"), Qt::Key_Return);
        QCOMPARE(errors_.texts.size(), 1);
        QCOMPARE(form_->session().extras().size(), size_t{2});
    }

    // The list is shown by date, entries of one date as entered; each line carries the number
    // by which messages name the entry, and selecting a line edits that entry.
    void listIsShownByDateWithTheEntriesNumbers() {
        // Entered as No. 1 on 1 June, No. 2 on 15 March and No. 3 on 1 June, so by date the list
        // reads 2, 1, 3, with the two June entries in order of entry.
        for (const auto& [date, amount] : {std::pair{QDate(2009, 6, 1), QStringLiteral("1000")},
                                           std::pair{QDate(2009, 3, 15), QStringLiteral("200")},
                                           std::pair{QDate(2009, 6, 1), QStringLiteral("300")}}) {
            Fill(date, amount);
            Child<QPushButton>("btExtraAdd")->click();
        }
        QCOMPARE(List()->count(), 3);
        QVERIFY2(List()->item(0)->text().startsWith(QStringLiteral("2.  ")),
                 qPrintable(List()->item(0)->text()));
        QVERIFY(List()->item(1)->text().startsWith(QStringLiteral("1.  ")));
        QVERIFY(List()->item(2)->text().startsWith(QStringLiteral("3.  ")));
        // The stored list keeps the order of entry.
        QCOMPARE(form_->session().extras()[0].amount, 1000.0);
        QCOMPARE(form_->session().extras()[1].amount, 200.0);
        // The entry just added is the one selected.
        QCOMPARE(List()->currentRow(), 2);

        // Row 0 is entry No. 2 (15 March, 200), so its values fill the editor.
        List()->setCurrentRow(0);
        QCOMPARE(Child<QLineEdit>("edExtraAmount")->text(), QStringLiteral("200"));
        Child<QLineEdit>("edExtraAmount")->setText(QStringLiteral("12x"));
        Child<QPushButton>("btExtraApply")->click();
        QCOMPARE(errors_.texts.size(), 1);
        // The message names the entry by its number, 2, not by its row, 0.
        QVERIFY2(errors_.texts.front().startsWith(
                     QStringLiteral("Invalid value in the amount of extra repayment No. 2.")),
                 qPrintable(errors_.texts.front()));
        QCOMPARE(List()->currentRow(), 0);

        // A changed date moves the line and the selection goes with it.
        Child<QLineEdit>("edExtraAmount")->setText(QStringLiteral("250"));
        // Moving entry No. 2 to 15 September puts it after both June entries, so its line goes
        // from row 0 to row 2.
        Child<QDateEdit>("edExtraFrom")->setDate(QDate(2009, 9, 15));
        Child<QPushButton>("btExtraApply")->click();
        // The stored order does not change with the date: entry No. 2 is still at index 1.
        QCOMPARE(form_->session().extras()[1].amount, 250.0);
        QVERIFY(List()->item(2)->text().startsWith(QStringLiteral("2.  ")));
        QCOMPARE(List()->currentRow(), 2);

        // Removing a line renumbers the later entries and selects the line that took its place.
        List()->setCurrentRow(0);
        QCOMPARE(Child<QLineEdit>("edExtraAmount")->text(), QStringLiteral("1000"));
        // Removing entry No. 1 leaves 250 (15 September) as No. 1 and 300 (1 June) as No. 2, so by
        // date row 0 reads 2 and row 1 reads 1, and row 0 is selected.
        Child<QPushButton>("btExtraRemove")->click();
        QCOMPARE(form_->session().extras().size(), size_t{2});
        QCOMPARE(form_->session().extras()[0].amount, 250.0);
        QVERIFY(List()->item(0)->text().startsWith(QStringLiteral("2.  ")));
        QVERIFY(List()->item(1)->text().startsWith(QStringLiteral("1.  ")));
        QCOMPARE(List()->currentRow(), 0);
        QCOMPARE(Child<QLineEdit>("edExtraAmount")->text(), QStringLiteral("300"));
    }

    // The list is narrow: a line is whole in its tooltip.
    void aLongEntryIsWholeInItsTooltip() {
        Child<QRadioButton>("rbExtraRecurring")->setChecked(true);
        // Index 3 gives every 12 months, as the check below shows, which with an end date and a
        // large amount makes a long line.
        Child<QComboBox>("cbExtraEvery")->setCurrentIndex(3);
        Child<QCheckBox>("ckExtraUntil")->setChecked(true);
        Child<QDateEdit>("edExtraUntil")->setDate(QDate(2009, 12, 15));
        Child<QRadioButton>("rbExtraLowerPayment")->setChecked(true);
        Fill(QDate(2009, 3, 15), QStringLiteral("123456.78"));
        Child<QPushButton>("btExtraAdd")->click();
        QCOMPARE(List()->count(), 1);
        const QListWidgetItem* item = List()->item(0);
        QCOMPARE(item->toolTip(), item->text());
        // The amount may be shown with or without a group separator, depending on the regional
        // settings.
        QVERIFY(item->text().contains(QStringLiteral("123,456.78")) ||
                item->text().contains(QStringLiteral("123456.78")));
        QVERIFY2(item->text().contains(QStringLiteral("every 12 months")),
                 qPrintable(item->text()));
        // The line must be wider than the list's viewport, or the tooltip check above would prove
        // nothing.
        const QFontMetrics metrics(List()->font());
        QVERIFY2(metrics.horizontalAdvance(item->text()) > List()->viewport()->width(),
                 "the line fits the list: no case for the tooltip");
    }

    // One click reads the loan's fields, checks the new list and shows the comparison: the
    // list is checked once on the way.
    void addingAnEntryChecksTheListOnce() {
        Fill(QDate(2009, 6, 1), QStringLiteral("1000"));
        const ExtraRepayments& extras = form_->session().extraRepayments();
        // The count is read before the click so the difference shows how many checks one Add made.
        const size_t before = extras.checkCount();
        QVERIFY(WaitForPageAfter([&] { Child<QPushButton>("btExtraAdd")->click(); }));
        QCOMPARE(List()->count(), 1);
        // Exactly one more check: reading the fields, checking the list and showing the page must
        // not check the list twice.
        QCOMPARE(extras.checkCount(), before + 1);
        QVERIFY(errors_.texts.isEmpty());
    }

    // The default loan starts after 1 January 2009 and its last payment is before 1 February 2010,
    // so both dates are refused; the amounts fail as text and as a negative number.
    void badInputNamesTheFieldFocusesItAndChangesNothing_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("amount not a number")
            << QDate(2009, 6, 1) << QStringLiteral("12x")
            << QStringLiteral("Invalid value in the amount of extra repayment No. 1.")
            << QStringLiteral("edExtraAmount");
        QTest::newRow("negative amount")
            << QDate(2009, 6, 1) << QStringLiteral("-3")
            << QStringLiteral("Invalid value in the amount of extra repayment No. 1.")
            << QStringLiteral("edExtraAmount");
        QTest::newRow("before the start")
            << QDate(2009, 1, 1) << QStringLiteral("100")
            << QStringLiteral("Invalid date of extra repayment No. 1.")
            << QStringLiteral("edExtraFrom");
        QTest::newRow("after the last payment")
            << QDate(2010, 2, 1) << QStringLiteral("100")
            << QStringLiteral("Invalid date of extra repayment No. 1.")
            << QStringLiteral("edExtraFrom");
    }

    void badInputNamesTheFieldFocusesItAndChangesNothing() {
        QFETCH(QDate, date);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        Fill(date, amount);
        Child<QPushButton>("btExtraAdd")->click();
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY2(errors_.texts.front().startsWith(message), qPrintable(errors_.texts.front()));
        // Focus is compared only when the window is active, since without that the focused field
        // cannot be relied on.
        if (QApplication::activeWindow() == form_.get()) {
            QCOMPARE(errors_.focused.front(), focused);
        }
        // A refused entry adds nothing to the list or to the stored entries.
        QCOMPARE(List()->count(), 0);
        QVERIFY(form_->session().extras().empty());
    }

    void endBeforeBeginningFocusesTheEnd() {
        Child<QRadioButton>("rbExtraRecurring")->setChecked(true);
        Child<QCheckBox>("ckExtraUntil")->setChecked(true);
        QVERIFY(Child<QDateEdit>("edExtraUntil")->isEnabled());
        // The end, 15 May, falls before the start, 15 June, so the end date field is the one named
        // and focused.
        Child<QDateEdit>("edExtraUntil")->setDate(QDate(2009, 5, 15));
        Fill(QDate(2009, 6, 15), QStringLiteral("100"));
        Child<QPushButton>("btExtraAdd")->click();
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY(errors_.texts.front().startsWith(
            QStringLiteral("Invalid end date of extra repayment No. 1.")));
        if (QApplication::activeWindow() == form_.get()) {
            QCOMPARE(errors_.focused.front(), QStringLiteral("edExtraUntil"));
        }
        QVERIFY(form_->session().extras().empty());
    }

    void aimIsDisabledWithAHintForALumpSumLoan() {
        QVERIFY(Child<QRadioButton>("rbExtraShorterTerm")->isEnabled());
        QVERIFY(!Child<QLabel>("lbExtraAimHint")->isVisibleTo(Tab()));
        // Index 2 is the lump-sum disbursement mode, for which both aims are disabled and the hint
        // is shown.
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(2);
        QVERIFY(!Child<QRadioButton>("rbExtraShorterTerm")->isEnabled());
        QVERIFY(!Child<QRadioButton>("rbExtraLowerPayment")->isEnabled());
        QVERIFY(Child<QLabel>("lbExtraAimHint")->isVisibleTo(Tab()));
        QVERIFY(
            Child<QLabel>("lbExtraAimHint")->text().contains(QStringLiteral("lowers the balance")));
    }

    void listIsSavedAndReopened() {
        Fill(QDate(2009, 6, 15), QStringLiteral("2500"));
        Child<QPushButton>("btExtraAdd")->click();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("loan.crd"));
        QVERIFY(form_->SaveLoanFile(path));
        List()->setCurrentRow(0);
        // Removing the entry after saving shows that the reopened file, not the window's state,
        // restores it.
        Child<QPushButton>("btExtraRemove")->click();
        QCOMPARE(List()->count(), 0);
        QVERIFY(form_->LoadLoanFile(path));
        QCOMPARE(List()->count(), 1);
        QCOMPARE(form_->session().extras()[0].amount, 2500.0);
    }

    void captionsFollowTheLanguage() {
        form_->ApplyLanguage(QStringLiteral("de"));
        auto* tabs = Child<QTabWidget>("PageControl1");
        QCOMPARE(tabs->tabText(tabs->indexOf(Tab())), QStringLiteral("Sondertilgung"));
        QCOMPARE(Child<QPushButton>("btExtraAdd")->text(), QStringLiteral("&Hinzufügen"));
        // Switching back leaves the window in English, the language the other tests' captions
        // expect.
        form_->ApplyLanguage(QStringLiteral("en"));
    }

    // Pictures of the tab with a few entries (early-tab.png) and of a lump-sum loan with its
    // hint (early-tab-lump-sum.png) when VANTREL_SCREENSHOT_DIR names a folder, in the language
    // VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        QString language;
        // PrepareScreenshots sets language and returns the folder; an empty folder means no
        // pictures are wanted.
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        Fill(QDate(2009, 6, 1), QStringLiteral("1000"));
        Child<QPushButton>("btExtraAdd")->click();
        Child<QRadioButton>("rbExtraRecurring")->setChecked(true);
        Child<QComboBox>("cbExtraEvery")->setCurrentIndex(1);
        Child<QCheckBox>("ckExtraUntil")->setChecked(true);
        Child<QDateEdit>("edExtraUntil")->setDate(QDate(2009, 12, 15));
        Child<QRadioButton>("rbExtraLowerPayment")->setChecked(true);
        Fill(QDate(2009, 3, 15), QStringLiteral("300"));
        Child<QPushButton>("btExtraAdd")->click();
        // The pause lets the web view finish drawing the page before the window is grabbed.
        QTest::qWait(2000);
        QVERIFY(form_->grab().save(dir + QStringLiteral("/early-tab.png")));
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(2);
        // The tab is refreshed after the mode change so the picture shows the disabled aims with
        // the hint.
        Tab()->Refresh();
        QTest::qWait(2000);
        QVERIFY(form_->grab().save(dir + QStringLiteral("/early-tab-lump-sum.png")));
    }

  private:
    EarlyRepaymentTab* Tab() { return Child<EarlyRepaymentTab>("tsEarlyRepayment"); }
    QListWidget* List() { return Child<QListWidget>("lwExtras"); }
    // Only the start date and amount are set; kind, interval, end and aim keep whatever the test
    // set before.
    void Fill(const QDate& date, const QString& amount) {
        Child<QDateEdit>("edExtraFrom")->setDate(date);
        Child<QLineEdit>("edExtraAmount")->setText(amount);
    }
    bool WaitForPageAfter(const std::function<void()>& action) {
        // The spy exists before the action, so a page shown during the action itself is counted;
        // otherwise this waits up to 20 seconds for one.
        QSignalSpy shown(Tab()->view(), &ReportView::pageShown);
        action();
        return shown.count() > 0 || shown.wait(20000);
    }
    // The page the view shows or is about to show.
    QString PageText() { return Tab()->view()->CurrentPage(); }
};

int main(int argc, char** argv) {
    // This is called before QApplication is built, since web engine process settings must be in
    // place before the application object exists.
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    EarlyRepaymentTabTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EarlyRepaymentTabTest.moc"
