// The window tables of every shipped language against the live windows: no table names a
// component the windows do not have, and a language switch keeps the loan as typed while every
// caption follows the language.
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "WindowTestSupport.h"
#include "localization/Translation.h"
#include "localization/WindowTranslation.h"
#include "window/CommEditForm.h"
#include "window/MainForm.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;

namespace {

// The languages whose window tables are built in; English always is.
QStringList LanguagesWithTables() {
    // Each of the four codes counts only when both its main-window table and its fee-editor table
    // are found; a code with just one of them is left out, and the list keeps the loop's order,
    // EN, FR, DE, RU, minus the codes dropped.
    QStringList codes;
    for (const char* code : {"EN", "FR", "DE", "RU"}) {
        if (FindTranslationTable(code, "MAIN_FORM_XML") &&
            FindTranslationTable(code, "COMMISSION_EDIT_FORM_XML")) {
            codes << QString::fromLatin1(code);
        }
    }
    return codes;
}

// Names match without regard to case, on the window itself first and then on each descendant,
// since findChildren searches the whole tree by default.
bool HasObjectNamed(const QObject* window, const QString& name) {
    if (window->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
    for (const QObject* child : window->findChildren<QObject*>()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Names of the elements under `element` that no object of `window` carries.
void CollectDangling(const ComponentTranslation& element, const QObject* window,
                     QStringList& dangling) {
    // Depth-first: a name the window lacks is listed and its children are still checked, so one
    // absent panel can add several names.
    const QString name = QString::fromStdString(element.name);
    if (!HasObjectNamed(window, name)) dangling << name;
    for (const auto& child : element.children) CollectDangling(child, window, dangling);
}

}  // namespace

// One main window and one fee editor are built in initTestCase and shared by every test and row;
// each test must leave them in English for the tests after it.
class WindowTablesTest : public QObject {
    Q_OBJECT

  private slots:
    // Settings go to the temporary folder before any window is made. Captions() reads the editor's
    // title, so the editor is attached to the form before any language is applied.
    void initTestCase() {
        testing::UseTestSettingsIn(settingsDir_.path());
        DocumentFormatSettings display;
        display.decimalSeparator = ".";
        display.dateSeparator = "/";
        display.shortDateFormat = "dd/mm/yyyy";
        form_ = std::make_unique<TMainForm>(MakeDate(2009, 1, 15), display);
        editor_ = std::make_unique<TCommEditForm>(form_.get(), form_->session().strings(),
                                                  QStringLiteral("."));
        form_->SetCommissionEditor(editor_.get());
        form_->ApplyLanguage(QStringLiteral("en"));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->FinishStartup({});
    }

    // Released in the reverse of creation, the editor first, as it was made with a pointer to the
    // form.
    void cleanupTestCase() {
        editor_.reset();
        form_.reset();
    }

    // One row per language from LanguagesWithTables, named by its code; with only English built
    // in, the test has a single row.
    void tablesNameOnlyExistingComponents_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : LanguagesWithTables()) QTest::newRow(qPrintable(code)) << code;
    }

    // Each parsed window is matched by name to the live form or editor. A window of any other name
    // is listed itself, and its children are not checked. For example, a main-window table whose
    // child edFoo the form lacks fails with "EN MAIN_FORM_XML: edFoo".
    void tablesNameOnlyExistingComponents() {
        QFETCH(QString, language);
        for (const char* table : {"MAIN_FORM_XML", "COMMISSION_EDIT_FORM_XML"}) {
            // The dereference relies on the row's language coming from LanguagesWithTables, which
            // found both tables for it.
            auto windows =
                ParseWindowTranslation(*FindTranslationTable(language.toStdString(), table));
            QVERIFY2(windows.has_value(), table);
            QStringList dangling;
            for (const auto& window : *windows) {
                const QObject* live = nullptr;
                if (SameName(window.name, "MainForm")) live = form_.get();
                if (SameName(window.name, "CommEditForm")) live = editor_.get();
                if (live == nullptr) {
                    dangling << QString::fromStdString(window.name);
                    continue;
                }
                for (const auto& child : window.children) CollectDangling(child, live, dangling);
            }
            QVERIFY2(
                dangling.isEmpty(),
                qPrintable(QStringLiteral("%1 %2: %3").arg(language, table, dangling.join(' '))));
        }
    }

    // For each ordered pair of distinct languages, the test switches to the first and records the
    // inputs and captions. It then switches to the second and requires the inputs, both combo
    // choices and the fee list to be unchanged, with each caption different. Four languages give
    // 12 pairs; with one language the test is skipped.
    void switchingKeepsTheLoanAndChangesTheCaptions() {
        const QStringList languages = LanguagesWithTables();
        if (languages.size() < 2) QSKIP("only English tables are built in");
        SetInput("edBaseValue", "12000");
        SetInput("edRelativeNumber", "10");
        SetInput("edMaturityOfLoan", "24");
        SetInput("edLoanInterestRate", "9.5");
        form_->findChild<QComboBox*>(QStringLiteral("cbCurrencyName"))->setCurrentIndex(1);
        form_->findChild<QComboBox*>(QStringLiteral("cbLoanDisbursementMode"))->setCurrentIndex(1);
        TCommission fee;
        fee.Name = "Fee for application review";
        fee.AbsValue = 100;
        form_->session().SetCommissions({fee});
        // The calculation must succeed, so the switch is tried on a loan the window accepts.
        form_->Recalculate();
        QVERIFY(form_->session().CalculationSucceeded());

        for (const QString& from : languages) {
            for (const QString& to : languages) {
                if (from == to) continue;
                form_->ApplyLanguage(from);
                const auto inputs = Inputs();
                const QStringList captions = Captions();
                form_->ApplyLanguage(to);
                const QString pair = from + QStringLiteral("->") + to;
                QVERIFY2(Inputs() == inputs, qPrintable(pair));
                QVERIFY2(Combo("cbCurrencyName")->currentIndex() == 1, qPrintable(pair));
                QVERIFY2(Combo("cbCurrencyName")->currentText().startsWith("EUR"),
                         qPrintable(pair));
                QVERIFY2(Combo("cbLoanDisbursementMode")->currentIndex() == 1, qPrintable(pair));
                QVERIFY2(form_->session().commissions() == CommissionList{fee}, qPrintable(pair));
                const QStringList now = Captions();
                // Compared position by position: both lists come from Captions(), which always
                // gives five entries, so the indexes line up.
                for (int i = 0; i < now.size(); ++i) {
                    QVERIFY2(now[i] != captions[i],
                             qPrintable(pair + QStringLiteral(": ") + now[i]));
                }
            }
        }
        // Back to English, so the shared window is left as initTestCase set it.
        form_->ApplyLanguage(QStringLiteral("en"));
    }

  private:
    QComboBox* Combo(const char* name) {
        return form_->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    // Sets the text directly rather than typing it, so no key events reach the field.
    void SetInput(const char* name, const char* text) {
        form_->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
    }
    // Every named input field of the window with its text.
    QMap<QString, QString> Inputs() const {
        // Unnamed line edits and Qt's own inner ones, named with the qt_ prefix, are left out, so
        // the map holds only the window's fields.
        QMap<QString, QString> texts;
        for (const QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
            if (!edit->objectName().isEmpty() && !edit->objectName().startsWith("qt_")) {
                texts[edit->objectName()] = edit->text();
            }
        }
        return texts;
    }
    // Captions that every translation words differently.
    QStringList Captions() const {
        // The first two tab titles, the editor's title and the text property of two labels;
        // reading the property lets the labels be any widget type that has one.
        QStringList captions;
        const auto* tabs = form_->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        captions << tabs->tabText(0) << tabs->tabText(1) << editor_->windowTitle();
        for (const char* label : {"lbOpenDate", "lbLoanDisbursementMode"}) {
            captions << form_->findChild<QWidget*>(QString::fromLatin1(label))
                            ->property("text")
                            .toString();
        }
        return captions;
    }

    // The folder and the settings written into it are removed when the test object is destroyed.
    QTemporaryDir settingsDir_;
    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<TCommEditForm> editor_;
};

int main(int argc, char** argv) {
    ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    WindowTablesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowTablesTest.moc"
