// The main window: start-up defaults, recalculation triggers, the error box, mode switches and
// the repayment type.
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "MainFormTestSupport.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "model/NumberText.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/SpinButton.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"
#include "window/WindowDates.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Closes the next message box as soon as it is up and keeps its text.
class MessageBoxCloser : public QObject {
  public:
    // Polls every 20 ms instead of waiting for a signal: a box opened with exec() blocks the test
    // inside its own event loop, and this timer still fires there. The closer must exist before
    // the step that opens the box, as in the invalid-field test.
    MessageBoxCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Until the box is up, activeModalWidget() gives null, and a modal widget that is not
            // a message box casts to null, so polling goes on in both cases.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                title = box->windowTitle();
                // The field that the window keeps focused behind the box.
                QWidget* owner = box->parentWidget();
                // A box without a parent leaves focusedBefore empty.
                QWidget* focused = owner ? owner->focusWidget() : nullptr;
                focusedBefore = focused ? focused->objectName() : QString();
                // Accepting returns control to the code that opened the box; stopping the timer
                // afterwards keeps any later box open, so only the next one is caught.
                box->accept();
                timer_.stop();
            }
        });
        timer_.start(20);
    }
    // All three stay empty until a box has been seen; read them only after the call that raised
    // the box has returned.
    QString text, title, focusedBefore;

  private:
    // Held by value, so destroying the closer also ends the polling.
    QTimer timer_;
};

}  // namespace

// Each test gets a freshly opened window from init() and loses it in cleanup(), so inputs typed in
// one test never reach the next.
class MainFormTest : public QObject, protected MainFormTestBase {
    Q_OBJECT

  private slots:
    // Runs once before all tests, so every window opened by init() starts from the same settings.
    void initTestCase() { UseOwnSettings(); }
    // ShowBoxes lets a refused field raise a real message box; tests that must not block on one
    // swap in a recording presenter first.
    void init() { QVERIFY(OpenMainWindow(Errors::ShowBoxes)); }
    void cleanup() { CloseMainWindow(); }

    void startsWithTheDefaultLoan() {
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("8000"));
        QCOMPARE(Edit("edRelativeNumber")->text(), QStringLiteral("0"));
        QCOMPARE(Edit("edMaturityOfLoan")->text(), QStringLiteral("12"));
        QCOMPARE(Edit("edLoanInterestRate")->text(), QStringLiteral("16"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText(),
                 QStringLiteral("USD - US Dollar"));
        QCOMPARE(Child<QComboBox>("cbLoanDisbursementMode")->currentText(),
                 QStringLiteral("annuity"));
        QCOMPARE(Child<QDateEdit>("dtpOpenDate")->date(), QDate(2009, 1, 15));
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Purchase price (USD):"));
        QCOMPARE(ComposedCaption("lbRelativeNumber"), QStringLiteral("Down payment (%):"));
        QCOMPARE(ComposedCaption("lbMaturityOfLoan"), QStringLiteral("Loan term (months):"));
        QCOMPARE(Label("lbLoanInterestRate"), QStringLiteral("Loan interest &rate(%):"));
        QCOMPARE(Child<QGroupBox>("gbParameters")->title(), QStringLiteral("Parameters:"));
        const auto tabText = [&](const char* page) {
            auto* tabs = Child<QTabWidget>("PageControl1");
            return tabs->tabText(tabs->indexOf(Child<QWidget>(page)));
        };
        QCOMPARE(tabText("tsCharts"), QStringLiteral("Charts"));
        QCOMPARE(tabText("tsAbout"), QStringLiteral("About"));
        auto* tabs = Child<QTabWidget>("PageControl1");
        // The Charts page is expected at index 4, the fifth tab, and About as the last one.
        QCOMPARE(tabs->widget(4), Child<QWidget>("tsCharts"));
        QCOMPARE(tabs->indexOf(Child<QWidget>("tsAbout")), tabs->count() - 1);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Vantrel"));
        // On a screen with less than 610 pixels of usable height the window is expected shorter,
        // e.g. 600 available gives 578 - 10 = 568.
        QCOMPARE(form_->size(), QSize(744, 578 - ShrinkOfThisScreen()));
        QVERIFY(form_->session().CalculationSucceeded());
        QVERIFY(Button("sbSaveCrd")->isEnabled());
        QVERIFY(Chosen("sbBaseValue"));
        QVERIFY(Offered("sbAnnuityValue"));
        QVERIFY(Chosen("sbInitialPercent"));
        QVERIFY(Chosen("sbTimeX1"));
        QVERIFY(Button("sbLanguage")->isVisible());
        // The result view receives the rendered result.
        QSignalSpy shown(View("wbResult"), &ReportView::pageShown);
        // The spy is created before Recalculate so that a pageShown emitted quickly is not missed.
        form_->Recalculate();
        QVERIFY(shown.wait(kWaitMs));
    }

