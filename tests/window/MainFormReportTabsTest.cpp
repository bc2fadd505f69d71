// The main window's report tabs: the views load after the result at start, are rebuilt when
// shown, and the fees come back from their dialog only on OK.
#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "MainFormTestSupport.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "support/PointSettings.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

class MainFormReportTabsTest : public QObject, protected MainFormTestBase {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenMainWindow(Errors::ShowBoxes)); }
    void cleanup() { CloseMainWindow(); }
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
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    MainFormReportTabsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFormReportTabsTest.moc"
