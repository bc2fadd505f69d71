// The rate changes dialog beside the rate: opened by keyboard, entries added, changed and
// removed, OK taking the list into the loan, Cancel keeping the loan, a refused entry with its
// field focused, the aim of a loan without equal payments, captions and names in the language.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "engine/Calculation.h"
#include "window/MainForm.h"
#include "window/RateChangesDialog.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

class RateChangesDialogTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }

    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }

    void cleanup() { CloseMainWindow(); }

    // Tab from the rate reaches the button, Space opens the dialog with the date to type.
    void opensByKeyboardBesideTheRate() {
        auto* rate = Child<QLineEdit>("edLoanInterestRate");
        rate->setFocus();
        QTRY_VERIFY(rate->hasFocus());
        auto* button = Child<QToolButton>("btRateChanges");
        for (int step = 0; step < 4 && !button->hasFocus(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_VERIFY(Dialog()->isVisible());
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Rate changes"));
        QTRY_COMPARE(QApplication::focusWidget(), DialogChild<QLineEdit>("edRateChangeDate"));
        QCOMPARE(DialogChild<QLineEdit>("edRateChangeDate")->text(), QStringLiteral("15/01/2010"));
        QCOMPARE(DialogChild<QLineEdit>("edRateChangeRate")->text(), QStringLiteral("16"));
    }

    // Enter in the editor adds; the list is by date; OK gives the loan the list and marks it
    // changed.
    void addsByEnterAndOkTakesTheList() {
        const double interestBefore = ComputeTotals(form_->session().state().schedule).interest;
        QVERIFY(Dialog()->Start());
        Type("01/09/2009", "12", true);
        QTest::keyClick(DialogChild<QLineEdit>("edRateChangeRate"), Qt::Key_Return);
        Type("01/03/2009", "14.5", false);
        DialogChild<QPushButton>("btRateChangeAdd")->click();
        QCOMPARE(List()->count(), 2);
        QCOMPARE(List()->item(0)->text(),
                 QStringLiteral("1.  01/03/2009  14.5 %  keep the payment"));
        QCOMPARE(List()->item(1)->text(), QStringLiteral("2.  01/09/2009  12 %  keep the term"));
        QVERIFY(form_->session().rateChanges().list().empty());

        DialogChild<QPushButton>("btRateChangesOk")->click();
        QTRY_VERIFY(!Dialog()->isVisible());
        const RateChangeList& list = form_->session().rateChanges().list();
        QCOMPARE(list.size(), size_t{2});
        QCOMPARE(list[0].date, MakeDate(2009, 3, 1));
        QCOMPARE(list[1].aim, RateChangeAim::KeepTerm);
        QVERIFY(form_->session().CalculationSucceeded());
        // The loan follows: 14.5 % and then 12 % instead of 16 % cost less interest.
        QVERIFY(ComputeTotals(form_->session().state().schedule).interest < interestBefore);
        QVERIFY(form_->windowTitle().startsWith(QLatin1Char('*')));
        QVERIFY(errors_.texts.isEmpty());
    }

    void changesAndRemovesTheSelectedEntry() {
        form_->session().rateChanges().Replace(
            {RateChange{MakeDate(2009, 3, 1), 0.14}, RateChange{MakeDate(2009, 9, 1), 0.12}});
        QVERIFY(Dialog()->Start());
        QVERIFY(!DialogChild<QPushButton>("btRateChangeApply")->isEnabled());
        List()->setCurrentRow(0);
        QCOMPARE(DialogChild<QLineEdit>("edRateChangeRate")->text(), QStringLiteral("14"));
        Type("01/12/2009", "11", false);
        DialogChild<QPushButton>("btRateChangeApply")->click();
        // The changed entry moves to its date and stays selected.
        QCOMPARE(List()->currentRow(), 1);
        QVERIFY(List()->item(1)->text().contains(QStringLiteral("01/12/2009  11 %")));
        DialogChild<QPushButton>("btRateChangeRemove")->click();
        QCOMPARE(List()->count(), 1);
        QVERIFY(List()->item(0)->text().contains(QStringLiteral("01/09/2009")));
        DialogChild<QPushButton>("btRateChangesOk")->click();
        QTRY_VERIFY(!Dialog()->isVisible());
        QCOMPARE(form_->session().rateChanges().list(),
                 (RateChangeList{RateChange{MakeDate(2009, 9, 1), 0.12}}));
    }

    // Escape, like Cancel, leaves the loan as it was.
    void cancelKeepsTheLoan() {
        const QString title = form_->windowTitle();
        QVERIFY(Dialog()->Start());
        Type("01/09/2009", "12", false);
        DialogChild<QPushButton>("btRateChangeAdd")->click();
        QCOMPARE(List()->count(), 1);
        QTest::keyClick(Dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!Dialog()->isVisible());
        QVERIFY(form_->session().rateChanges().list().empty());
        QCOMPARE(form_->windowTitle(), title);
        // Opened again, the dialog shows the loan's list, not the one abandoned.
        QVERIFY(Dialog()->Start());
        QCOMPARE(List()->count(), 0);
        DialogChild<QPushButton>("btRateChangesCancel")->click();
        QTRY_VERIFY(!Dialog()->isVisible());
    }

    void aRefusedEntryFocusesItsField_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("before the start") << "01/01/2009"
                                          << "12"
                                          << "edRateChangeDate"
                                          << "Invalid date of rate change No. 1.";
        QTest::newRow("no date") << "1 March"
                                 << "12"
                                 << "edRateChangeDate"
                                 << "Invalid date of rate change No. 2.";
        QTest::newRow("same day") << "01/09/2009"
                                  << "13"
                                  << "edRateChangeDate"
                                  << "Rate change No. 2 falls on the same day";
        QTest::newRow("negative rate") << "01/03/2009"
                                       << "-2"
                                       << "edRateChangeRate"
                                       << "Invalid value in the rate of rate change No. 1.";
    }

    void aRefusedEntryFocusesItsField() {
        QFETCH(QString, date);
        QFETCH(QString, rate);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QVERIFY(Dialog()->Start());
        Type("01/09/2009", "12", false);
        DialogChild<QPushButton>("btRateChangeAdd")->click();
        QCOMPARE(List()->count(), 1);
        const QString line = List()->item(0)->text();
        Type(date, rate, false);
        DialogChild<QPushButton>("btRateChangeAdd")->click();
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY2(errors_.texts.front().startsWith(message), qPrintable(errors_.texts.front()));
        QTRY_COMPARE(Dialog()->focusWidget(), DialogChild<QWidget>(qPrintable(field)));
        QCOMPARE(List()->count(), 1);
        QCOMPARE(List()->item(0)->text(), line);
        QVERIFY(Dialog()->isVisible());
    }

    // OK with a payment kept through a rate it no longer covers: the dialog stays with the
    // change selected and its rate focused, and the loan is as it was.
    void okRefusedByTheCalculationKeepsTheDialog() {
        QVERIFY(Dialog()->Start());
        Type("01/09/2009", "500", false);
        DialogChild<QPushButton>("btRateChangeAdd")->click();
        QCOMPARE(List()->count(), 1);
        List()->setCurrentRow(-1);
        DialogChild<QPushButton>("btRateChangesOk")->click();
        QCOMPARE(errors_.texts.size(), 1);
        QVERIFY(errors_.texts.front().startsWith(
            QStringLiteral("After rate change No. 1 the payment no longer covers the interest.")));
        QVERIFY(Dialog()->isVisible());
        QCOMPARE(List()->currentRow(), 0);
        QTRY_COMPARE(Dialog()->focusWidget(), DialogChild<QWidget>("edRateChangeRate"));
        QVERIFY(form_->session().rateChanges().list().empty());
        QVERIFY(form_->session().CalculationSucceeded());
        // Keeping the term instead is taken.
        DialogChild<QRadioButton>("rbRateKeepTerm")->setChecked(true);
        DialogChild<QPushButton>("btRateChangeApply")->click();
        DialogChild<QPushButton>("btRateChangesOk")->click();
        QTRY_VERIFY(!Dialog()->isVisible());
        QCOMPARE(form_->session().rateChanges().list().size(), size_t{1});
    }

    // Only an annuity keeps its payment or its term; other loans get a line saying why.
    void theAimIsAnAnnuitysChoice() {
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(kDifferentiated);
        QVERIFY(Dialog()->Start());
        QVERIFY(!DialogChild<QRadioButton>("rbRateKeepTerm")->isEnabled());
        auto* note = DialogChild<QLabel>("lbRateAimNote");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith(QStringLiteral("For a loan without equal payments")));
        Type("01/09/2009", "12", false);
        DialogChild<QPushButton>("btRateChangeAdd")->click();
        QCOMPARE(List()->item(0)->text(), QStringLiteral("1.  01/09/2009  12 %"));
    }

    // The captions come from the tables; the fields are named by their captions.
    void captionsAndNamesFollowTheLanguage() {
        form_->ApplyLanguage(QStringLiteral("de"));
        QCOMPARE(Child<QToolButton>("btRateChanges")->text(), QStringLiteral("V&erlauf..."));
        QVERIFY(Dialog()->Start());
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Zinsänderungen"));
        QCOMPARE(DialogChild<QLineEdit>("edRateChangeDate")->accessibleName(),
                 QStringLiteral("Ab"));
        QCOMPARE(DialogChild<QListWidget>("lwRateChanges")->accessibleName(),
                 QStringLiteral("Zinsänderungen"));
        QCOMPARE(DialogChild<QPushButton>("btRateChangesCancel")->text(),
                 QStringLiteral("Abbrechen"));
        DialogChild<QPushButton>("btRateChangesCancel")->click();
        form_->ApplyLanguage(QStringLiteral("en"));
    }

    // A picture of the dialog with two entries (rate-changes.png) and of the window behind it
    // (rate-changes-window.png) when VANTREL_SCREENSHOT_DIR names a folder, in the language
    // VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        form_->session().rateChanges().Replace(
            {RateChange{MakeDate(2010, 1, 15), 0.12},
             RateChange{MakeDate(2011, 1, 15), 0.1, RateChangeAim::KeepTerm}});
        Child<QLineEdit>("edMaturityOfLoan")->setText(QStringLiteral("60"));
        form_->Recalculate();
        QVERIFY(Dialog()->Start());
        List()->setCurrentRow(1);
        QTest::qWait(2000);
        QVERIFY(form_->grab().save(dir + QStringLiteral("/rate-changes-window.png")));
        QVERIFY(Dialog()->grab().save(dir + QStringLiteral("/rate-changes.png")));
        // The schedule with each payment's rate, the rows a change reached in bold.
        Dialog()->reject();
        auto* pages = Child<QTabWidget>("PageControl1");
        pages->setCurrentWidget(Child<QWidget>("tsPayShedule"));
        QTest::qWait(2000);
        QVERIFY(form_->grab().save(dir + QStringLiteral("/rate-changes-schedule.png")));
    }

  private:
    RateChangesDialog* Dialog() { return Child<RateChangesDialog>("dlgRateChanges"); }
    template <typename W>
    W* DialogChild(const char* name) {
        W* widget = Dialog()->findChild<W*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no control %s", name);
        return widget;
    }
    QListWidget* List() { return DialogChild<QListWidget>("lwRateChanges"); }
    void Type(const QString& date, const QString& rate, bool keepTerm) {
        DialogChild<QLineEdit>("edRateChangeDate")->setText(date);
        DialogChild<QLineEdit>("edRateChangeRate")->setText(rate);
        DialogChild<QRadioButton>(keepTerm ? "rbRateKeepTerm" : "rbRateKeepPayment")
            ->setChecked(true);
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    RateChangesDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RateChangesDialogTest.moc"