    void leavingAFieldOrEnterRecalculates() {
        QLineEdit* rate = Edit("edLoanInterestRate");
        rate->setFocus();
        QTRY_VERIFY(rate->hasFocus());
        rate->setText(QStringLiteral("12.3456"));
        Edit("edMaturityOfLoan")->setFocus();  // leaving the rate field reads it
        // The rate is kept to two decimals (12.3456 shows as 12.35) and stored as a fraction,
        // 12.35 % becoming 0.1235.
        QCOMPARE(rate->text(), QStringLiteral("12.35"));
        QCOMPARE(form_->session().state().inputs.LoanInterestRate, 0.1235);

        QLineEdit* term = Edit("edMaturityOfLoan");
        QTRY_VERIFY(term->hasFocus());
        term->setText(QStringLiteral("24"));
        // Return alone must commit the term, since the focus stays in the field and no focus
        // change reads it.
        QTest::keyClick(term, Qt::Key_Return);
        QCOMPARE(form_->session().state().inputs.MaturityOfLoan, 24);
        QVERIFY(term->hasFocus());  // Enter recalculates without leaving the field
    }

    void arrowAndPageKeysStepLikeTheSpins() {
        QLineEdit* rate = Edit("edLoanInterestRate");
        rate->setFocus();
        // Up steps the rate by 0.1: 16 becomes 16.1, stored as 0.161.
        QTest::keyClick(rate, Qt::Key_Up);
        QCOMPARE(rate->text(), QStringLiteral("16.1"));
        QCOMPARE(form_->session().state().inputs.LoanInterestRate, 0.161);
        QLineEdit* term = Edit("edMaturityOfLoan");
        term->setFocus();
        // PageDown steps the term 12 down to 11, one month, like the spin's arrow.
        QTest::keyClick(term, Qt::Key_PageDown);
        QCOMPARE(term->text(), QStringLiteral("11"));
        // Click(true) presses the up side; the price steps by 1000, from 8000 to 9000.
        Child<SpinButton>("udBaseValue")->Click(true);
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("9000"));
        QCOMPARE(form_->session().state().inputs.BaseValue, 9000.0);
    }

    // Holding an arrow while its field is, or becomes, invalid gives one refusal: the repeat
    // stops at the first one, the field gets the focus back and the result stays.
    void holdingAnArrowStopsAtTheFirstRefusal_data() {
        // Each row names the spin whose arrow is held, the field made invalid and its text, the
        // arrow's direction, the field expected to get the focus and the one message expected.
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::newRow("price down to zero") << "udBaseValue"
                                            << "edBaseValue"
                                            << "2000" << false << "edBaseValue"
                                            << "Invalid value in \"Purchase price\".";
        // The invalid field differs from the one whose arrow is held, so the refusal must name and
        // focus the invalid field rather than the stepped one.
        QTest::newRow("letters in the rate, term arrow")
            << "udMaturityOfLoan"
            << "edLoanInterestRate"
            << "abc" << true << "edLoanInterestRate"
            << "Invalid value in \"Loan interest rate\".";
        QTest::newRow("letters in the term, price arrow") << "udBaseValue"
                                                          << "edMaturityOfLoan"
                                                          << "abc" << true << "edMaturityOfLoan"
                                                          << "Invalid value in \"Loan term\".";
    }

    void holdingAnArrowStopsAtTheFirstRefusal() {
        QFETCH(QString, spin);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        // A recording presenter instead of the box: a modal box would block the repeat and the
        // test with it.
        RecordingErrorPresenter::Shown errors;
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors));
        // The focus starts on the rate; in the rows where the refused field is another one, it
        // must move there.
        Edit("edLoanInterestRate")->setFocus();
        Edit(qPrintable(edit))->setText(text);
        // The arrows are found inside the SpinButton by their object names "up" and "down".
        auto* arrow =
            Child<SpinButton>(qPrintable(spin))
                ->findChild<QToolButton*>(up ? QStringLiteral("up") : QStringLiteral("down"));
        QVERIFY(arrow != nullptr);
        // Only a press: the release is sent later, after the refusal is seen.
        QTest::mousePress(arrow, Qt::LeftButton);
        // A press alone steps nothing: the steps, and so the refusal, come from the repeat.
        QTRY_VERIFY_WITH_TIMEOUT(!errors.texts.isEmpty(), kWaitMs);
        // The refusal let go of the arrow while the mouse still holds it: an arrow that is not
        // down repeats no more.
        QVERIFY(!arrow->isDown());
        QTest::mouseRelease(arrow, Qt::LeftButton);  // and letting go of the mouse steps nothing
        // Exactly one message proves the repeat made no second step after the first refusal.
        QVERIFY2(errors.texts == QStringList{message}, qPrintable(errors.texts.join(" | ")));
        QCOMPARE(errors.focused, QStringList{refused});
        QCOMPARE(form_->focusWidget(), Edit(qPrintable(refused)));
        QVERIFY(form_->session().CalculationSucceeded());  // the last result stays
    }

    // The start date goes no later than the session accepts, so that every payment date
    // keeps four year digits; the picker shows what the session took.
    void theStartDateEndsAtTheLatestTheSessionTakes() {
        auto* picker = Child<QDateEdit>("dtpOpenDate");
        // The limit is expected both as a fixed date and as LatestStartDate(), so the picker and
        // the session agree.
        QCOMPARE(picker->maximumDate(), QDate(9969, 12, 31));
        QCOMPARE(picker->maximumDate(), ToQDate(LatestStartDate()));
        // A date beyond the limit is set; after recalculation both the picker and the session are
        // expected to hold the limit.
        picker->setDate(QDate(9999, 6, 1));
        form_->Recalculate();
        QCOMPARE(picker->date(), QDate(9969, 12, 31));
        QCOMPARE(form_->session().form().openDate, LatestStartDate());
        QVERIFY(form_->session().CalculationSucceeded());
    }

    void anInvalidFieldShowsTheErrorBoxAndKeepsTheResult() {
        QLineEdit* rate = Edit("edLoanInterestRate");
        rate->setFocus();
        QTRY_VERIFY(rate->hasFocus());
        rate->setText(QStringLiteral("abc"));
        // Created before Return so that its timer is already running when the box's event loop
        // starts.
        MessageBoxCloser closer;
        QTest::keyClick(rate, Qt::Key_Return);
        QCOMPARE(closer.text, QStringLiteral("Invalid value in \"Loan interest rate\"."));
        QCOMPARE(closer.title, QStringLiteral("Vantrel"));
        // The box's parent window still has the rate as its focus widget while the box is up.
        QCOMPARE(closer.focusedBefore, QStringLiteral("edLoanInterestRate"));
        QCOMPARE(form_->focusWidget(), rate);  // the field keeps the focus of the window
        QVERIFY(form_->session().CalculationSucceeded());  // the last result stays
        QVERIFY(Button("sbSaveCrd")->isEnabled());
    }

    // The message of a refused field goes to the window's error presenter, with the field
    // focused first; the default presenter's box is covered above.
    void aReplacedPresenterGetsTheValidationMessage() {
        RecordingErrorPresenter::Shown errors;
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors));
        // validationFailed is expected once for the single refused recalculation.
        QSignalSpy failed(form_.get(), &TMainForm::validationFailed);
        Edit("edMaturityOfLoan")->setText(QStringLiteral("x"));
        form_->Recalculate();
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Invalid value in \"Loan term\".")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Vantrel")});
        QCOMPARE(errors.focused, QStringList{QStringLiteral("edMaturityOfLoan")});
        QCOMPARE(failed.count(), 1);
    }

    void refusedCalculationDisablesSaving() {
        // A down payment of 100 % leaves nothing to lend, and the calculation is expected to
        // refuse it.
        Edit("edRelativeNumber")->setText(QStringLiteral("100"));
        form_->Recalculate();
        QVERIFY(!form_->session().CalculationSucceeded());
        QVERIFY(!Button("sbSaveCrd")->isEnabled());
        QVERIFY(!Button("sbSaveAsCrd")->isEnabled());
        // Restoring a valid value and recalculating enables saving again.
        Edit("edRelativeNumber")->setText(QStringLiteral("10"));
        form_->Recalculate();
        QVERIFY(Button("sbSaveCrd")->isEnabled());
    }

    void modeSwitchesChangeButtonsCaptionsAndFields() {
        // 12.5 % of the price 8000 is 1000, the amount the field shows after switching to an
        // amount.
        Edit("edRelativeNumber")->setText(QStringLiteral("12.5"));
        Button("sbInitialValue")->click();
        QCOMPARE(Edit("edRelativeNumber")->text(), QStringLiteral("1000"));
        QCOMPARE(ComposedCaption("lbRelativeNumber"), QStringLiteral("Down payment: (USD):"));
        QVERIFY(Chosen("sbInitialValue"));
        QVERIFY(Offered("sbInitialPercent"));
        Button("sbInitialValue")->click();  // the chosen mode stays, and so does the amount
        QVERIFY(Chosen("sbInitialValue"));
        QCOMPARE(Edit("edRelativeNumber")->text(), QStringLiteral("1000"));

        Edit("edMaturityOfLoan")->setText(QStringLiteral("13"));
        Button("sbTimeX12")->click();
        // 13 months are expected to show as 2 years, not the 1 that 13 / 12 ≈ 1.08 would round to.
        QCOMPARE(Edit("edMaturityOfLoan")->text(), QStringLiteral("2"));
        QCOMPARE(ComposedCaption("lbMaturityOfLoan"), QStringLiteral("Loan term (years):"));

        Button("sbAnnuityValue")->click();
        // The English caption ends with a colon of its own, and the suffix brings another.
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Annuity payment size: (USD):"));
        // In annuity mode the base field shows the session's annuity payment, formatted with "."
        // as the decimal point.
        QCOMPARE(Edit("edBaseValue")->text().toStdString(),
                 FormatGeneral(form_->session().state().inputs.AnnuityPayment, "."));
        QVERIFY(Chosen("sbAnnuityValue"));
    }

    void repaymentTypeChangeLeavesAnnuityInput() {
        Button("sbAnnuityValue")->click();
        Edit("edBaseValue")->setText(QStringLiteral("500"));
        form_->Recalculate();
        // The price is read after recalculating in annuity mode, where the session derives it from
        // the payment.
        const double price = form_->session().state().inputs.BaseValue;
        // Index 1 selects differentiated repayment, whose mode is checked against kDifferentiated
        // below.
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(1);
        QCOMPARE(Edit("edBaseValue")->text().toStdString(), FormatGeneral(price, "."));
        // Without equal payments there is no annuity amount to enter, so both mode buttons are
        // expected hidden.
        QVERIFY(Button("sbBaseValue")->isHidden());
        QVERIFY(Button("sbAnnuityValue")->isHidden());
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Purchase price (USD):"));
        QCOMPARE(
            Child<QComboBox>("cbLoanDisbursementMode")->toolTip(),
            QStringLiteral("Differential payment - the size of payment constantly decreases."));
        QCOMPARE(form_->session().state().inputs.LoanDisbursementMode, kDifferentiated);
    }

  private:
    // A mode button of the current mode: shown pressed, not greyed, taking no mouse clicks.
    bool Chosen(const char* name) {
        // WA_TransparentForMouseEvents is what makes the chosen button ignore the mouse while
        // still looking enabled.
        QToolButton* button = Button(name);
        return button->isEnabled() && button->isChecked() &&
               button->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // A mode button of another mode: clickable and not pressed.
    bool Offered(const char* name) {
        QToolButton* button = Button(name);
        return button->isEnabled() && !button->isChecked() &&
               !button->testAttribute(Qt::WA_TransparentForMouseEvents);
    }
    int ShrinkOfThisScreen() const {
        // Uses the primary screen's available height, which excludes areas such as task bars.
        const int height = QGuiApplication::primaryScreen()->availableGeometry().height();
        // The margin is 610 pixels; a taller screen needs no shrink.
        return height < 610 ? 610 - height : 0;
    }
};

int main(int argc, char** argv) {
    // Called before the QApplication is constructed, in the order the other window tests use as
    // well.
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    MainFormTest test;
    // qExec gets argc and argv, so the test functions to run can be chosen on the command line.
    return QTest::qExec(&test, argc, argv);
}

#include "MainFormTest.moc"
