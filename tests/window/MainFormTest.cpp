// The main window: start-up defaults, recalculation triggers, the error box, mode switches,
// the repayment type, the small-screen layout, files, languages and the report tabs.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "model/NumberText.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/Mnemonics.h"
#include "window/ReportView.h"
#include "window/Settings.h"
#include "window/SpinButton.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"
#include "window/WindowDates.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

constexpr int kWaitMs = 20000;

// Runs a check of the test's own at the moment an error box would be up.
class CallbackErrorPresenter : public ErrorPresenter {
  public:
    explicit CallbackErrorPresenter(std::function<void()> onShown) : onShown_(std::move(onShown)) {}
    void ShowError(QWidget*, const QString&, const QString&) override { onShown_(); }

  private:
    std::function<void()> onShown_;
};
// Closes the next message box as soon as it is up and keeps its text.
class MessageBoxCloser : public QObject {
  public:
    MessageBoxCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                title = box->windowTitle();
                // The field that the window keeps focused behind the box.
                QWidget* owner = box->parentWidget();
                QWidget* focused = owner ? owner->focusWidget() : nullptr;
                focusedBefore = focused ? focused->objectName() : QString();
                box->accept();
                timer_.stop();
            }
        });
        timer_.start(20);
    }
    QString text, title, focusedBefore;

  private:
    QTimer timer_;
};

}  // namespace

class MainFormTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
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
        QCOMPARE(tabs->widget(4), Child<QWidget>("tsCharts"));
        QCOMPARE(tabs->indexOf(Child<QWidget>("tsAbout")), tabs->count() - 1);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Vantrel"));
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
        form_->Recalculate();
        QVERIFY(shown.wait(kWaitMs));
    }

    void leavingAFieldOrEnterRecalculates() {
        QLineEdit* rate = Edit("edLoanInterestRate");
        rate->setFocus();
        QTRY_VERIFY(rate->hasFocus());
        rate->setText(QStringLiteral("12.3456"));
        Edit("edMaturityOfLoan")->setFocus();  // leaving the rate field reads it
        QCOMPARE(rate->text(), QStringLiteral("12.35"));
        QCOMPARE(form_->session().state().inputs.LoanInterestRate, 0.1235);

        QLineEdit* term = Edit("edMaturityOfLoan");
        QTRY_VERIFY(term->hasFocus());
        term->setText(QStringLiteral("24"));
        QTest::keyClick(term, Qt::Key_Return);
        QCOMPARE(form_->session().state().inputs.MaturityOfLoan, 24);
        QVERIFY(term->hasFocus());  // Enter recalculates without leaving the field
    }

    void arrowAndPageKeysStepLikeTheSpins() {
        QLineEdit* rate = Edit("edLoanInterestRate");
        rate->setFocus();
        QTest::keyClick(rate, Qt::Key_Up);
        QCOMPARE(rate->text(), QStringLiteral("16.1"));
        QCOMPARE(form_->session().state().inputs.LoanInterestRate, 0.161);
        QLineEdit* term = Edit("edMaturityOfLoan");
        term->setFocus();
        QTest::keyClick(term, Qt::Key_PageDown);
        QCOMPARE(term->text(), QStringLiteral("11"));
        Child<SpinButton>("udBaseValue")->Click(true);
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("9000"));
        QCOMPARE(form_->session().state().inputs.BaseValue, 9000.0);
    }

    // Holding an arrow while its field is, or becomes, invalid gives one refusal: the repeat
    // stops at the first one, the field gets the focus back and the result stays.
    void holdingAnArrowStopsAtTheFirstRefusal_data() {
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
        RecordingErrorPresenter::Shown errors;
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors));
        Edit("edLoanInterestRate")->setFocus();
        Edit(qPrintable(edit))->setText(text);
        auto* arrow =
            Child<SpinButton>(qPrintable(spin))
                ->findChild<QToolButton*>(up ? QStringLiteral("up") : QStringLiteral("down"));
        QVERIFY(arrow != nullptr);
        QTest::mousePress(arrow, Qt::LeftButton);
        // A press alone steps nothing: the steps, and so the refusal, come from the repeat.
        QTRY_VERIFY_WITH_TIMEOUT(!errors.texts.isEmpty(), kWaitMs);
        // The refusal let go of the arrow while the mouse still holds it: an arrow that is not
        // down repeats no more.
        QVERIFY(!arrow->isDown());
        QTest::mouseRelease(arrow, Qt::LeftButton);  // and letting go of the mouse steps nothing
        QVERIFY2(errors.texts == QStringList{message}, qPrintable(errors.texts.join(" | ")));
        QCOMPARE(errors.focused, QStringList{refused});
        QCOMPARE(form_->focusWidget(), Edit(qPrintable(refused)));
        QVERIFY(form_->session().CalculationSucceeded());  // the last result stays
    }

    // The start date goes no later than the session accepts, so that every payment date
    // keeps four year digits; the picker shows what the session took.
    void theStartDateEndsAtTheLatestTheSessionTakes() {
        auto* picker = Child<QDateEdit>("dtpOpenDate");
        QCOMPARE(picker->maximumDate(), QDate(9969, 12, 31));
        QCOMPARE(picker->maximumDate(), ToQDate(LatestStartDate()));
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
        MessageBoxCloser closer;
        QTest::keyClick(rate, Qt::Key_Return);
        QCOMPARE(closer.text, QStringLiteral("Invalid value in \"Loan interest rate\"."));
        QCOMPARE(closer.title, QStringLiteral("Vantrel"));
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
        QSignalSpy failed(form_.get(), &TMainForm::validationFailed);
        Edit("edMaturityOfLoan")->setText(QStringLiteral("x"));
        form_->Recalculate();
        QCOMPARE(errors.texts, QStringList{QStringLiteral("Invalid value in \"Loan term\".")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Vantrel")});
        QCOMPARE(errors.focused, QStringList{QStringLiteral("edMaturityOfLoan")});
        QCOMPARE(failed.count(), 1);
    }

    void refusedCalculationDisablesSaving() {
        Edit("edRelativeNumber")->setText(QStringLiteral("100"));
        form_->Recalculate();
        QVERIFY(!form_->session().CalculationSucceeded());
        QVERIFY(!Button("sbSaveCrd")->isEnabled());
        QVERIFY(!Button("sbSaveAsCrd")->isEnabled());
        Edit("edRelativeNumber")->setText(QStringLiteral("10"));
        form_->Recalculate();
        QVERIFY(Button("sbSaveCrd")->isEnabled());
    }

    void modeSwitchesChangeButtonsCaptionsAndFields() {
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
        QCOMPARE(Edit("edMaturityOfLoan")->text(), QStringLiteral("2"));
        QCOMPARE(ComposedCaption("lbMaturityOfLoan"), QStringLiteral("Loan term (years):"));

        Button("sbAnnuityValue")->click();
        // The English caption ends with a colon of its own, and the suffix brings another.
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Annuity payment size: (USD):"));
        QCOMPARE(Edit("edBaseValue")->text().toStdString(),
                 FormatGeneral(form_->session().state().inputs.AnnuityPayment, "."));
        QVERIFY(Chosen("sbAnnuityValue"));
    }

    void repaymentTypeChangeLeavesAnnuityInput() {
        Button("sbAnnuityValue")->click();
        Edit("edBaseValue")->setText(QStringLiteral("500"));
        form_->Recalculate();
        const double price = form_->session().state().inputs.BaseValue;
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(1);
        QCOMPARE(Edit("edBaseValue")->text().toStdString(), FormatGeneral(price, "."));
        QVERIFY(Button("sbBaseValue")->isHidden());
        QVERIFY(Button("sbAnnuityValue")->isHidden());
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Purchase price (USD):"));
        QCOMPARE(
            Child<QComboBox>("cbLoanDisbursementMode")->toolTip(),
            QStringLiteral("Differential payment - the size of payment constantly decreases."));
        QCOMPARE(form_->session().state().inputs.LoanDisbursementMode, kDifferentiated);
    }

    void aSmallWorkAreaCompactsTheWindow() {
        form_->ApplyWorkArea(QRect(0, 0, 1024, 600));
        QCOMPARE(View("wbCommission")->height(), 136 - 10);
        QCOMPARE(form_->height(), 578 - 10);
        QCOMPARE(form_->pos().y(), 0);
        form_->ApplyWorkArea(QRect(0, 0, 1280, 1024));
        QCOMPARE(View("wbCommission")->height(), 136);
    }

    // The result and the fee summary show a scroll bar when their page does not fit, and
    // none when it does.
    void resultAndFeeSummaryScrollWhenTheyDoNotFit() {
        QVERIFY(WaitForPage("wbResult", [&] { form_->Recalculate(); }));
        QVERIFY(ScrollBarRoom("wbResult") <= 1);
        QVERIFY(
            WaitForPage("wbCommission", [&] { Child<QPushButton>("btSetCommission")->click(); }));
        QVERIFY(ScrollBarRoom("wbCommission") <= 1);

        CommissionList fees;
        for (int i = 0; i < 12; ++i) {
            TCommission fee;
            fee.Name = "Fee " + std::to_string(i + 1);
            fee.AbsValue = 10 + i;
            fees.push_back(fee);
        }
        form_->session().SetCommissions(fees);
        QVERIFY(
            WaitForPage("wbCommission", [&] { Child<QPushButton>("btSetCommission")->click(); }));
        QVERIFY(ScrollBarRoom("wbCommission") > 5);

        Edit("edBaseValue")->setText(QStringLiteral("1e300"));
        QVERIFY(WaitForPage("wbResult", [&] { form_->Recalculate(); }));
        QVERIFY(form_->session().CalculationSucceeded());
        QVERIFY(ScrollBarRoom("wbResult") > 5);
    }

    // The panels, views and buttons of the first tab never lie over each other, on any work
    // area, nor while an error box of a language switch is up.
    void noControlsOverlapOnAnyWorkArea() {
        for (const int height : {1024, 610, 600, 520, 464, 463, 400, 300}) {
            form_->ApplyWorkArea(QRect(0, 0, 1280, height));
            for (int pass = 0; pass < 3; ++pass) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            const QStringList overlaps = OverlappingControls();
            QVERIFY2(overlaps.isEmpty(), qPrintable(QString::number(height) + QStringLiteral(": ") +
                                                    overlaps.join(QStringLiteral(", "))));
        }
        form_->ApplyWorkArea(QRect(0, 0, 1280, 1024));

        QStringList overlapsDuringTheBox = {QStringLiteral("no box")};
        form_->SetErrorPresenter(std::make_unique<CallbackErrorPresenter>([&] {
            // The box's own event loop would lay the window out first.
            for (int pass = 0; pass < 3; ++pass) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            overlapsDuringTheBox = OverlappingControls();
        }));
        Edit("edMaturityOfLoan")->setText(QStringLiteral("x"));
        form_->ApplyLanguage(QStringLiteral("de"));
        QVERIFY2(overlapsDuringTheBox.isEmpty(), qPrintable(overlapsDuringTheBox.join(", ")));
    }

    // In every language the buttons under the result and the file buttons stand side by side
    // in their order, 4 pixels apart, none over another, however long the captions are.
    void commandButtonsNeverOverlap() {
        for (const char* language : {"en", "fr", "de", "ru"}) {
            form_->ApplyLanguage(QString::fromLatin1(language));
            // The layouts place the new widths when the event loop asks them to.
            for (int pass = 0; pass < 3; ++pass) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            for (const auto& row :
                 {std::vector<const char*>{"sbPreview", "sbPrint", "sbExport", "sbLanguage"},
                  std::vector<const char*>{"sbLoad", "sbSaveCrd", "sbSaveAsCrd"}}) {
                for (std::size_t i = 1; i < row.size(); ++i) {
                    const QRect before = Button(row[i - 1])->geometry();
                    const QRect after = Button(row[i])->geometry();
                    QVERIFY2(after.left() == before.right() + 1 + 4 && after.top() == before.top(),
                             qPrintable(QStringLiteral("%1: %2").arg(language, row[i])));
                }
            }
        }
    }

    // Every tab stays in sight in every language; a caption shortened to fit names itself in
    // full as its tooltip.
    void everyTabIsInSight() {
        auto* tabs = Child<QTabWidget>("PageControl1");
        for (const char* language : {"en", "fr", "de", "ru"}) {
            form_->ApplyLanguage(QString::fromLatin1(language));
            for (int pass = 0; pass < 3; ++pass) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            const QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < tabs->count(); ++i) {
                const QString where = QStringLiteral("%1: tab %2").arg(language).arg(i);
                QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(where));
                QCOMPARE(tabs->tabToolTip(i), tabs->tabText(i));
            }
        }
    }

    // Every caption, check box, radio button and button of the main window and of the fee
    // dialog shows its whole text, in every language, entry mode and currency.
    void everyTextFitsItsControl() {
        TCommEditForm editor(form_.get(), form_->session().strings(), QStringLiteral("."));
        form_->SetCommissionEditor(&editor);
        QStringList clipped;
        const auto check = [&](QWidget* window, const QString& where) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (const QString& name : ClippedTexts(window)) {
                if (!clipped.contains(name)) clipped << where + QStringLiteral(": ") + name;
            }
        };
        for (const char* language : {"en", "fr", "de", "ru"}) {
            form_->ApplyLanguage(QString::fromLatin1(language));
            auto* currencies = Child<QComboBox>("cbCurrencyName");
            for (int currency = 0; currency < currencies->count(); ++currency) {
                currencies->setCurrentIndex(currency);
                for (const char* value : {"sbBaseValue", "sbAnnuityValue"}) {
                    Button(value)->click();
                    for (const char* initial : {"sbInitialPercent", "sbInitialValue"}) {
                        Button(initial)->click();
                        for (const char* term : {"sbTimeX1", "sbTimeX12"}) {
                            Button(term)->click();
                            check(form_.get(), QStringLiteral("%1 %2 %3 %4 %5")
                                                   .arg(language, currencies->currentText(), value,
                                                        initial, term));
                        }
                    }
                }
                editor.SetCurrencyLabels(ToQString(form_->session().form().CurrencySuffix()));
                editor.show();
                QVERIFY(QTest::qWaitForWindowExposed(&editor));
                for (const char* kind : {"rbAbsValue", "rbRelValue"}) {
                    editor.findChild<QRadioButton*>(QString::fromLatin1(kind))->setChecked(true);
                    check(&editor, QStringLiteral("%1 %2 fees %3")
                                       .arg(language, currencies->currentText(), kind));
                }
                editor.hide();
            }
            Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(1);
            check(form_.get(), QString::fromLatin1(language) + QStringLiteral(" differential"));
            Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(0);
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void savedLoanReopensAndAFailedOpenRestoresEverything() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("car.crd"));
        Edit("edBaseValue")->setText(QStringLiteral("12000"));
        Edit("edRelativeNumber")->setText(QStringLiteral("20"));
        Child<QComboBox>("cbCurrencyName")->setCurrentIndex(1);  // EUR
        QVERIFY(form_->SaveLoanFile(path));
        QCOMPARE(form_->windowTitle(), QStringLiteral("car.crd - Vantrel"));

        Edit("edBaseValue")->setText(QStringLiteral("5000"));
        Child<QComboBox>("cbCurrencyName")->setCurrentIndex(0);
        QVERIFY(form_->LoadLoanFile(path));
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("12000"));
        QCOMPARE(Edit("edRelativeNumber")->text(), QStringLiteral("20"));  // still in percent
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Purchase price (EUR):"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText(), QStringLiteral("EUR - Euro"));

        // A file named on the command line is opened at the end of the start; with two
        // names nothing is opened.
        Edit("edBaseValue")->setText(QStringLiteral("6000"));
        form_->FinishStartup({path, path});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("6000"));
        form_->FinishStartup({path});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("12000"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText(), QStringLiteral("EUR - Euro"));

        // A broken file: every input stays, including the annuity-payment entry.
        const QString broken = dir.filePath(QStringLiteral("broken.crd"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<credit><out_params/></credit>");
        file.close();
        Button("sbAnnuityValue")->click();
        Edit("edBaseValue")->setText(QStringLiteral("700"));
        form_->Recalculate();
        RecordingErrorPresenter::Shown errors;
        form_->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors));
        QVERIFY(!form_->LoadLoanFile(broken));
        QCOMPARE(errors.texts, QStringList{QStringLiteral("File open error.")});
        QCOMPARE(errors.captions, QStringList{QStringLiteral("Attention")});
        QCOMPARE(Edit("edBaseValue")->text(), QStringLiteral("700"));
        QCOMPARE(ComposedCaption("lbBaseValue"), QStringLiteral("Annuity payment size: (EUR):"));
        // The file stays the loan's, and the changes made since it was opened stay unsaved.
        QCOMPARE(form_->windowTitle(), QStringLiteral("*car.crd - Vantrel"));
    }

    // The file dialogs open with a filter that shows the files the program saves, in every
    // language, and keeps the extension that the language's table names.
    void fileDialogsShowTheSavedFiles() {
        for (const char* language : {"ru", "en", "fr", "de"}) {
            form_->ApplyLanguage(QString::fromLatin1(language));
            for (const bool save : {false, true}) {
                const std::unique_ptr<QFileDialog> dialog = form_->MakeLoanFileDialog(save);
                const QString filter = dialog->selectedNameFilter();
                const QString where =
                    QStringLiteral("%1 %2: %3").arg(language, save ? "save" : "open", filter);
                QCOMPARE(filter, dialog->nameFilters().front());
                QVERIFY2(filter.contains(QStringLiteral("*.crd")), qPrintable(where));
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("crd"));
                if (QString::fromLatin1(language) != QStringLiteral("ru")) {
                    QVERIFY2(filter.contains(QStringLiteral("*.vtl")), qPrintable(where));
                }
            }
        }
    }

    void languageIsStoredReadBackAndKeepsTheSelections() {
        Child<QComboBox>("cbCurrencyName")->setCurrentIndex(1);  // EUR
        Child<QComboBox>("cbLoanDisbursementMode")->setCurrentIndex(2);
        form_->ApplyLanguage(QStringLiteral("FR"));
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("fr"));
        QCOMPARE(Child<QComboBox>("cbCurrencyName")->currentText().left(3), QStringLiteral("EUR"));
        QCOMPARE(Child<QComboBox>("cbLoanDisbursementMode")->currentIndex(), 2);
        form_->ApplyLanguage(QStringLiteral("xx"));  // no tables: English texts, still running
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("xx"));
        QCOMPARE(Button("sbLoad")->text(), QStringLiteral("&Open"));
        QVERIFY(form_->findChild<QAction*>(QStringLiteral("pmiLangEnglish"))->isChecked());
        form_->ApplyLanguage(QStringLiteral("en"));
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("en"));
        QCOMPARE(form_->languageCode(), QStringLiteral("EN"));
        QCOMPARE(form_->findChild<QObject*>(QStringLiteral("OpenDialog"))->property("Filter"),
                 QVariant(QStringLiteral("Vantrel files (*.vtl)|*.vtl|All files (*.*)|*.*")));
    }

    // At start the browser serves the result first: the views on tabs not yet seen load
    // their empty page only once the result is shown, most of them then without being asked
    // (the charts when their tab is first shown).
    void viewsNotSeenAtStartWaitForTheResult() {
        TMainForm form(kToday, PointSettings());
        form.ApplyLanguage(QStringLiteral("en"));
        form.show();
        form.FinishStartup({});
        const QStringList startedAfterResult{"wbPaySchedule", "wbPayCommission",  "wbVariantSet",
                                             "wbAbout",       "wbEarlyRepayment", "wbPrint",
                                             "wbFeeRates"};
        const auto view = [&form](const QString& name) {
            return form.findChild<ReportView*>(name);
        };
        QStringList readyBeforeResult;
        QSignalSpy shown(view("wbResult"), &ReportView::pageShown);
        connect(view("wbResult"), &ReportView::pageShown, this, [&] {
            for (const QString& name : startedAfterResult + QStringList{"wbCharts"})
                if (view(name)->IsReady()) readyBeforeResult << name;
        });
        QVERIFY(shown.wait(kWaitMs));
        QCOMPARE(readyBeforeResult, QStringList());
        for (const QString& name : startedAfterResult)
            QTRY_VERIFY2_WITH_TIMEOUT(view(name)->IsReady(), qPrintable(name), kWaitMs);
    }

    void reportTabsAreRebuiltWhenShown() {
        auto* tabs = Child<QTabWidget>("PageControl1");
        for (const char* view : {"wbPaySchedule", "wbPayCommission", "wbVariantSet", "wbCharts"}) {
            QSignalSpy shown(View(view), &ReportView::pageShown);
            // The tab page that holds the view (the fee payments lie in a splitter on theirs).
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(View(view))) tabs->setCurrentIndex(i);
            }
            QVERIFY2(shown.wait(kWaitMs), view);
        }
        // A new grouping rebuilds the schedule at once.
        tabs->setCurrentWidget(View("wbPaySchedule")->parentWidget());
        QSignalSpy shown(View("wbPaySchedule"), &ReportView::pageShown);
        form_->findChild<QAction*>(QStringLiteral("pmiGroupPeriod3"))->trigger();
        QCOMPARE(form_->session().groupPeriod, 3);
        QVERIFY(shown.wait(kWaitMs));
    }

    void feesComeBackFromTheDialogOnlyOnOk() {
        TCommEditForm editor(form_.get(), form_->session().strings(), QStringLiteral("."));
        form_->SetCommissionEditor(&editor);
        TCommission fee;
        fee.Name = "Fee for application review";
        fee.AbsValue = 100;

        // OK: the dialog's list becomes the loan's list; the loan is recalculated.
        QTimer::singleShot(0, &editor, [&] {
            QCOMPARE(editor.CommissionCount(), 0);
            editor.AddCommission(fee);
            editor.accept();
        });
        Child<QPushButton>("btSetCommission")->click();
        QCOMPARE(form_->session().commissions(), CommissionList{fee});
        QCOMPARE(form_->session().state().commissions.size(), std::size_t{1});

        // Cancel: the dialog starts from the loan's fees and gives nothing back.
        int shownCount = -1;
        QTimer::singleShot(0, &editor, [&] {
            shownCount = editor.CommissionCount();
            editor.ClearCommissions();
            editor.reject();
        });
        Child<QPushButton>("btSetCommission")->click();
        QCOMPARE(shownCount, 1);
        QCOMPARE(form_->session().commissions(), CommissionList{fee});
    }

    // Writes a picture of every tab and of the fee dialog (with one fee) when
    // VANTREL_SCREENSHOT_DIR names a folder, in the language VANTREL_SCREENSHOT_LANG (English
    // when unset).
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        auto* tabs = Child<QTabWidget>("PageControl1");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QTest::qWait(1500);  // let the view paint its page
            QVERIFY(form_->grab().save(dir + QStringLiteral("/tab%1.png").arg(i)));
        }
        tabs->setCurrentIndex(0);
        QVERIFY(SaveGeometries(dir + QStringLiteral("/geometry.txt")));
        TCommEditForm editor(form_.get(), form_->session().strings(), QStringLiteral("."));
        form_->SetCommissionEditor(&editor);
        form_->ApplyLanguage(language);
        TCommission fee;
        fee.Name = "Fee for application review";
        fee.AbsValue = 100;
        form_->session().SetCommissions({fee});
        bool saved = false;
        QTimer::singleShot(1500, &editor, [&] {
            saved = editor.grab().save(dir + QStringLiteral("/fees.png"));
            editor.reject();
        });
        Child<QPushButton>("btSetCommission")->click();
        QVERIFY(saved);
    }

  private:
    // Pairs of the first tab's controls that lie over each other, and controls that run out
    // of their panel.
    QStringList OverlappingControls() {
        QStringList found;
        const auto box = [&](const char* name) {
            QWidget* widget = Child<QWidget>(name);
            return QRect(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
        };
        const auto disjoint = [&](const std::vector<const char*>& names) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                for (std::size_t j = i + 1; j < names.size(); ++j) {
                    if (box(names[i]).intersects(box(names[j]))) {
                        found << QStringLiteral("%1/%2").arg(names[i], names[j]);
                    }
                }
            }
        };
        const auto inside = [&](const char* outer, const std::vector<const char*>& names) {
            for (const char* name : names) {
                if (!box(outer).contains(box(name))) {
                    found << QStringLiteral("%1 out of %2").arg(name, outer);
                }
            }
        };
        disjoint(
            {"gbParameters", "wbCommission", "sbLoad", "sbSaveCrd", "sbSaveAsCrd", "gbResult"});
        disjoint({"wbResult", "sbPreview", "sbPrint", "sbExport", "sbLanguage"});
        inside("gbResult", {"wbResult", "sbPreview", "sbPrint", "sbExport", "sbLanguage"});
        inside("gbParameters", {"dtpOpenDate", "btSetCommission", "edBaseValue"});
        return found;
    }

    // The width of `text` as drawn: a mnemonic's marker (on buttons, on labels with a buddy)
    // is not drawn.
    static int Drawn(const QFontMetrics& metrics, const QString& text, bool mnemonic = true) {
        return mnemonic ? metrics.size(Qt::TextShowMnemonic, text).width()
                        : metrics.horizontalAdvance(text);
    }

    // The named labels, check boxes, radio buttons and buttons shown in `window` whose text
    // is wider than the room the control gives it.
    static QStringList ClippedTexts(QWidget* window) {
        QStringList clipped;
        const int margin = window->style()->pixelMetric(QStyle::PM_ButtonMargin);
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // The window's default button has no size: it only carries the Enter key.
            if (widget->objectName().isEmpty() || !widget->isVisibleTo(window) ||
                widget->size().isEmpty())
                continue;
            const QFontMetrics metrics(widget->font());
            int needed = 0, room = 0;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->text().isEmpty() || label->wordWrap()) continue;
                needed = Drawn(metrics, label->text(), label->buddy() != nullptr);
                room = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent();
            } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                // The style's own size for the indicator and the text.
                needed = widget->sizeHint().width();
                room = widget->width();
            } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
                // The text, the icon beside it, and the frame's pixel at each side.
                if (tool->text().isEmpty()) continue;
                const bool icon = !tool->icon().isNull();
                needed =
                    Drawn(metrics, tool->text()) + 2 + (icon ? tool->iconSize().width() + 4 : 0);
                room = tool->width();
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                // A push button's size hint has a least width of its own; the text needs its
                // frame and margins.
                if (button->text().isEmpty()) continue;
                needed = Drawn(metrics, button->text()) + 2 * margin +
                         2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                room = button->width();
            } else {
                continue;
            }
            if (needed > room) {
                clipped << QStringLiteral("%1 \"%2\" needs %3, has %4")
                               .arg(widget->objectName(), widget->property("text").toString())
                               .arg(needed)
                               .arg(room);
            }
        }
        return clipped;
    }

    // Where each named widget of the window lies, one line a widget, so that two layouts can be
    // compared to the pixel.
    bool SaveGeometries(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
        QTextStream out(&file);
        QStringList lines;
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() ||
                widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QRect box(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
            lines << QStringLiteral("%1 %2,%3 %4x%5 %6")
                         .arg(widget->objectName())
                         .arg(box.x())
                         .arg(box.y())
                         .arg(box.width())
                         .arg(box.height())
                         .arg(widget->isVisibleTo(form_.get()) ? QStringLiteral("shown")
                                                               : QStringLiteral("hidden"));
        }
        lines.sort();
        for (const QString& line : lines) out << line << '\n';
        return true;
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = form_->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) qFatal("no child %s", name);
        return child;
    }
    // Runs `action` and waits until the view `name` shows its new page.
    template <typename Action>
    bool WaitForPage(const char* name, Action action) {
        QSignalSpy shown(View(name), &ReportView::pageShown);
        action();
        return shown.count() > 0 || shown.wait(kWaitMs);
    }
    // The pixels the view's scroll bars take from its page, across and down; the zoom of a
    // view may round a pixel either way.
    int ScrollBarRoom(const char* name) {
        QVariant result;
        bool done = false;
        View(name)->page()->runJavaScript(
            QStringLiteral(
                "Math.max(0, window.innerWidth - document.documentElement.clientWidth) +"
                "Math.max(0, window.innerHeight - document.documentElement.clientHeight)"),
            [&](const QVariant& value) {
                result = value;
                done = true;
            });
        if (!QTest::qWaitFor([&] { return done; }, kWaitMs)) return -1;
        return result.toInt();
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    // A mode button of the current mode: shown pressed, not greyed, taking no mouse clicks.
    bool Chosen(const char* name) {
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
    QToolButton* Button(const char* name) { return Child<QToolButton>(name); }
    ReportView* View(const char* name) { return Child<ReportView>(name); }
    QString Label(const char* name) { return Child<QLabel>(name)->text(); }
    // A caption the session composes, as it reads: the window adds its mnemonic marker.
    QString ComposedCaption(const char* name) { return WithoutMnemonic(Label(name)); }
    int ShrinkOfThisScreen() const {
        const int height = QGuiApplication::primaryScreen()->availableGeometry().height();
        return height < 610 ? 610 - height : 0;
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFormTest.moc"
