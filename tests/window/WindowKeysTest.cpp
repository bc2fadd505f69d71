// The window's keyboard: the tab bar and its page after a refused input, the buttons the Tab
// key reaches, the command shortcuts and the report views' menus.
#include <QApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "WindowFixture.h"
#include "window/ErrorPresenter.h"
#include "window/MainForm.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Print, preview and export wait for the engine; a slow machine may take long.
constexpr int kWaitMs = 60000;

// Closes every modal dialog and box as soon as it is up and says what it was: "open" or "save"
// with the first name filter of a file dialog, "print", "preview", or "box" with the text.
class DialogCloser : public QObject {
  public:
    DialogCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == last_) return;
            last_ = modal;
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                const bool save = files->acceptMode() == QFileDialog::AcceptSave;
                seen << (save ? QStringLiteral("save ") : QStringLiteral("open ")) +
                            files->nameFilters().value(0);
            } else if (qobject_cast<QPrintPreviewDialog*>(modal) != nullptr) {
                seen << QStringLiteral("preview");
            } else if (qobject_cast<QPrintDialog*>(modal) != nullptr) {
                seen << QStringLiteral("print");
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << QStringLiteral("box ") + box->text();
            } else {
                seen << QString::fromLatin1(modal->metaObject()->className());
            }
            // From the event loop: a dialog closed inside its own opening may miss it.
            QTimer::singleShot(0, modal, [modal] {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            });
        });
        timer_.start(20);
    }
    QStringList seen;

  private:
    QTimer timer_;
    QWidget* last_ = nullptr;
};

}  // namespace

class WindowKeysTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }
    void cleanup() { CloseMainWindow(); }

    void aRefusedFieldLeftForTheNextTabKeepsTabAndPage_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("leave");
        QTest::newRow("price, Ctrl+Tab") << "edBaseValue"
                                         << "Ctrl+Tab";
        QTest::newRow("term, Ctrl+Tab") << "edMaturityOfLoan"
                                        << "Ctrl+Tab";
        QTest::newRow("price, Ctrl+PgDown") << "edBaseValue"
                                            << "Ctrl+PgDown";
        QTest::newRow("term, click on the tab") << "edMaturityOfLoan"
                                                << "click";
    }

    // The field is left for the next tab; it refuses, and the window comes back to it with the
    // bar and the page in step, the bar still working.
    void aRefusedFieldLeftForTheNextTabKeepsTabAndPage() {
        QFETCH(QString, field);
        QFETCH(QString, leave);
        QLineEdit* edit = Edit(field);
        const QString before = edit->text();
        TypeInto(edit, QStringLiteral("abc"));
        if (leave == QLatin1String("Ctrl+Tab")) {
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QTabBar* bar = Tabs()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        }
        QTRY_COMPARE(errors_.texts.size(), 1);
        QCOMPARE(errors_.focused, QStringList{field});  // the field had the focus for the box
        ExpectPage("tsMain");
        QCOMPARE(form_->focusWidget(), edit);

        edit->setText(before);
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        ExpectPage("tsPayShedule");
        QCOMPARE(errors_.texts.size(), 1);
        Tabs()->setCurrentIndex(0);
        ExpectPage("tsMain");
    }

    // The real error box comes up over the loan terms, the bar and the page already in step.
    void theErrorBoxComesUpOverTheLoanTerms() {
        QStringList pagesUnderTheBox;
        form_->SetErrorPresenter(std::make_unique<MessageBoxErrorPresenter>());
        connect(form_.get(), &TMainForm::validationFailed, this, [&] {
            pagesUnderTheBox << Tabs()->currentWidget()->objectName()
                             << Tabs()->widget(Tabs()->currentIndex())->objectName();
        });
        QLineEdit* edit = Edit("edBaseValue");
        TypeInto(edit, QStringLiteral("abc"));
        DialogCloser closer;
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
        QTRY_COMPARE(closer.seen.size(), 1);
        QVERIFY(closer.seen.front().startsWith(QStringLiteral("box ")));
        QCOMPARE(pagesUnderTheBox, (QStringList{"tsMain", "tsMain"}));
        ExpectPage("tsMain");
    }

    // Tab reaches every command and mode button, and each shows it has the focus.
    void tabReachesTheButtons() {
        QStringList missing{"sbLoad",      "sbSaveCrd",      "sbSaveAsCrd",      "sbRecent",
                            "sbPreview",   "sbPrint",        "sbExport",         "sbLanguage",
                            "sbBaseValue", "sbAnnuityValue", "sbInitialPercent", "sbInitialValue",
                            "sbTimeX1",    "sbTimeX12"};
        for (const QString& name : missing) {
            QToolButton* button = Button(name);
            QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(name));
            QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(name));
        }
        QMap<QString, QImage> withFocus;  // each button as it looked with the focus
        Edit("edBaseValue")->setFocus();
        QTRY_VERIFY(Edit("edBaseValue")->hasFocus());
        for (int key = 0; key < 60 && !missing.isEmpty(); ++key) {
            QWidget* before = QApplication::focusWidget();
            QVERIFY(before);
            QTest::keyClick(before, Qt::Key_Tab);
            // The date steps through its day, month and year before it lets the focus go.
            if (qobject_cast<QDateEdit*>(before) == nullptr) {
                QTRY_VERIFY2(QApplication::focusWidget() != before,
                             qPrintable(before->objectName()));
            }
            QWidget* now = QApplication::focusWidget();
            if (missing.removeOne(now->objectName())) {
                QCOMPARE(now->window(), form_.get());
                withFocus.insert(now->objectName(), now->grab().toImage());
            }
        }
        QCOMPARE(missing, QStringList());
        QCOMPARE(errors_.texts, QStringList());
        Edit("edBaseValue")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(Edit("edBaseValue")->hasFocus());
        for (auto shot = withFocus.cbegin(); shot != withFocus.cend(); ++shot) {
            QVERIFY2(Button(shot.key())->grab().toImage() != shot.value(), qPrintable(shot.key()));
        }
    }

    // A mode button is a toggle whose checked state is the mode, from the keyboard too.
    void theSpaceKeyTogglesTheModes() {
        QToolButton* years = Button("sbTimeX12");
        QToolButton* months = Button("sbTimeX1");
        QVERIFY(years->isCheckable() && months->isCheckable());
        QVERIFY(months->isChecked() && !years->isChecked());
        years->setFocus(Qt::TabFocusReason);
        QTest::keyClick(years, Qt::Key_Space);
        QTRY_VERIFY(years->isChecked());
        QVERIFY(!months->isChecked());
        QTest::keyClick(years, Qt::Key_Space);  // the chosen mode stays chosen
        QVERIFY(years->isChecked());
        QVERIFY(!months->isChecked());
        QCOMPARE(form_->session().form().modes().time, TimeMode::YearsInput);
    }

    void shortcutsRunTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opens");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+O open") << int(Qt::Key_O) << ctrl << "open Vantrel files";
        QTest::newRow("Ctrl+S save") << int(Qt::Key_S) << ctrl << "save Vantrel files";
        QTest::newRow("Ctrl+Shift+S save as")
            << int(Qt::Key_S) << ctrlShift << "save Vantrel files";
        QTest::newRow("Ctrl+P print") << int(Qt::Key_P) << ctrl << "print";
        QTest::newRow("Ctrl+Shift+P preview") << int(Qt::Key_P) << ctrlShift << "preview";
        QTest::newRow("Ctrl+E export") << int(Qt::Key_E) << ctrl << "save Web page";
    }

    // From a field: the command reads the typed value.
    void shortcutsRunTheirCommands() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, opens);
        QLineEdit* term = Edit("edMaturityOfLoan");
        TypeInto(term, QStringLiteral("24"));
        QSignalSpy finished(&form_->output(), &ReportOutput::finished);
        DialogCloser closer;
        QTest::keyClick(term, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE_WITH_TIMEOUT(closer.seen.size(), 1, kWaitMs);
        QVERIFY2(closer.seen.front().startsWith(opens), qPrintable(closer.seen.front()));
        if (!opens.startsWith(QStringLiteral("open"))) {  // opening replaces the inputs
            QCOMPARE(form_->session().state().inputs.MaturityOfLoan, 24);
        }
        if (!opens.contains(QStringLiteral("Vantrel"))) {
            QVERIFY(!finished.isEmpty() || finished.wait(kWaitMs));
        }
        QCOMPARE(errors_.texts, QStringList());
    }

    void ctrlQClosesTheWindow() {
        QTest::keyClick(Edit("edBaseValue"), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!form_->isVisible());
    }

    void theMenuKeysOpenTheViewsMenus_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("result, Shift+F10")
            << "wbResult"
            << "pmResult" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("result, menu key") << "wbResult"
                                          << "pmResult" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("schedule, Shift+F10")
            << "wbPaySchedule"
            << "pmPayShedule" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("fee summary, menu key")
            << "wbCommission"
            << "pmResult" << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }

    void theMenuKeysOpenTheViewsMenus() {
        QFETCH(QString, view);
        QFETCH(QString, menu);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* reportView = form_->findChild<ReportView*>(view);
        QVERIFY(reportView);
        Tabs()->setCurrentIndex(Tabs()->indexOf(reportView->parentWidget()));
        if (Tabs()->currentIndex() < 0) Tabs()->setCurrentIndex(0);
        QTRY_VERIFY(reportView->isVisible());
        QTRY_VERIFY(reportView->focusProxy() != nullptr);
        reportView->setFocus(Qt::TabFocusReason);
        QWidget* surface = reportView->focusProxy();
        QTRY_VERIFY(surface->hasFocus());
        QTest::keyClick(surface, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* popup = form_->findChild<QMenu*>(menu);
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), popup);
        QVERIFY(reportView->rect().contains(reportView->mapFromGlobal(popup->pos())));
        popup->hide();
    }

  private:
    template <typename T>
    T* Child(const QString& name) {
        T* child = form_->findChild<T*>(name);
        if (child == nullptr) qFatal("no child %s", qPrintable(name));
        return child;
    }
    QLineEdit* Edit(const QString& name) { return Child<QLineEdit>(name); }
    QToolButton* Button(const QString& name) { return Child<QToolButton>(name); }
    QTabWidget* Tabs() { return Child<QTabWidget>(QStringLiteral("PageControl1")); }

    // Focuses the field and types `text` over its value, as a user would.
    void TypeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }

    // The bar's tab and the page shown are the one named `page`, and the bar is not mid-change.
    void ExpectPage(const char* page) {
        QTabWidget* tabs = Tabs();
        QCOMPARE(tabs->widget(tabs->currentIndex())->objectName(), QLatin1String(page));
        QCOMPARE(tabs->currentWidget()->objectName(), QLatin1String(page));
        QTRY_VERIFY(tabs->currentWidget()->isVisible());
        for (int i = 0; i < tabs->count(); ++i) {
            if (i != tabs->currentIndex()) QVERIFY(!tabs->widget(i)->isVisible());
        }
    }
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    WindowKeysTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "WindowKeysTest.moc"
