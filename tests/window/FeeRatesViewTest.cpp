// What each fee adds to the effective rate, under the fee payments on their tab: the page it
// shows for the loan's fees, hidden without fees so that the tab is as it always was, shown
// again when fees come through the dialog or a recalculation, its own name for screen
// readers, its first share of the height, and its pictures.
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>

#include "DialogAnswerer.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "documents/ReportRegistry.h"
#include "engine/FeeRateContributions.h"
#include "presentation/ReportRenderer.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

constexpr int kWaitMs = 20000;

TCommission Fee(const char* name, int32_t period, double amount) {
    TCommission fee;
    fee.Name = name;
    fee.PaymentPeriod = period;
    fee.AbsValue = amount;
    return fee;
}

// A monthly insurance and a one-off review fee: over a year's loan they add clearly different
// points to the rate.
CommissionList TwoFees() {
    return {Fee("Insurance", 1, 20.00), Fee("Review", 0, 300.00)};
}

}  // namespace

class FeeRatesViewTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }
    void cleanup() { CloseMainWindow(); }

    // Without fees only the payments view is there and fills the page, as before.
    void withoutFeesTheTabIsThePaymentsAlone() {
        QVERIFY(form_->session().commissions().empty());
        QVERIFY(ShowTab(Payments()));
        QVERIFY(!Rates()->isVisible());
        QTRY_COMPARE(Payments()->size(), Page()->size());
        QVERIFY(Payments()->CurrentPage().contains(QStringLiteral("Commission fees are absent.")));
    }

    // The view shows the session's page: both fees by name with their points, the two rates.
    void showsWhatEachFeeAdds() {
        form_->session().SetCommissions(TwoFees());
        form_->session().Recalculate();
        QVERIFY(form_->session().CalculationSucceeded());
        const FeeRateContributions contributions = ContributionsOf(form_->session().state());
        QCOMPARE(contributions.fees.size(), std::size_t{2});
        QVERIFY(contributions.fees[0].share && contributions.fees[1].share);
        QVERIFY(std::abs(*contributions.fees[0].share - *contributions.fees[1].share) > 0.001);

        QVERIFY(ShowTab(Rates()));
        QVERIFY(Rates()->isVisible() && Payments()->isVisible());
        const std::optional<std::string> page = form_->session().Page(Report::FeeRates);
        QVERIFY(page);
        const QString shown = Rates()->CurrentPage();
        QCOMPARE(shown, ToQString(*page));
        for (const char* text : {"Insurance", "Review", "Effective rate with all fees, %",
                                 "Effective rate without any fee, %"}) {
            QVERIFY2(shown.contains(QLatin1String(text)), text);
        }
        // The payments stay on top and keep most of the height; the rates are under them.
        QVERIFY(Rates()->y() > Payments()->y());
        QTRY_VERIFY(Rates()->height() > Splitter()->height() / 5);
        QVERIFY(Rates()->height() < Splitter()->height() / 2);
        QVERIFY(Rates()->MenuButton() != nullptr && Rates()->MenuButton()->isVisible());
        // The divider between them is there to be moved.
        QVERIFY(Splitter()->handle(1)->isVisible() && Splitter()->handle(1)->height() > 0);
    }

    // Fees given through the dialog show the view when the tab is next shown.
    void feesFromTheDialogShowTheView() {
        QVERIFY(ShowTab(Payments()));
        QVERIFY(!Rates()->isVisible());
        Tabs()->setCurrentWidget(form_->findChild<QWidget*>(QStringLiteral("tsMain")));
        TCommEditForm editor(form_.get(), form_->session().strings(), QStringLiteral("."));
        form_->SetCommissionEditor(&editor);
        QTimer::singleShot(0, &editor, [&] {
            for (const TCommission& fee : TwoFees()) editor.AddCommission(fee);
            editor.accept();
        });
        form_->findChild<QPushButton*>(QStringLiteral("btSetCommission"))->click();
        QCOMPARE(form_->session().commissions().size(), std::size_t{2});

        QVERIFY(ShowTab(Rates()));
        QVERIFY(Rates()->isVisible());
        QVERIFY(Rates()->CurrentPage().contains(QStringLiteral("Review")));
    }

    // While the tab is shown, a recalculation that brings fees shows the view, and one that
    // takes them away hides it again; a new language rewrites the page in it.
    void followsTheLoanWhileShown() {
        QVERIFY(ShowTab(Payments()));
        QVERIFY(!Rates()->isVisible());
        {
            QSignalSpy shown(Rates(), &ReportView::pageShown);
            form_->session().SetCommissions(TwoFees());
            form_->Recalculate();
            QVERIFY(shown.wait(kWaitMs));
        }
        QVERIFY(Rates()->isVisible());
        QCOMPARE(Rates()->CurrentPage(), ToQString(*form_->session().Page(Report::FeeRates)));
        {
            QSignalSpy shown(Rates(), &ReportView::pageShown);
            form_->ApplyLanguage(QStringLiteral("de"));
            QVERIFY(shown.wait(kWaitMs));
        }
        QVERIFY(Rates()->CurrentPage().contains(QStringLiteral("Effektiver Jahreszins")));
        QCOMPARE(Rates()->accessibleName(), QStringLiteral("Gebühren und effektiver Jahreszins"));

        QSignalSpy payments(Payments(), &ReportView::pageShown);
        form_->session().SetCommissions({});
        form_->Recalculate();
        QVERIFY(payments.wait(kWaitMs));
        QVERIFY(!Rates()->isVisible());
        QTRY_COMPARE(Payments()->size(), Page()->size());
    }

    // A divider the user moved stays where it was when the fees go and come back.
    void theMovedDividerStays() {
        form_->session().SetCommissions(TwoFees());
        form_->session().Recalculate();
        QVERIFY(ShowTab(Rates()));
        const int height = Splitter()->height();
        Splitter()->setSizes({height / 4, height - height / 4});
        const int moved = Rates()->height();
        QVERIFY(moved > height / 2);
        for (const CommissionList& fees : {CommissionList{}, TwoFees()}) {
            QSignalSpy shown(Payments(), &ReportView::pageShown);
            form_->session().SetCommissions(fees);
            form_->Recalculate();
            QVERIFY(shown.wait(kWaitMs));
        }
        QVERIFY(Rates()->isVisible());
        QCOMPARE(Rates()->height(), moved);
    }

    // The view's menu previews and exports what each fee adds to the rate, as a table report.
    void itsMenuPreviewsAndExportsTheFeeRates() {
        form_->session().SetCommissions(TwoFees());
        form_->session().Recalculate();
        const std::optional<std::string> page = form_->session().PrintPage(Report::FeeRates);
        QVERIFY(page && page->find("Review") != std::string::npos);
        QVERIFY(Rates()->PopupMenu()->actions().size() == 3);

        {  // answers only while the preview is up
            DialogAnswerer<QPrintPreviewDialog> preview([](QPrintPreviewDialog* dialog) {
                QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget*>()->pageCount() >= 1);
                dialog->reject();
            });
            QVERIFY(RunMenuItem("pmiFeeRatesPreview"));
            QVERIFY(preview.answered);
        }
        QCOMPARE(Child<ReportView>("wbPrint")->CurrentPage(), QString::fromStdString(*page));

        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("fees.htm"));
        QStringList opened;
        form_->output().SetFileOpener([&opened](const QString& path) { opened << path; });
        QString preset;
        qsizetype filters = 0;
        DialogAnswerer<QFileDialog> save([&](QFileDialog* dialog) {
            preset = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
            filters = dialog->nameFilters().size();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
        QVERIFY(RunMenuItem("pmiFeeRatesSave"));
        QVERIFY(save.answered);
        QCOMPARE(errors_.texts, QStringList());
        QCOMPARE(preset, QStringLiteral("Vantrel - Fees and the effective rate"));
        QCOMPARE(filters, qsizetype{5});  // a table: the spreadsheets are offered too
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, QByteArray::fromStdString(EncodePageForExport(*page)));
        QCOMPARE(QString::fromStdString(MetaCharset(bytes.toStdString())),
                 QStringLiteral("windows-1252"));
        QCOMPARE(opened, QStringList{chosen});
    }

    // Screen readers tell the two views on the tab apart.
    void namedForScreenReaders() {
        QCOMPARE(Rates()->accessibleName(), QStringLiteral("Fees and the effective rate"));
        QCOMPARE(Payments()->accessibleName(), QStringLiteral("Commission fees"));
        form_->ApplyLanguage(QStringLiteral("ru"));
        QCOMPARE(Rates()->accessibleName(), QStringLiteral("Комиссии и эффективная ставка"));
    }

    // When VANTREL_SCREENSHOT_DIR names a folder: the fee payments tab with two fees, in the
    // language VANTREL_SCREENSHOT_LANG (English when unset).
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        form_->session().SetCommissions(
            {Fee("Life insurance", 1, 25.00), Fee("Review", 0, 300.00)});
        form_->session().Recalculate();
        QVERIFY(ShowTab(Rates()));
        QTest::qWait(1500);  // let the views paint their pages
        QVERIFY(form_->grab().save(dir + QStringLiteral("/fee-rates-%1.png").arg(language)));
    }

  private:
    QTabWidget* Tabs() { return Child<QTabWidget>("PageControl1"); }
    QWidget* Page() { return Child<QWidget>("tsPayCommission"); }
    QSplitter* Splitter() { return Child<QSplitter>("spFeePayments"); }
    ReportView* Payments() { return Child<ReportView>("wbPayCommission"); }
    ReportView* Rates() { return Child<ReportView>("wbFeeRates"); }
    // Triggers the output command `item` and waits for it to be over.
    bool RunMenuItem(const char* item) {
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        Child<QAction>(item)->trigger();
        return !finished.isEmpty() || finished.wait(60000);
    }
    // Shows the fee payments tab and waits for `view` to show the page it gets.
    bool ShowTab(ReportView* view) {
        QSignalSpy shown(view, &ReportView::pageShown);
        Tabs()->setCurrentWidget(Page());
        return shown.wait(kWaitMs);
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    FeeRatesViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FeeRatesViewTest.moc"
