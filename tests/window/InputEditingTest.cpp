// Typing into the inputs: dates typed after a click or Tab, shown in the regional short date
// with the calendar in the interface language; the loan's views marked as not current, naming
// the input, while it is typed or refused, until the inputs are read.
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "documents/RegionalFormats.h"
#include "window/DateField.h"
#include "window/EarlyRepaymentTab.h"
#include "window/MainForm.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"
#include "window/WindowDates.h"

using namespace vantrel;
using namespace vantrel::testing;

class InputEditingTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }
    void cleanup() { CloseMainWindow(); }

    // The date goes in whole after a click anywhere in the field or after Tab, with or
    // without separators, a one-digit day or month ended by its separator.
    void aTypedDateIsTheDateTaken_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("start date, click")
            << "dtpOpenDate" << true << "15/03/2027" << QDate(2027, 3, 15);
        QTest::newRow("start date, Tab")
            << "dtpOpenDate" << false << "5/3/2027" << QDate(2027, 3, 5);
        QTest::newRow("start date, digits only")
            << "dtpOpenDate" << true << "28022011" << QDate(2011, 2, 28);
        QTest::newRow("extra repayment, click")
            << "edExtraFrom" << true << "01/06/2009" << QDate(2009, 6, 1);
        QTest::newRow("extra repayment, Tab")
            << "edExtraFrom" << false << "9/5/2009" << QDate(2009, 5, 9);
    }
    void aTypedDateIsTheDateTaken() {
        QFETCH(QString, field);
        QFETCH(bool, byClick);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        auto* picker = Child<DateField>(field);
        Child<QTabWidget>("PageControl1")->setCurrentWidget(TabOf(picker));
        QTRY_VERIFY(picker->isVisible());
        Enter(picker, byClick);
        QTest::keyClicks(picker, typed);
        QCOMPARE(picker->text(), ToQString(FormatDate(FromQDate(date), "dd/mm/yyyy", "/")));
        if (field == QLatin1String("dtpOpenDate")) {
            QTest::keyClick(picker, Qt::Key_Return);  // Enter calculates with the typed date
            QCOMPARE(form_->session().form().openDate, FromQDate(date));
            QVERIFY(form_->session().CalculationSucceeded());
        } else {
            Child<QLineEdit>("edExtraAmount")->setText(QStringLiteral("1000"));
            Child<QPushButton>("btExtraAdd")->click();
            QCOMPARE(form_->session().extras().size(), std::size_t{1});
            QCOMPARE(form_->session().extras().front().from, FromQDate(date));
        }
        QVERIFY(errors_.texts.isEmpty());
    }

    // A date field shows the short date of the regional format it is given, as the pages do,
    // and takes it typed that way.
    void theDateFollowsTheRegionalFormat_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de_DE"
                                << "15.03.2027";
        QTest::newRow("US English") << "en_US"
                                    << "3/15/2027";
        QTest::newRow("French") << "fr_FR"
                                << "15/03/2027";
        QTest::newRow("Russian") << "ru_RU"
                                 << "15.03.2027";
        QTest::newRow("ISO") << "sv_SE"
                             << "2027-03-15";
    }
    void theDateFollowsTheRegionalFormat() {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        const QLocale regional(locale);
        const DocumentFormatSettings display = DisplaySettingsFromRegionalFormats(
            ToStdString(regional.decimalPoint()),
            ToStdString(regional.dateFormat(QLocale::ShortFormat)));
        QWidget holder;
        auto* other = new QLineEdit(&holder);
        auto* field = new DateField(display, &holder);
        field->move(0, 30);
        holder.show();
        QVERIFY(QTest::qWaitForWindowActive(&holder));
        field->setDate(QDate(2027, 3, 15));
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->text(), ToQString(FormatDate(MakeDate(2027, 3, 15), display.shortDateFormat,
                                                     display.dateSeparator)));
        field->setDate(QDate(2009, 1, 1));
        Enter(field, true);
        QTest::keyClicks(field, shown);
        other->setFocus();
        QCOMPARE(field->date(), QDate(2027, 3, 15));
    }

    // The calendar opens from the keyboard too.
    void theCalendarSpeaksTheInterfaceLanguage() {
        auto* picker = Child<DateField>("dtpOpenDate");
        QCOMPARE(picker->calendarWidget()->locale().language(), QLocale::English);
        form_->ApplyLanguage(QStringLiteral("de"));
        QCOMPARE(picker->calendarWidget()->locale().language(), QLocale::German);
        Enter(picker, false);
        QTest::keyClick(picker, Qt::Key_F4);  // the keyboard opens the calendar
        QTRY_VERIFY(picker->calendarWidget()->isVisible());
        QCOMPARE(Child<DateField>("edExtraFrom")->calendarWidget()->locale().language(),
                 QLocale::German);
    }

    // Typing dims every view of the loan's figures under a line naming the input; leaving it
    // with a value that reads takes the mark away.
    void typingMarksTheResultUntilTheInputIsRead_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("price") << "edBaseValue"
                               << "12000"
                               << "Finish the purchase price to see the result.";
        QTest::newRow("down payment") << "edRelativeNumber"
                                      << "25"
                                      << "Finish the down payment to see the result.";
        QTest::newRow("term") << "edMaturityOfLoan"
                              << "36"
                              << "Finish the loan term to see the result.";
        QTest::newRow("rate") << "edLoanInterestRate"
                              << "9.5"
                              << "Finish the interest rate to see the result.";
        QTest::newRow("start date") << "dtpOpenDate"
                                    << "01/02/2010"
                                    << "Finish the start date of the loan to see the result.";
    }
    void typingMarksTheResultUntilTheInputIsRead() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QVERIFY(!MarkShown());  // nothing typed: the result looks as it always did
        auto* input = Child<QWidget>(field);
        Enter(input, true);
        if (auto* edit = qobject_cast<QLineEdit*>(input)) edit->selectAll();
        QTest::keyClicks(input, typed);
        QVERIFY(MarkShown());
        for (QLabel* mark : Marks()) QCOMPARE(mark->text(), line);
        Child<QComboBox>("cbCurrencyName")->setFocus(Qt::TabFocusReason);  // leaves the input
        QTRY_VERIFY(!MarkShown());
        QVERIFY(errors_.texts.isEmpty());
        QVERIFY(form_->session().CalculationSucceeded());
    }

    // A refused value keeps the mark, with the box; the language of the window is its own.
    void aRefusedValueKeepsTheMarkWithTheErrorBox() {
        auto* rate = Child<QLineEdit>("edLoanInterestRate");
        Enter(rate, true);
        rate->selectAll();
        QTest::keyClicks(rate, QStringLiteral("abc"));
        QTest::keyClick(rate, Qt::Key_Return);
        QCOMPARE(errors_.texts,
                 QStringList{QStringLiteral("Invalid value in \"Loan interest rate\".")});
        QVERIFY(MarkShown());
        QCOMPARE(Marks().front()->text(),
                 QStringLiteral("Finish the interest rate to see the result."));
        form_->ApplyLanguage(QStringLiteral("de"));  // still refused, now in German
        QVERIFY(MarkShown());
        QCOMPARE(Marks().front()->text(),
                 QStringLiteral("Geben Sie den Sollzins vollständig ein, um das Ergebnis zu "
                                "sehen."));
        rate->setText(QStringLiteral("7"));
        QTest::keyClick(rate, Qt::Key_Return);
        QVERIFY(!MarkShown());
    }

    // Pictures of the dimmed result and of the start date with its calendar open, in the
    // language of VANTREL_SCREENSHOT_LANG.
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        QTest::qWait(1500);  // let the views paint their pages
        auto* price = Child<QLineEdit>("edBaseValue");
        Enter(price, true);
        QTest::keyClicks(price, QStringLiteral("0"));
        QTest::qWait(300);
        QVERIFY(form_->grab().save(dir + QStringLiteral("/unfinished-%1.png").arg(language)));
        auto* picker = Child<DateField>("dtpOpenDate");
        Enter(picker, true);
        QTest::keyClick(picker, Qt::Key_F4);  // opens the calendar
        QTRY_VERIFY(picker->calendarWidget()->isVisible());
        QTest::qWait(300);
        QVERIFY(picker->calendarWidget()->window()->grab().save(
            dir + QStringLiteral("/calendar-%1.png").arg(language)));
        QVERIFY(Child<QWidget>("gbParameters")
                    ->grab()
                    .save(dir + QStringLiteral("/date-field-%1.png").arg(language)));
    }

  private:
    template <typename W>
    W* Child(const QString& name) {
        W* widget = form_->findChild<W*>(name);
        if (widget == nullptr) qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QWidget* TabOf(QWidget* widget) {
        auto* tabs = Child<QTabWidget>("PageControl1");
        for (QWidget* page = widget; page != nullptr; page = page->parentWidget()) {
            if (tabs->indexOf(page) >= 0) return page;
        }
        return nullptr;
    }
    // Into the field by a click in its middle, or by Tab.
    static void Enter(QWidget* field, bool byClick) {
        if (byClick) {
            QWidget* target = field->findChild<QLineEdit*>();
            if (target == nullptr) target = field;
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            field->setFocus(Qt::TabFocusReason);
        }
        QTRY_VERIFY(field->hasFocus());
    }
    QList<QLabel*> Marks() { return form_->findChildren<QLabel*>("lbUnfinishedInput"); }
    // The mark lies over the result and every other view of the loan's figures.
    bool MarkShown() {
        const QList<QLabel*> marks = Marks();
        int shown = 0;
        for (QLabel* mark : marks) shown += mark->parentWidget()->isHidden() ? 0 : 1;
        if (shown != 0 && shown != marks.size()) qFatal("the mark covers only some views");
        return marks.size() >= 6 && shown == marks.size();
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    InputEditingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "InputEditingTest.moc"
