// Leaving a number field: a changed field is read and the result page rebuilt; a field left as
// it was calculated (as switching tabs leaves it) calculates nothing; a refused field is
// refused again each time it is left.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "WindowFixture.h"
#include "window/MainForm.h"
#include "window/ReportView.h"
#include "window/WebEngineSetup.h"

using namespace vantrel;
using namespace vantrel::testing;

class FieldLeaveTest : public QObject, protected MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { UseOwnSettings(); }
    void init() {
        QVERIFY(OpenMainWindow(Errors::Record));
        QTRY_VERIFY(Result()->IsReady());
        QVERIFY(AllAnswered());  // the start's page is in place
    }
    void cleanup() { CloseMainWindow(); }

    // The pages the view was asked for are counted once the browser has answered every call
    // made before: its answers come in the order of the calls.
    void onlyAChangedFieldRebuildsTheResult() {
        QSignalSpy shown(Result(), &ReportView::pageShown);
        struct Case {
            const char* text;
            int pages;
        } cases[] = {{"16", 0}, {"18", 1}, {"18", 1}, {"17.5", 2}};
        for (const Case& step : cases) {
            Leave(Edit("edLoanInterestRate"), QString::fromLatin1(step.text));
            QVERIFY(AllAnswered());
            QVERIFY2(shown.count() == step.pages, step.text);
        }
        QVERIFY(errors_.texts.isEmpty());
    }

    void aRefusedFieldIsRefusedEachTimeItIsLeft() {
        for (int time = 1; time <= 2; ++time) {
            Leave(Edit("edLoanInterestRate"), QStringLiteral("abc"));
            QCOMPARE(errors_.texts.size(), time);
        }
    }

  private:
    QLineEdit* Edit(const char* name) { return form_->findChild<QLineEdit*>(name); }
    ReportView* Result() { return form_->findChild<ReportView*>("wbResult"); }

    // Puts `text` into `field` (unless it holds it already) and moves on to the price field.
    void Leave(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        if (field->text() != text) {
            field->selectAll();
            field->insert(text);
        }
        Edit("edBaseValue")->setFocus(Qt::TabFocusReason);
    }

    // True once the result view's page has answered a call made now.
    bool AllAnswered() {
        bool answered = false;
        Result()->page()->runJavaScript(QStringLiteral("1"),
                                        [&answered](const QVariant&) { answered = true; });
        return QTest::qWaitFor([&answered] { return answered; }, 10000);
    }
};

int main(int argc, char** argv) {
    vantrel::ConfigureWebEngineProcess();
    QApplication application(argc, argv);
    FieldLeaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FieldLeaveTest.moc"
