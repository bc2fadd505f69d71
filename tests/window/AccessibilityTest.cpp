// What screen readers are told about the window, read through Qt's accessibility interface as
// they read it: every control of the main window, the early repayment tab and the fee dialog
// has a name in the interface language (the caption beside it, not the title of its box),
// hidden controls are marked as such, the mode buttons expose their state, and the mnemonics
// of each page are unique and lead to their fields.
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/AccessibleNames.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const char* const kLanguages[] = {"en", "fr", "de", "ru"};

// One control as a screen reader sees it.
struct Control {
    QString path;  // the object names from the window down, for messages
    QString name;
    QAccessible::Role role;
    QAccessible::State state;
    QObject* object;
};

bool IsControl(QAccessibleInterface* node) {
    if (qobject_cast<ReportView*>(node->object())) return true;
    // A widget whose focus goes to another (the tab widget to its tab bar) is not one itself.
    if (auto* widget = qobject_cast<QWidget*>(node->object()); widget && widget->focusProxy()) {
        return false;
    }
    switch (node->role()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::List:
        case QAccessible::Table:
        case QAccessible::PageTab:
            return true;
        default:
            return node->state().focusable;
    }
}

// The name a screen reader announces. On Linux Qt gives a list box the current entry as its
// name and its caption through the "labelled by" relation, which the reader announces instead.
QString AnnouncedName(QAccessibleInterface* node) {
    if (node->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
            return AccessibleCaption(label->text(QAccessible::Name));
        }
    }
    return node->text(QAccessible::Name);
}

// Every control under `root` that is not marked invisible. A report view's page is the browser
// engine's business: the walk stops at the view.
void Collect(QAccessibleInterface* node, const QString& path, QList<Control>& controls) {
    if (node == nullptr || node->state().invisible) return;
    const QString here = node->object() != nullptr && !node->object()->objectName().isEmpty()
                             ? path + QLatin1Char('/') + node->object()->objectName()
                             : path;
    if (IsControl(node)) {
        controls.append({here, AnnouncedName(node), node->role(), node->state(), node->object()});
    }
    if (qobject_cast<ReportView*>(node->object())) return;
    for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), here, controls);
}

QList<Control> VisibleControls(QWidget* window) {
    QList<Control> controls;
    Collect(QAccessible::queryAccessibleInterface(window), QString(), controls);
    return controls;
}

bool HasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic) return true;
    }
    return false;
}

// The caption's mnemonic key, 0 when it has none.
int MnemonicKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

}  // namespace

class AccessibilityTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }

    void init() {
        QVERIFY(OpenMainWindow(Errors::Record));
        editor_ = std::make_unique<TCommEditForm>(form_.get(), form_->session().strings(),
                                                  QStringLiteral("."));
        form_->SetCommissionEditor(editor_.get());
    }

    void cleanup() {
        editor_.reset();
        CloseMainWindow();
    }

    // A caption loses its mnemonic marker and closing colon; a doubled marker is an ampersand.
    void captionsBecomeNames_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("marker") << "&Open"
                                << "Open";
        QTest::newRow("inside, colon") << "Loan interest &rate(%):"
                                       << "Loan interest rate(%)";
        QTest::newRow("spaced colon") << "&Montant :"
                                      << "Montant";
        QTest::newRow("ampersand") << "R&&D &costs:"
                                   << "R&D costs";
        QTest::newRow("trailing marker") << "Save as ...&"
                                         << "Save as ...";
        QTest::newRow("plain") << "Options"
                               << "Options";
    }
    void captionsBecomeNames() {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QCOMPARE(AccessibleCaption(caption), name);
    }

    // The names a user hears, in English and in Russian, for the fields that shared their
    // box's title before, the arrows, the mode buttons, the views and the fee dialog.
    void controlsAreNamedAfterTheirCaptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");  // ends with the control's object names
        QTest::addColumn<QString>("name");
        const auto row = [](const char* language, const char* page, const char* path,
                            const char* name) {
            QTest::addRow("%s %s", language, path)
                << QString::fromLatin1(language) << QString::fromLatin1(page)
                << QString::fromLatin1(path) << QString::fromUtf8(name);
        };
        row("en", "tsMain", "cbCurrencyName", "Currency");
        row("en", "tsMain", "edBaseValue", "Purchase price (USD)");
        row("en", "tsMain", "udBaseValue/up", "Increase Purchase price (USD)");
        row("en", "tsMain", "udMaturityOfLoan/down", "Decrease Loan term (months)");
        row("en", "tsMain", "edRelativeNumber", "Down payment (%)");
        row("en", "tsMain", "edMaturityOfLoan", "Loan term (months)");
        row("en", "tsMain", "edLoanInterestRate", "Loan interest rate(%)");
        row("en", "tsMain", "cbLoanDisbursementMode", "Loan payment type");
        row("en", "tsMain", "dtpOpenDate", "Start date of loan");
        row("en", "tsMain", "btSetCommission", "Commission fees");
        row("en", "tsMain", "sbTimeX12", "Enter term of the loan in years");
        row("en", "tsMain", "sbSaveAsCrd", "Save as ...");
        row("en", "tsMain", "wbResult", "Result");
        row("en", "tsMain", "wbCommission", "Fee summary");
        row("en", "tsPayShedule", "wbPaySchedule", "Loan repayment schedule");
        row("en", "tsEarlyRepayment", "lwExtras", "Extra repayments");
        row("en", "tsEarlyRepayment", "edExtraFrom", "Date / from");
        row("en", "tsEarlyRepayment", "edExtraUntil", "End date");
        row("en", "tsEarlyRepayment", "cbExtraEvery", "Every");
        row("en", "tsEarlyRepayment", "edExtraAmount", "Amount");
        row("en", "tsEarlyRepayment", "rbExtraShorterTerm", "Shorter term");
        row("en", "tsEarlyRepayment", "wbEarlyRepayment", "Early repayment");
        row("en", "tsCompare", "lwCompare", "Compared offers");
        row("en", "tsCompare", "btCompareAdd", "Add...");
        row("en", "tsCompare", "wbCompare", "Compare");
        row("en", "CommEditForm", "cbName", "Type of fee");
        row("en", "CommEditForm", "cbPaymentPeriod", "Frequency of payment of fee");
        row("en", "CommEditForm", "edRelValue", "the size of the fee (%)");
        row("en", "CommEditForm", "udRelValue/up", "Increase the size of the fee (%)");
        row("en", "CommEditForm", "lwCms", "Fee list");
        row("ru", "tsMain", "cbCurrencyName", "Валюта");
        row("ru", "tsMain", "edBaseValue", "Базовая величина (USD)");
        row("ru", "tsMain", "udBaseValue/down", "Уменьшить: Базовая величина (USD)");
        row("ru", "tsMain", "edLoanInterestRate", "Процентная ставка (%)");
        row("ru", "tsMain", "dtpOpenDate", "Дата выдачи кредита");
        row("ru", "tsMain", "wbCommission", "Сводка комиссий");
        row("ru", "tsEarlyRepayment", "edExtraAmount", "Сумма");
        row("ru", "tsEarlyRepayment", "edExtraUntil", "Дата окончания");
        row("ru", "tsCompare", "lwCompare", "Сравниваемые предложения");
        row("ru", "CommEditForm", "cbPaymentBind", "Срок уплаты комиссии");
    }
    void controlsAreNamedAfterTheirCaptions() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QString, name);
        const QList<Control> controls = ControlsOf(language, page);
        QStringList seen;
        for (const Control& control : controls) {
            if (control.path.endsWith(QLatin1Char('/') + path)) {
                QCOMPARE(control.name, name);
                return;
            }
            seen << control.path;
        }
        QFAIL(qPrintable(QStringLiteral("not exposed: %1 among %2").arg(path, seen.join(u' '))));
    }

    // In every language, on every page and in the fee dialog: each control has a name, none is
    // the title of the box around it or keeps a caption's colon or mnemonic marker, the names
    // are in the interface language, and no two controls in sight share a name (a tab shares
    // its page's name, which is the same thing).
    void everyControlHasItsOwnNameInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages) QTest::newRow(language) << language;
    }
    void everyControlHasItsOwnNameInEveryLanguage() {
        QFETCH(QString, language);
        QStringList pages;
        form_->ApplyLanguage(language);
        auto* tabs = form_->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int i = 0; i < tabs->count(); ++i) pages << tabs->widget(i)->objectName();
        pages << QStringLiteral("CommEditForm");
        int checked = 0;
        QStringList faults;
        for (const QString& page : pages) {
            QMap<QString, QString> owners;  // name -> path
            for (const Control& control : ControlsOf(language, page)) {
                const QString where = page + QStringLiteral(": ") + control.path;
                ++checked;
                if (control.name.trimmed().isEmpty()) faults << where + QStringLiteral(" unnamed");
                if (control.name.endsWith(QLatin1Char(':')) || control.name.contains(u'&')) {
                    faults << where + QStringLiteral(" is ") + control.name;
                }
                if (language != QLatin1String("ru") && HasCyrillic(control.name)) {
                    faults << where + QStringLiteral(" is ") + control.name;
                }
                // The tab bar is named after the current tab, as the tabs after their pages.
                if (control.role == QAccessible::PageTab ||
                    control.role == QAccessible::PageTabList) {
                    continue;
                }
                // A field inside a box is not announced by the box's title.
                for (const char* box : {"gbParameters", "gbExtra"}) {
                    auto* group = form_->findChild<QGroupBox*>(QLatin1String(box));
                    if (control.path.contains(QLatin1Char('/') + QLatin1String(box) + u'/') &&
                        AccessibleCaption(group->title()) == AccessibleCaption(control.name)) {
                        faults << where + QStringLiteral(" has its box's title");
                    }
                }
                if (owners.contains(control.name)) {
                    faults << where + QStringLiteral(" and ") + owners[control.name] +
                                  QStringLiteral(" are both ") + control.name;
                }
                owners[control.name] = control.path;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QVERIFY(checked > 60);
    }

    // The button that only carries Enter is out of sight and so out of the screen reader's;
    // so is the list of currency codes behind the currency names.
    void hiddenControlsAreNotInSight() {
        for (const char* hidden : {"btUpdate", "cbCurrency"}) {
            auto* widget = form_->findChild<QWidget*>(QLatin1String(hidden));
            QVERIFY(widget);
            QVERIFY(QAccessible::queryAccessibleInterface(widget)->state().invisible);
        }
        for (const Control& control : ControlsOf(QStringLiteral("en"), QStringLiteral("tsMain"))) {
            if (auto* widget = qobject_cast<QWidget*>(control.object)) {
                QVERIFY2(widget->isVisible(), qPrintable(control.path));
            }
        }
    }

    // The mode buttons say what they switch to and whether it is the current mode.
    void modeButtonsExposeTheirState() {
        const QList<Control> controls = ControlsOf(QStringLiteral("en"), QStringLiteral("tsMain"));
        int modes = 0;
        for (const Control& control : controls) {
            for (const char* mode :
                 {"sbInitialPercent", "sbInitialValue", "sbTimeX1", "sbTimeX12"}) {
                if (!control.path.endsWith(QLatin1Char('/') + QLatin1String(mode))) continue;
                ++modes;
                auto* button = qobject_cast<QAbstractButton*>(control.object);
                QVERIFY(control.state.checkable);
                QCOMPARE(bool(control.state.checked), button->isChecked());
            }
        }
        QCOMPARE(modes, 4);
        auto* years = form_->findChild<QToolButton*>(QStringLiteral("sbTimeX12"));
        QVERIFY(!QAccessible::queryAccessibleInterface(years)->state().checked);
        years->click();
        QVERIFY(QAccessible::queryAccessibleInterface(years)->state().checked);
    }

    // The mnemonics of each page and of the fee dialog are unique in every language, the text
    // buttons have one, and each caption's mnemonic moves the focus to its field.
    void mnemonicsAreUniqueAndLeadToTheirFields_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages) QTest::newRow(language) << language;
    }
    void mnemonicsAreUniqueAndLeadToTheirFields() {
        QFETCH(QString, language);
        for (const char* page : {"tsMain", "tsEarlyRepayment", "CommEditForm"}) {
            VerifyMnemonics(Show(language, QLatin1String(page)), page);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The captions the session composes on the main tab change with the input modes, the
    // currency and the language; in each language and mode every caption there has a mnemonic
    // of its own that leads to its field. The English rows pin the choice: the first letter no
    // other control uses, price before down payment before term.
    void composedCaptionsHaveMnemonicsInEveryMode_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("modes");     // the mode buttons to press
        QTest::addColumn<QStringList>("captions");  // price, down payment, term; empty: any
        const QStringList value{"sbBaseValue", "sbAnnuityValue"};
        const QStringList initial{"sbInitialPercent", "sbInitialValue"};
        const QStringList time{"sbTimeX1", "sbTimeX12"};
        const QMap<QString, QStringList> english{
            {"sbBaseValue sbInitialPercent sbTimeX1",
             {"P&urchase price (USD):", "Do&wn payment (%):", "Loa&n term (months):"}},
            {"sbAnnuityValue sbInitialValue sbTimeX12",
             {"A&nnuity payment size: (USD):", "Do&wn payment: (USD):", "Loan ter&m (years):"}},
        };
        for (const char* language : kLanguages) {
            for (const QString& v : value) {
                for (const QString& i : initial) {
                    for (const QString& t : time) {
                        const QStringList modes{v, i, t};
                        const QString key = modes.join(u' ');
                        QTest::addRow("%s %s", language, qPrintable(key))
                            << QString::fromLatin1(language) << modes
                            << (QLatin1String(language) == QLatin1String("en") ? english.value(key)
                                                                               : QStringList());
                    }
                }
            }
        }
    }
    void composedCaptionsHaveMnemonicsInEveryMode() {
        QFETCH(QString, language);
        QFETCH(QStringList, modes);
        QFETCH(QStringList, captions);
        QWidget* window = Show(language, QStringLiteral("tsMain"));
        for (const QString& mode : modes) {
            auto* button = form_->findChild<QToolButton*>(mode);
            if (!button->isChecked()) button->click();
            QVERIFY2(button->isChecked(), qPrintable(mode));
        }
        const char* const composed[] = {"lbBaseValue", "lbRelativeNumber", "lbMaturityOfLoan"};
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(form_->findChild<QLabel*>(QLatin1String(composed[i]))->text(), captions[i]);
        }
        auto* page = form_->findChild<QWidget*>(QStringLiteral("tsMain"));
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->buddy() == nullptr) continue;
            // A caption beside a button leaves the mnemonic to the button's own caption.
            const auto* button = qobject_cast<QAbstractButton*>(label->buddy());
            QVERIFY2(MnemonicKey(button != nullptr ? button->text() : label->text()) != 0,
                     qPrintable(label->text()));
            const QString name = label->buddy()->accessibleName();
            QVERIFY2(!name.isEmpty() && !name.contains(u'&'), qPrintable(name));
        }
        VerifyMnemonics(window, "tsMain");
    }

  private:
    // The mnemonics of the controls in sight in `window` are unique, the text buttons have one,
    // and each caption's mnemonic moves the focus to its field.
    void VerifyMnemonics(QWidget* window, const char* page) {
        QMap<int, QString> owners;
        QList<QLabel*> captions;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->window() != window) continue;
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                caption = button->text();
                const bool sign = button->isCheckable() && qobject_cast<QToolButton*>(button);
                const bool dialogKey = button->objectName() == QLatin1String("btOk") ||
                                       button->objectName() == QLatin1String("btCancel");
                if (!caption.isEmpty() && !sign && !dialogKey) {
                    QVERIFY2(MnemonicKey(caption) != 0, qPrintable(caption));
                }
            } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
                caption = label->text();
                if (MnemonicKey(caption) != 0) captions << label;
            }
            const int key = MnemonicKey(caption);
            if (key == 0) continue;
            QVERIFY2(!owners.contains(key),
                     qPrintable(caption + QStringLiteral(" and ") + owners[key]));
            owners[key] = caption;
        }
        QVERIFY2(owners.size() >= 9, page);
        for (QLabel* caption : captions) {
            if (!caption->buddy()->isEnabled()) continue;  // nothing to move to
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // With the key's text, as the keyboard sends it: QTest knows no Cyrillic keys.
            const int key = MnemonicKey(caption->text());
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(key), QString(QChar(key)).toLower(),
                                Qt::AltModifier);
            QTRY_VERIFY2(caption->buddy()->hasFocus(), qPrintable(caption->text()));
        }
    }

    // The language applied and `page` (a tab's object name, or the fee dialog) in sight.
    QWidget* Show(const QString& language, const QString& page) {
        form_->ApplyLanguage(language);
        if (page == QLatin1String("CommEditForm")) {
            editor_->SetCurrencyLabels(QStringLiteral("USD"));
            editor_->show();
            if (!QTest::qWaitForWindowExposed(editor_.get())) qFatal("no fee dialog");
            return editor_.get();
        }
        editor_->hide();
        auto* tabs = form_->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(form_->findChild<QWidget*>(page));
        return form_.get();
    }

    // What a screen reader finds on `page` (or the fee dialog) in `language`.
    QList<Control> ControlsOf(const QString& language, const QString& page) {
        return VisibleControls(Show(language, page));
    }

    std::unique_ptr<TCommEditForm> editor_;
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"
