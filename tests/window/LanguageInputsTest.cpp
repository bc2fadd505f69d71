// A language switch in the window changes the words only: modes and typed texts stay.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "WindowFixture.h"
#include "WindowTestSupport.h"
#include "window/MainForm.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

class LanguageInputsTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    // Errors::Record collects error texts in errors_, so the end of the test can require that the
    // whole sequence raised none.
    void init() { QVERIFY(OpenMainWindow(Errors::Record)); }
    void cleanup() { CloseMainWindow(); }

    void languageSwitchesKeepTheModesAndTexts() {
        // Clicking picks one side of each of three button pairs; the partners sbBaseValue,
        // sbInitialPercent and sbTimeX1 are later checked to stay off.
        for (const char* mode : {"sbAnnuityValue", "sbInitialValue", "sbTimeX12"}) {
            Button(mode)->click();
            QVERIFY2(Button(mode)->isChecked(), mode);
        }
        Edit("edBaseValue")->setText(QStringLiteral("700"));
        Edit("edRelativeNumber")->setText(QStringLiteral("1500"));
        Edit("edMaturityOfLoan")->setText(QStringLiteral("2"));
        Edit("edLoanInterestRate")->setText(QStringLiteral("12.5"));
        // The texts are captured after a recalculation, so the comparison below proves that
        // calculating left the typed entries exactly as entered.
        form_->Recalculate();
        const QStringList fields{"edBaseValue", "edRelativeNumber", "edMaturityOfLoan",
                                 "edLoanInterestRate"};
        QStringList typed;
        for (const QString& field : fields) typed << Edit(field)->text();
        QCOMPARE(typed, (QStringList{"700", "1500", "2", "12.5"}));
        // This caption is read before any switch, so it can be compared again once the loop has
        // returned to "en".
        const QString englishCaption = Label("lbBaseValue");

        // The order ends on "en" so the last switch should restore the captions read before the
        // loop.
        for (const char* language : {"de", "ru", "en"}) {
            form_->ApplyLanguage(QString::fromLatin1(language));
            for (const char* mode : {"sbAnnuityValue", "sbInitialValue", "sbTimeX12"}) {
                QVERIFY2(Button(mode)->isChecked(), language);
            }
            for (const char* other : {"sbBaseValue", "sbInitialPercent", "sbTimeX1"}) {
                QVERIFY2(!Button(other)->isChecked(), language);
            }
            QStringList shown;
            for (const QString& field : fields) shown << Edit(field)->text();
            // The list comparison covers all four fields at once, and the failure message shows
            // which one changed.
            QCOMPARE(shown, typed);
        }
        QCOMPARE(Label("lbBaseValue"), englishCaption);
        QCOMPARE(errors_.texts, QStringList());
    }

  private:
    // These helpers look widgets up by object name among form_'s children, so the names used in
    // the test must match the form's own.
    QAbstractButton* Button(const QString& name) {
        return form_->findChild<QAbstractButton*>(name);
    }
    QLineEdit* Edit(const QString& name) { return form_->findChild<QLineEdit*>(name); }
    QString Label(const QString& name) { return form_->findChild<QLabel*>(name)->text(); }
};

int main(int argc, char** argv) {
    // Called before the QApplication is constructed, so the web-engine process setup comes first.
    vantrel::ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    LanguageInputsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageInputsTest.moc"
