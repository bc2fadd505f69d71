// The tab of what each fee adds to the effective rate: where it sits, the page it shows for the
// loan's fees and without any, and its pictures.
#include <QTabWidget>
#include <QtTest>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "documents/ReportRegistry.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {
// Upper bound, in milliseconds, that ShowTab waits for the view's pageShown signal before it
// reports failure.
constexpr int kWaitMs = 20000;
}  // namespace

class FeeRatesTabTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    // Each test gets a freshly opened main window, so fees set by one test never reach the next
    // one.
    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }
    void cleanup() { CloseMainWindow(); }

    void tabSitsAfterTheChartsWithItsCaption() {
        QTabWidget* tabs = Tabs();
        const int index = tabs->indexOf(Page());
        // The fee-rates tab must sit directly after the charts tab, one index further along.
        QCOMPARE(index, tabs->indexOf(Child<QWidget>("tsCharts")) + 1);
        QCOMPARE(tabs->tabText(index), QStringLiteral("Fees and rate"));
        // Switching the language must rename the tab caption straight away, with no recalculation
        // in between.
        form_->ApplyLanguage(QStringLiteral("de"));
        QCOMPARE(tabs->tabText(index), QStringLiteral("Gebühren und Zins"));
    }

    // The tab shows the session's page: each fee by name with its points, the two rates.
    void showsWhatEachFeeAdds() {
        // One fee has payment period 1 and 20.00, the other period 0 and 300.00, so the page has
        // two distinct names to list.
        form_->session().SetCommissions({Fee("Insurance", 1, 20.00), Fee("Review", 0, 300.00)});
        form_->session().Recalculate();
        QVERIFY(form_->session().CalculationSucceeded());
        QVERIFY(ShowTab());
        const std::optional<std::string> page = form_->session().Page(Report::FeeRates);
        QVERIFY(page);
        const QString shown = View()->CurrentPage();
        // The whole page must match the session's page exactly, not just contain the checked
        // texts.
        QCOMPARE(shown, ToQString(*page));
        for (const char* text : {"Insurance", "Review", "Effective rate with all fees, %",
                                 "Effective rate without any fee, %"}) {
            QVERIFY2(shown.contains(QLatin1String(text)), text);
        }
    }

    void withoutFeesTheTabSaysSo() {
        // This relies on a fresh window starting with no fees.
        QVERIFY(form_->session().commissions().empty());
        QVERIFY(ShowTab());
        QVERIFY(View()->CurrentPage().contains(QStringLiteral("Commission fees are absent.")));
    }

    // When VANTREL_SCREENSHOT_DIR names a folder: the tab with three fees, in the language
    // VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        TCommission financed = Fee("Arrangement fee", 0, 1500.00);
        // This fee is added to the credit size, so the picture shows a financed fee next to the
        // ones paid separately.
        financed.AddToCreditSize = true;
        form_->session().SetCommissions(
            {financed, Fee("Life insurance", 1, 25.00), Fee("Account keeping", 4, 60.00)});
        form_->session().Recalculate();
        QVERIFY(ShowTab());
        // A fixed pause, because the signal that ShowTab waits for comes before the page is fully
        // drawn.
        QTest::qWait(1500);  // let the view paint its page
        QVERIFY(form_->grab().save(dir + QStringLiteral("/fee-rates-%1.png").arg(language)));
    }

  private:
    static TCommission Fee(const char* name, int32_t period, double amount) {
        TCommission fee;
        fee.Name = name;
        fee.PaymentPeriod = period;
        fee.AbsValue = amount;
        return fee;
    }
    template <typename T>
    T* Child(const char* name) {
        T* child = form_->findChild<T*>(QString::fromLatin1(name));
        // qFatal stops the whole run, not just this test, when a widget name no longer matches.
        if (child == nullptr) qFatal("no child %s", name);
        return child;
    }
    QTabWidget* Tabs() { return Child<QTabWidget>("PageControl1"); }
    QWidget* Page() { return Child<QWidget>("tsFeeRates"); }
    ReportView* View() { return Child<ReportView>("wbFeeRates"); }
    bool ShowTab() {
        // The spy is created before the tab switch, so a pageShown emitted during setCurrentWidget
        // is still counted.
        QSignalSpy shown(View(), &ReportView::pageShown);
        Tabs()->setCurrentWidget(Page());
        return shown.wait(kWaitMs);
    }
};

int main(int argc, char** argv) {
    // The web engine is configured before the QApplication is constructed.
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    FeeRatesTabTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FeeRatesTabTest.moc"
