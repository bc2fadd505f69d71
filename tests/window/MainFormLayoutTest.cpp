// The main window's layout: the small-screen layout, scrolling views, controls that never
// overlap, tabs in sight and texts that fit, in every language; pictures of every tab.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "MainFormTestSupport.h"
#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Runs a check of the test's own at the moment an error box would be up.
class CallbackErrorPresenter : public ErrorPresenter {
  public:
    explicit CallbackErrorPresenter(std::function<void()> onShown) : onShown_(std::move(onShown)) {}
    void ShowError(QWidget*, const QString&, const QString&) override { onShown_(); }

  private:
    std::function<void()> onShown_;
};

}  // namespace

class MainFormLayoutTest : public QObject, protected MainFormTestBase {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenMainWindow(Errors::ShowBoxes)); }
    void cleanup() { CloseMainWindow(); }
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
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    MainFormLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainFormLayoutTest.moc"
