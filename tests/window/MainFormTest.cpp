// The main window: start-up defaults, recalculation triggers, the error box, mode switches,
// the repayment type, the small-screen layout, files, languages and the report tabs.
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "WindowTestSupport.h"
#include "model/NumberText.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/Settings.h"
#include "window/SpinButton.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

constexpr int kWaitMs = 20000;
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

class MainFormTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }

    void init() {
        form_ = ShowEnglishMainForm();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // Focus tests need the window active; a bare X server without a window manager may
        // not activate it, which only the screenshots meet.
        QApplication::setActiveWindow(form_.get());
        (void)QTest::qWaitForWindowActive(form_.get());
        form_->FinishStartup({});
    }

    void cleanup() { form_.reset(); }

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
        QCOMPARE(Label("lbBaseValue"), QStringLiteral("Purchase price (USD):"));
        QCOMPARE(Label("lbRelativeNumber"), QStringLiteral("Down payment (%):"));
        QCOMPARE(Label("lbMaturityOfLoan"), QStringLiteral("Loan term (months):"));
        QCOMPARE(Label("lbLoanInterestRate"), QStringLiteral("Loan interest rate(%):"));
        QCOMPARE(Child<QGroupBox>("gbParameters")->title(), QStringLiteral("Parameters:"));
        QCOMPARE(Child<QTabWidget>("PageControl1")->tabText(4), QStringLiteral("About"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Vantrel"));
        QCOMPARE(form_->size(), QSize(744, 578 - ShrinkOfThisScreen()));
        QVERIFY(form_->session().CalculationSucceeded());
        QVERIFY(Button("sbSaveCrd")->isEnabled());
        QVERIFY(!Button("sbBaseValue")->isEnabled());
        QVERIFY(Button("sbAnnuityValue")->isEnabled());
        QVERIFY(!Button("sbInitialPercent")->isEnabled());
        QVERIFY(!Button("sbTimeX1")->isEnabled());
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
        QCOMPARE(Label("lbRelativeNumber"), QStringLiteral("Down payment: (USD):"));
        QVERIFY(!Button("sbInitialValue")->isEnabled());
        QVERIFY(Button("sbInitialPercent")->isEnabled());

        Edit("edMaturityOfLoan")->setText(QStringLiteral("13"));
        Button("sbTimeX12")->click();
        QCOMPARE(Edit("edMaturityOfLoan")->text(), QStringLiteral("2"));
        QCOMPARE(Label("lbMaturityOfLoan"), QStringLiteral("Loan term (years):"));

        Button("sbAnnuityValue")->click();
        // The English caption ends with a colon of its own, and the suffix brings another.
        QCOMPARE(Label("lbBaseValue"), QStringLiteral("Annuity payment size: (USD):"));
        QCOMPARE(Edit("edBaseValue")->text().toStdString(),
                 FormatGeneral(form_->session().state().inputs.AnnuityPayment, "."));
        QVERIFY(!Button("sbAnnuityValue")->isEnabled());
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
        QCOMPARE(Label("lbBaseValue"), QStringLiteral("Purchase price (USD):"));
        QCOMPARE(
            Child<QComboBox>("cbLoanDisbursementMode")->toolTip(),
            QStringLiteral("Differential payment - the size of payment constantly decreases."));
        QCOMPARE(form_->session().state().inputs.LoanDisbursementMode, kVaried);
    }

    void aSmallWorkAreaCompactsTheWindow() {
        form_->ApplyWorkArea(QRect(0, 0, 1024, 600));
        QCOMPARE(View("wbCommission")->height(), 136 - 10);
        QVERIFY(View("wbResult")->ScrollBars());
        QCOMPARE(form_->height(), 578 - 10);
        QCOMPARE(form_->pos().y(), 0);
        form_->ApplyWorkArea(QRect(0, 0, 1280, 1024));
        QCOMPARE(View("wbCommission")->height(), 136);
        QVERIFY(!View("wbResult")->ScrollBars());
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
        QCOMPARE(Label("lbBaseValue"), QStringLiteral("Purchase price (EUR):"));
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
        QCOMPARE(Label("lbBaseValue"), QStringLiteral("Annuity payment size: (EUR):"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("car.crd - Vantrel"));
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
        QCOMPARE(Button("sbLoad")->text(), QStringLiteral("Open"));
        QVERIFY(form_->findChild<QAction*>(QStringLiteral("pmiLangEnglish"))->isChecked());
        form_->ApplyLanguage(QStringLiteral("en"));
        QCOMPARE(ReadSettingString(QStringLiteral("Language")), QStringLiteral("en"));
        QCOMPARE(form_->languageCode(), QStringLiteral("EN"));
        QCOMPARE(form_->findChild<QObject*>(QStringLiteral("OpenDialog"))->property("Filter"),
                 QVariant(QStringLiteral("Vantrel files (*.vtl)|*.vtl|All files (*.*)|*.*")));
    }

    void reportTabsAreRebuiltWhenShown() {
        auto* tabs = Child<QTabWidget>("PageControl1");
        for (const char* view : {"wbPaySchedule", "wbPayCommission", "wbVariantSet"}) {
            QSignalSpy shown(View(view), &ReportView::pageShown);
            tabs->setCurrentWidget(View(view)->parentWidget());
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
        const QString dir = qEnvironmentVariable("VANTREL_SCREENSHOT_DIR");
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        QString language = qEnvironmentVariable("VANTREL_SCREENSHOT_LANG");
        if (language.isEmpty()) language = QStringLiteral("en");
        form_->ApplyLanguage(language);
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
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QToolButton* Button(const char* name) { return Child<QToolButton>(name); }
    ReportView* View(const char* name) { return Child<ReportView>(name); }
    QString Label(const char* name) { return Child<QLabel>(name)->text(); }
    int ShrinkOfThisScreen() const {
        const int height = QGuiApplication::primaryScreen()->availableGeometry().height();
        return height < 610 ? 610 - height : 0;
    }

    QTemporaryDir settingsDir_;
    std::unique_ptr<TMainForm> form_;
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFormTest.moc"
