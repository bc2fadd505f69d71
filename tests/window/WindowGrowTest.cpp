// The window's size: it grows with its report views and result while the inputs stay put, it
// opens where and as large as the last run left it, its tab captions show in full, the print
// preview fits a small screen, and every report view has a visible button for its menu.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/ViewPrinting.h"
#include "window/WebEngineSetup.h"
#include "window/WindowPlacement.h"

using namespace vantrel;
using namespace vantrel::testing;

Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

// The report views with a menu, each with the tab page that holds it.
struct MenuView {
    const char* view;
    const char* page;
};
constexpr MenuView kMenuViews[] = {
    {"wbResult", "tsMain"},
    {"wbCommission", "tsMain"},
    {"wbPaySchedule", "tsPayShedule"},
    {"wbPayCommission", "tsPayCommission"},
    {"wbFeeRates", "tsPayCommission"},  // shown for a loan with fees
    {"wbVariantSet", "tsVariants"},
    {"wbCharts", "tsCharts"},
    {"wbEarlyRepayment", "tsEarlyRepayment"},
    {"wbCompare", "tsCompare"},
};

}  // namespace

class WindowGrowTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }
    void cleanup() { CloseMainWindow(); }

    // Wider and taller by the same amounts, the result and the report views take all of it;
    // the inputs, the fee summary and the banner keep their places and sizes.
    void aLargerWindowGrowsTheViewsOnly() {
        const QSize before = form_->size();
        auto* tabs = Child<QTabWidget>("PageControl1");
        // A tab page gets its size when it is shown.
        const auto place = [&](const char* name) {
            auto* widget = Child<QWidget>(name);
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(widget)) tabs->setCurrentIndex(i);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            return QRect(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
        };
        const QStringList kept = {"gbParameters", "wbCommission", "sbLoad", "imBanner"};
        QList<QRect> keptBefore;
        for (const QString& name : kept) keptBefore << place(qPrintable(name));
        const QStringList growing = {"gbResult",     "wbResult", "wbPaySchedule",
                                     "wbVariantSet", "wbCharts", "wbEarlyRepayment",
                                     "wbCompare"};
        QList<QRect> growingBefore;
        for (const QString& name : growing) growingBefore << place(qPrintable(name));

        const QSize growth(300, 200);
        form_->resize(before + growth);
        QTRY_COMPARE(form_->size(), before + growth);
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        for (int i = 0; i < kept.size(); ++i) {
            const QRect now = place(qPrintable(kept[i]));
            QCOMPARE(now.topLeft(), keptBefore[i].topLeft());
            // The banner runs across the window; its height stays.
            if (kept[i] == QLatin1String("imBanner")) {
                QCOMPARE(now.height(), keptBefore[i].height());
            } else {
                QCOMPARE(now.size(), keptBefore[i].size());
            }
        }
        for (int i = 0; i < growing.size(); ++i) {
            const QRect now = place(qPrintable(growing[i]));
            QVERIFY2(now.size() == growingBefore[i].size() + growth, qPrintable(growing[i]));
        }

        // Back to the default size, everything is where it was.
        form_->resize(before);
        QTRY_COMPARE(form_->size(), before);
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        for (int i = 0; i < growing.size(); ++i) {
            QCOMPARE(place(qPrintable(growing[i])), growingBefore[i]);
        }
        QCOMPARE(form_->minimumSize(), before);
    }

    // A window closed at a size and place opens there again; a maximised one opens maximised.
    void theNextWindowOpensWhereTheLastClosed() {
        const QRect area = form_->screen()->availableGeometry();
        const QRect left(area.topLeft() + QPoint(12, 8), form_->minimumSize() + QSize(20, 10));
        form_->setGeometry(left);
        QTRY_COMPARE(form_->geometry(), left);
        QVERIFY(form_->close());

        std::unique_ptr<TMainForm> next = OpenKeptWindow();
        QVERIFY(next);
        QCOMPARE(next->geometry(), left);
        QVERIFY(!next->isMaximized());

        next->showMaximized();
        QTRY_VERIFY(next->isMaximized());
        QVERIFY(next->close());
        next.reset();

        std::unique_ptr<TMainForm> third = OpenKeptWindow();
        QVERIFY(third);
        QVERIFY(third->isMaximized());
        // Restored from maximised, it goes back to the size it had before.
        third->showNormal();
        QTRY_COMPARE(third->geometry(), left);
    }

    void keptPlacesGoOntoAScreenThatExists_data() {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<std::optional<QRect>>("placed");
        QTest::newRow("fits: as it was")
            << QRect(100, 50, 800, 600) << std::optional(QRect(100, 50, 800, 600));
        QTest::newRow("partly off the right: moved in")
            << QRect(700, 100, 800, 600) << std::optional(QRect(480, 100, 800, 600));
        QTest::newRow("above the top: moved down")
            << QRect(10, -200, 800, 600) << std::optional(QRect(10, 0, 800, 600));
        QTest::newRow("larger than the screen: made smaller")
            << QRect(0, 0, 2000, 1500) << std::optional(QRect(0, 0, 1280, 1000));
        QTest::newRow("mostly on the second screen: stays there")
            << QRect(1200, 100, 900, 700) << std::optional(QRect(1280, 100, 900, 700));
        QTest::newRow("on a screen now gone: first-start place")
            << QRect(5000, 3000, 800, 600) << std::optional<QRect>();
        QTest::newRow("no size: first-start place") << QRect() << std::optional<QRect>();
    }
    void keptPlacesGoOntoAScreenThatExists() {
        QFETCH(QRect, kept);
        QFETCH(std::optional<QRect>, placed);
        // A 1280x1024 screen with a 24-pixel panel at the bottom, a 1920x1080 one on its right.
        const QList<QRect> areas = {QRect(0, 0, 1280, 1000), QRect(1280, 0, 1920, 1080)};
        QCOMPARE(PlaceOnScreens(kept, areas, QSize(744, 578)), placed);
    }

    void aKeptPlaceNeverGoesBelowTheSmallestSize() {
        const QList<QRect> areas = {QRect(0, 0, 640, 480)};
        QCOMPARE(PlaceOnScreens(QRect(0, 0, 800, 600), areas, QSize(744, 578)),
                 std::optional(QRect(0, 0, 744, 578)));
    }

    // On a 1024x600 screen the preview stays within the screen, its toolbar whole inside.
    void thePrintPreviewFitsASmallScreen() {
        QCOMPARE(FitIntoArea(QSize(1200, 900), QPoint(512, 300), QRect(0, 0, 1024, 570)),
                 QRect(0, 0, 1024, 570));
        QCOMPARE(FitIntoArea(QSize(400, 300), QPoint(900, 300), QRect(0, 0, 1024, 570)),
                 QRect(624, 150, 400, 300));

        const QRect area(0, 0, 1024, 570);  // a 1024x600 screen less a panel
        QPrinter printer;
        QPrintPreviewDialog dialog(&printer, form_.get());
        dialog.resize(1400, 1000);  // more than the screen has
        FitDialogInto(&dialog, form_.get(), area);
        QVERIFY2(area.contains(dialog.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(dialog.x())
                                                                  .arg(dialog.y())
                                                                  .arg(dialog.width())
                                                                  .arg(dialog.height())));
        const QRect fitted = dialog.geometry();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Shown, it keeps that size (the desktop may still move it by its frame).
        QCOMPARE(dialog.size(), fitted.size());
        auto* toolbar = dialog.findChild<QToolBar*>();
        QVERIFY(toolbar != nullptr);
        QVERIFY(QRect(QPoint(0, 0), dialog.size())
                    .contains(QRect(toolbar->mapTo(&dialog, QPoint(0, 0)), toolbar->size())));
        dialog.close();

        // The area for the window's own dialogs lies on its screen.
        QVERIFY(form_->screen()->availableGeometry().contains(DialogAreaFor(form_.get())));
    }

    // Each view's button opens the view's own menu, the one a right click shows, under it.
    void theMenuButtonOpensTheViewsMenu() {
        auto* tabs = Child<QTabWidget>("PageControl1");
        // A fee, so that what it adds to the rate is in sight under the fee payments.
        TCommission fee;
        fee.Name = "Insurance";
        fee.PaymentPeriod = 1;
        fee.AbsValue = 20;
        form_->session().SetCommissions({fee});
        form_->session().Recalculate();
        for (const MenuView& entry : kMenuViews) {
            tabs->setCurrentWidget(Child<QWidget>(entry.page));
            auto* view = Child<ReportView>(entry.view);
            QToolButton* button = view->MenuButton();
            QVERIFY2(button != nullptr, entry.view);
            QVERIFY(view->PopupMenu() != nullptr);
            QTRY_VERIFY(button->isVisible());
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
            // At the view's top right corner, above the page.
            QVERIFY(button->geometry().right() < view->width() && button->y() < 8);
            QCOMPARE(view->childAt(button->geometry().center()), button);

            button->click();
            QTRY_COMPARE(QApplication::activePopupWidget(),
                         static_cast<QWidget*>(view->PopupMenu()));
            QVERIFY(view->PopupMenu()->geometry().top() >=
                    button->mapToGlobal(QPoint(0, button->height())).y());
            view->PopupMenu()->close();
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        }
    }

    void theMenuButtonsAreNamedInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "Report menu";
        QTest::newRow("fr") << "fr"
                            << "Menu du rapport";
        QTest::newRow("de") << "de" << QStringLiteral("Berichtsmenü");
        QTest::newRow("ru") << "ru" << QStringLiteral("Меню отчёта");
    }
    void theMenuButtonsAreNamedInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        form_->ApplyLanguage(language);
        for (const MenuView& entry : kMenuViews) {
            QToolButton* button = Child<ReportView>(entry.view)->MenuButton();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            QCOMPARE(button->toolTip(), name);
        }
    }

    // At the default size every tab shows its whole caption, in every language.
    void tabCaptionsShowInFullAtTheDefaultSize_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "fr", "de", "ru"}) QTest::newRow(code) << code;
    }
    void tabCaptionsShowInFullAtTheDefaultSize() {
        QFETCH(QString, language);
        form_->ApplyLanguage(language);
        QCOMPARE(form_->size().width(), 744);
        QTabBar* bar = Child<QTabWidget>("PageControl1")->tabBar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        QStringList cut;
        for (int i = 0; i < bar->count(); ++i) {
            const int needed = bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + padding;
            if (bar->tabRect(i).width() < needed) {
                cut << bar->tabText(i) +
                           QStringLiteral(" %1 of %2").arg(bar->tabRect(i).width()).arg(needed);
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY(bar->tabRect(bar->count() - 1).right() < bar->width());
    }

    // Pictures of the first, the early-repayment, the charts and the comparison tab at the default
    // size and maximised, when VANTREL_SCREENSHOT_DIR names a folder.
    void screenshots() {
        QString language;
        const QString dir = PrepareScreenshots(language);
        if (dir.isEmpty()) QSKIP("VANTREL_SCREENSHOT_DIR not set");
        auto* tabs = Child<QTabWidget>("PageControl1");
        for (const char* size : {"default", "maximised"}) {
            if (QLatin1String(size) == QLatin1String("maximised")) {
                form_->showMaximized();
                QTest::qWait(500);
                // A bare X server has no window manager to maximise the window: it is given
                // the screen's size instead.
                if (form_->size() == form_->minimumSize()) {
                    form_->setGeometry(form_->screen()->availableGeometry());
                    QTest::qWait(500);
                }
            }
            for (const char* page : {"tsMain", "tsEarlyRepayment", "tsCharts", "tsCompare"}) {
                tabs->setCurrentWidget(Child<QWidget>(page));
                QTest::qWait(1500);  // let the view paint its page
                QVERIFY(form_->grab().save(
                    dir + QStringLiteral("/grow-%1-%2-%3.png").arg(language, page, size)));
            }
        }
    }

  private:
    // A new window placed as the settings keep it, as the program starts one; null when it
    // never showed. Closing it asks nothing.
    std::unique_ptr<TMainForm> OpenKeptWindow() {
        auto form = std::make_unique<TMainForm>(kToday, PointSettings());
        form->SetErrorPresenter(std::make_unique<RecordingErrorPresenter>(errors_));
        form->ApplyLanguage(QStringLiteral("en"));
        form->RestoreWindowPlacement();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
        form->FinishStartup({});
        return form;
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    WindowGrowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowGrowTest.moc"
