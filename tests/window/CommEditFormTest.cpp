// The fee editor on Qt's offscreen platform: the exchange of fees with the caller, the checks
// of the fee frame with their messages and focus, the rules between the frame's controls and
// the list operations.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "localization/TrStrings.h"
#include "window/CommEditForm.h"
#include "window/CommFrame.h"

using namespace vantrel;

namespace {

// Builds a fee with a fixed amount and payment period 1, the period a newly added fee also gets,
// which the frame shows as the second entry of the period list.
TCommission FixedFee(const char* name, double amount) {
    TCommission fee;
    fee.Name = name;
    fee.PaymentPeriod = 1;
    fee.AbsValue = amount;
    return fee;
}

// Builds a percentage fee whose minimum is 100 and whose maximum is left at 0. Its period 2 leaves
// the short-last-period box enabled, and the minimum gives the up/down tests their starting point.
TCommission PercentFee(const char* name) {
    TCommission fee;
    fee.Name = name;
    fee.PaymentPeriod = 2;
    fee.ValueType = 1;
    fee.RelBaseValue = 1;
    fee.RelValue = 0.5;
    fee.RelMinValue = 100;
    return fee;
}

// Turns each CR LF pair into a single LF, so that a translated error text can be compared with the
// text of the box that CloseNextBox kept.
QString Message(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

class CommEditFormTest : public QObject {
    Q_OBJECT

  private:
    // Rebuilt in init for each test; currencyLabelsAndColumnCaptionComeFromTheStrings changes it
    // after the form exists and expects the column caption to follow the change.
    TrStrings strings;
    std::unique_ptr<TCommEditForm> form;
    // Filled only by CloseNextBox and cleared in init, so a test can count the boxes its own steps
    // raised.
    QStringList boxTexts;  // texts of the error boxes closed so far

    // A missing control ends the whole run with its name instead of failing one check and leaving
    // a null pointer to crash later.
    template <typename T>
    T* Find(const char* name) {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QTableWidget* List() { return Find<QTableWidget>("lwCms"); }
    // Gives the first selected row, or -1 when nothing is selected, which the tests use for "no
    // fee selected".
    int SelectedRow() {
        const auto rows = List()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    // Every error box is closed as soon as it is shown; its text is kept.
    void CloseNextBox() {
        // A zero timer fires once control is back in an event loop. While a modal box is up, that
        // loop is the box's own, so the lambda runs while the action that raised the box is still
        // blocked. Each call closes one box, so a test calls it before every action that should
        // raise one.
        QTimer::singleShot(0, this, [this] {
            // A box may not be the active modal widget yet on the first turn; until it is, the
            // check repeats on every turn.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxTexts << box->text();
                box->button(QMessageBox::Ok)->click();
            } else {
                CloseNextBox();  // the box is not up yet: look again on the next turn
            }
        });
    }

    void ClickRow(int row) {
        QTableWidget* list = List();
        // Presses the centre of the row's first cell in viewport coordinates, so the selection
        // moves through the same mouse path as a user's press and the form's checks on leaving a
        // row run.
        const QRect rect = list->visualItemRect(list->item(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    void Open(const CommissionList& fees) {
        // Clearing first lets one form be reopened with a new list within a single test.
        form->ClearCommissions();
        for (const TCommission& fee : fees) form->AddCommission(fee);
        form->show();
        // Inside a helper, a failed QVERIFY returns only from Open; the test goes on and reports
        // later failures as well.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

  private slots:
    void init() {
        boxTexts.clear();
        // Each test starts from default strings and a new form, so no text edit, selection or
        // result carries over.
        strings = TrStrings();
        form = std::make_unique<TCommEditForm>(nullptr, strings, QStringLiteral("."));
    }
    void cleanup() { form.reset(); }

    void okReturnsTheEditedCopiesAndCancelLeavesTheCallersList() {
        const CommissionList callers = {FixedFee("A", 10), PercentFee("B")};
        Open(callers);
        // On opening, the first fee is selected and its values are in the frame.
        QCOMPARE(SelectedRow(), 0);
        QCOMPARE(Find<QLineEdit>("edAbsValue")->text(), QStringLiteral("10"));
        Find<QLineEdit>("edAbsValue")->setText(QStringLiteral("12.346"));
        // Moving to the second row stores the first row's edit, so OK below returns both edits.
        ClickRow(1);
        QCOMPARE(Find<QLineEdit>("edRelMinValue")->text(), QStringLiteral("100"));
        Find<QLineEdit>("edRelValue")->setText(QStringLiteral("1.25"));
        Find<QPushButton>("btOk")->click();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(form->CommissionCount(), 2);
        // The typed 12.346 comes back as 12.35, so the amount is stored rounded to two places.
        QCOMPARE(form->GetCommission(0).AbsValue, 12.35);
        QCOMPARE(form->GetCommission(1).RelValue, 1.25);
        // The edit did not reach the caller's list, so the form worked on its own records.
        QCOMPARE(callers[0].AbsValue, 10.0);  // the caller's list holds its own records

        // Reopened and cancelled: the caller's list is what it filled in.
        Open(callers);
        Find<QLineEdit>("edAbsValue")->setText(QStringLiteral("99"));
        Find<QPushButton>("btCancel")->click();
        QCOMPARE(form->result(), int(QDialog::Rejected));
        Open(callers);
        QCOMPARE(form->GetCommission(0), callers[0]);
        QCOMPARE(Find<QLineEdit>("edAbsValue")->text(), QStringLiteral("10"));
    }

    void anInvalidAmountKeepsTheSelectionAndFocusesTheAmount() {
        Open({FixedFee("A", 10), FixedFee("B", 20)});
        auto* amount = Find<QLineEdit>("edAbsValue");
        amount->setText(QStringLiteral("-5"));
        // CloseNextBox must be armed before the press, because the press does not return while the
        // box is open.
        CloseNextBox();
        ClickRow(1);
        QCOMPARE(boxTexts, QStringList{Message(strings.TrStrCommissionError5)});
        // The rejected entry keeps row 0 selected, puts the focus on the amount with its whole
        // text selected, and leaves the stored 10 untouched.
        QCOMPARE(SelectedRow(), 0);
        QCOMPARE(form->focusWidget(), amount);
        QCOMPARE(amount->selectedText(), QStringLiteral("-5"));
        QCOMPARE(form->GetCommission(0).AbsValue, 10.0);

        // A press on the selected row itself reports the entry too, and moves nothing.
        CloseNextBox();
        ClickRow(0);
        QCOMPARE(boxTexts.size(), 2);
        QCOMPARE(SelectedRow(), 0);

        // OK refuses the same entry and the dialog stays open.
        CloseNextBox();
        Find<QPushButton>("btOk")->click();
        QCOMPARE(boxTexts.size(), 3);
        QVERIFY(form->isVisible());

        // Corrected, the entry is stored when the selection leaves it.
        amount->setText(QStringLiteral("5"));
        ClickRow(1);
        QCOMPARE(SelectedRow(), 1);
        QCOMPARE(form->GetCommission(0).AbsValue, 5.0);

        // A press below the rows leaves no fee selected and a blank, disabled frame.
        Find<QLineEdit>("edAbsValue")->setText(QStringLiteral("21"));
        // A press five pixels above the viewport's bottom is well below two rows, so it hits no
        // row. The pending 21 is still stored into the fee that was selected.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          QPoint(20, List()->viewport()->height() - 5));
        QCOMPARE(SelectedRow(), -1);
        QCOMPARE(form->GetCommission(1).AbsValue, 21.0);
        QVERIFY(!Find<QWidget>("CommFrame")->isEnabled());
        // With no fee selected, the frame shows 0 in the amount and is disabled along with Delete.
        QCOMPARE(Find<QLineEdit>("edAbsValue")->text(), QStringLiteral("0"));
        QVERIFY(!Find<QPushButton>("btDelete")->isEnabled());
    }

    void aMinimumAboveTheMaximumFailsOnTheMinimum() {
        Open({PercentFee("P")});
        // A maximum of 50 against the minimum of 100 is refused on OK with error 10, and the focus
        // goes to the minimum, not the maximum that was typed.
        Find<QLineEdit>("edRelMaxValue")->setText(QStringLiteral("50"));
        CloseNextBox();
        Find<QPushButton>("btOk")->click();
        QCOMPARE(boxTexts, QStringList{Message(strings.TrStrCommissionError10)});
        QCOMPARE(form->focusWidget(), Find<QLineEdit>("edRelMinValue"));
        QVERIFY(form->isVisible());

        // An empty maximum means no maximum.
        Find<QLineEdit>("edRelMaxValue")->clear();
        Find<QPushButton>("btOk")->click();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(form->GetCommission(0).RelMaxValue, 0.0);

        // The up/down control of an empty maximum starts from the minimum.
        Open({PercentFee("P")});
        // Since the maximum is empty, Up starts from the minimum 100 and gives 101; Down on the
        // minimum gives 99.
        Find<QWidget>("udRelMaxValue")->findChild<QToolButton*>("up")->click();
        QCOMPARE(Find<QLineEdit>("edRelMaxValue")->text(), QStringLiteral("101"));
        Find<QWidget>("udRelMinValue")->findChild<QToolButton*>("down")->click();
        QCOMPARE(Find<QLineEdit>("edRelMinValue")->text(), QStringLiteral("99"));
    }

    void theNameIsStoredWhileTyped() {
        Open({FixedFee("A", 1), FixedFee("B", 2)});
        auto* name = Find<QComboBox>("cbName");
        // Each change of the edit text is written to the list cell and the record at once, without
        // leaving the row.
        name->setEditText(QStringLiteral("Renamed"));
        QCOMPARE(List()->item(0, 0)->text(), QStringLiteral("Renamed"));
        QCOMPARE(form->GetCommission(0).Name, std::string("Renamed"));

        CloseNextBox();
        // Clearing the name raises error 1 while the list keeps the last valid name, and the focus
        // returns to the name box.
        name->lineEdit()->clear();
        QCOMPARE(boxTexts, QStringList{Message(strings.TrStrCommissionError1)});
        QCOMPARE(List()->item(0, 0)->text(), QStringLiteral("Renamed"));
        QCOMPARE(form->focusWidget(), name);
    }

    void theFrameFollowsTheDependencyRules() {
        Open({PercentFee("P")});
        auto* period = Find<QComboBox>("cbPaymentPeriod");
        auto* bind = Find<QComboBox>("cbPaymentBind");
        auto* shortLast = Find<QCheckBox>("ckShortLastPeriod");
        auto* financed = Find<QCheckBox>("ckAddToCreditSize");
        auto* base = Find<QComboBox>("cbRelBaseValue");
        QVERIFY(shortLast->isEnabled());
        shortLast->setChecked(true);
        // Period index 1 disables the short-last-period box and also clears its check, so a hidden
        // choice cannot survive.
        period->setCurrentIndex(1);
        QVERIFY(!shortLast->isEnabled());
        QVERIFY(!shortLast->isChecked());

        // A financed percentage fee is a share of the purchase price.
        QVERIFY(base->isEnabled());
        financed->click();
        // Checking the financed box forces the base to index 3 and locks it.
        QCOMPARE(base->currentIndex(), 3);
        QVERIFY(!base->isEnabled());

        // Due before the period's end: not financed, and the base is free again.
        bind->setCurrentIndex(1);
        QVERIFY(!financed->isEnabled());
        QVERIFY(!financed->isChecked());
        QVERIFY(base->isEnabled());

        // The value kind enables its own controls only.
        Find<QRadioButton>("rbAbsValue")->click();
        QVERIFY(Find<QLineEdit>("edAbsValue")->isEnabled());
        QVERIFY(Find<QLabel>("lbAbsValue")->isEnabled());
        QVERIFY(!Find<QLineEdit>("edRelValue")->isEnabled());
        QVERIFY(!Find<QLabel>("lbRelMaxValue")->isEnabled());
        QVERIFY(!base->isEnabled());

        // Arrow keys step the number edits.
        auto* amount = Find<QLineEdit>("edAbsValue");
        // An unreadable text steps as if from 0: Up gives 1, and PageDown from 1 ends at 0.
        amount->setText(QStringLiteral("x"));
        QTest::keyClick(amount, Qt::Key_Up);
        QCOMPARE(amount->text(), QStringLiteral("1"));
        QTest::keyClick(amount, Qt::Key_PageDown);
        QCOMPARE(amount->text(), QStringLiteral("0"));
    }

    void listOperationsAndOrderKeptOnOk() {
        // With no fees, the list, the frame and Delete are all disabled.
        Open({});
        QVERIFY(!List()->isEnabled());
        QVERIFY(!Find<QWidget>("CommFrame")->isEnabled());
        QVERIFY(!Find<QPushButton>("btDelete")->isEnabled());

        Find<QPushButton>("btAdd")->click();
        QCOMPARE(form->CommissionCount(), 1);
        // A new fee is named with the running count and has period 1 and no other values.
        QCOMPARE(form->GetCommission(0), (TCommission{.Name = "Комиссия 1", .PaymentPeriod = 1}));
        QCOMPARE(Find<QComboBox>("cbPaymentPeriod")->currentIndex(), 1);
        QVERIFY(Find<QWidget>("CommFrame")->isEnabled());
        Find<QLineEdit>("edAbsValue")->setText(QStringLiteral("7"));
        Find<QPushButton>("btAdd")->click();
        QCOMPARE(form->CommissionCount(), 2);
        QCOMPARE(form->GetCommission(0).AbsValue, 7.0);  // stored when the selection left it
        QCOMPARE(form->GetCommission(1).Name, std::string("Комиссия 2"));
        QCOMPARE(SelectedRow(), 1);
        QVERIFY(Find<QPushButton>("btUp")->isEnabled());
        QVERIFY(!Find<QPushButton>("btDown")->isEnabled());

        Find<QLineEdit>("edAbsValue")->setText(QStringLiteral("3"));
        // Up moves the selected fee with its pending amount 3: the amount is stored, the row
        // becomes 0, and the arrows swap their enabled states.
        Find<QPushButton>("btUp")->click();
        QCOMPARE(SelectedRow(), 0);
        QCOMPARE(List()->item(0, 0)->text(), QStringLiteral("Комиссия 2"));
        QCOMPARE(form->GetCommission(0).AbsValue, 3.0);
        QVERIFY(!Find<QPushButton>("btUp")->isEnabled());
        QVERIFY(Find<QPushButton>("btDown")->isEnabled());

        Find<QPushButton>("btAdd")->click();
        // The third fee, just added, is deleted. Row 1 is then the fee first added, whose stored 7
        // comes back into the frame.
        Find<QPushButton>("btDelete")->click();  // the last row: the new last row is selected
        QCOMPARE(form->CommissionCount(), 2);
        QCOMPARE(SelectedRow(), 1);
        QCOMPARE(Find<QLineEdit>("edAbsValue")->text(), QStringLiteral("7"));

        Find<QPushButton>("btOk")->click();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // OK keeps the order set with the arrows, not the order of adding.
        QCOMPARE(form->GetCommission(0).Name, std::string("Комиссия 2"));
        QCOMPARE(form->GetCommission(1).Name, std::string("Комиссия 1"));

        Open({FixedFee("only", 1)});
        // Deleting the only fee leaves no row selected and the frame disabled.
        Find<QPushButton>("btDelete")->click();
        QCOMPARE(form->CommissionCount(), 0);
        QCOMPARE(SelectedRow(), -1);
        QVERIFY(!Find<QWidget>("CommFrame")->isEnabled());
    }

    // The dialog makes no list a file could not hold: at most 100 fees, names of at most 255
    // characters.
    void limitsOfTheFeeList() {
        // Starting one below kMaxFees, a single Add reaches the limit, which disables Add until a
        // fee is deleted.
        Open(CommissionList(kMaxFees - 1, FixedFee("F", 1)));
        auto* add = Find<QPushButton>("btAdd");
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(form->CommissionCount(), int(kMaxFees));
        QVERIFY(!add->isEnabled());
        Find<QPushButton>("btDelete")->click();
        QVERIFY(add->isEnabled());

        auto* name = Find<QComboBox>("cbName")->lineEdit();
        name->selectAll();
        // Of 300 typed characters, the edit keeps exactly kMaxFeeNameLength.
        QTest::keyClicks(name, QString(300, QLatin1Char('n')));
        QCOMPARE(name->text().size(), int(kMaxFeeNameLength));
    }

    // Enter on a focused button presses that button, so that the list operations, which keep
    // the focus, repeat from the keyboard; Enter in a field is OK.
    void enterPressesTheFocusedButton() {
        Open({FixedFee("A", 1), FixedFee("B", 2), FixedFee("C", 3), FixedFee("D", 4)});
        // Activates the dialog so that the focus checks below refer to a real focus widget on the
        // offscreen platform.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // A click moves A from row 0 to 1, and the focus stays on the arrow button. Return then
        // presses it again, so A reaches row 2 while the dialog stays open.
        Find<QPushButton>("btDown")->click();
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("btDown"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(form->isVisible());
        QCOMPARE(SelectedRow(), 2);
        QCOMPARE(List()->item(2, 0)->text(), QStringLiteral("A"));

        Find<QPushButton>("btUp")->click();
        // Up by click takes A to row 1, and Enter on the button then takes it to row 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY(form->isVisible());
        QCOMPARE(SelectedRow(), 0);

        // Delete by click leaves three fees, and Return on the focused button deletes another,
        // leaving two.
        Find<QPushButton>("btDelete")->click();
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("btDelete"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(form->isVisible());
        QCOMPARE(form->CommissionCount(), 2);

        QLineEdit* amount = Find<QLineEdit>("edAbsValue");
        amount->setFocus();
        QTRY_VERIFY(amount->hasFocus());
        // Return in a field is the dialog's default action: it accepts and closes the dialog.
        QTest::keyClick(amount, Qt::Key_Return);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(form->CommissionCount(), 2);
    }

    void currencyLabelsAndColumnCaptionComeFromTheStrings() {
        // Called before any Open; the suffix is inserted into the captions built from the default
        // strings.
        form->SetCurrencyLabels(QStringLiteral(" (RUB)"));
        QCOMPARE(Find<QLabel>("lbAbsValue")->text(), QStringLiteral("Величина комиссии (RUB):"));
        QCOMPARE(Find<QLabel>("lbRelMaxValue")->text(),
                 QStringLiteral("Максимальная сумма (RUB):"));
        strings.TrStrCommissionTypes = "Type of commission fee";
        Open({FixedFee("A", 1), PercentFee("B")});
        QCOMPARE(List()->horizontalHeaderItem(0)->text(), QStringLiteral("Type of commission fee"));
        // The size bounds allow a few pixels of difference between style metrics, and the frame
        // must sit inside GroupBox1.
        QVERIFY(form->width() >= 547 && form->width() <= 555);
        QVERIFY(form->height() >= 525);
        QCOMPARE(Find<QWidget>("CommFrame")->parentWidget(), Find<QWidget>("GroupBox1"));

        // A picture of the dialog for a look by eye, when asked for.
        const QByteArray dir = qgetenv("VANTREL_GRAB_DIR");
        // Pictures are taken only when the variable names a folder. The second picture shows the
        // percentage fee, whose frame differs from the fixed one.
        if (!dir.isEmpty()) {
            form->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/CommEditForm.png"));
            ClickRow(1);
            form->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/CommEditForm2.png"));
        }
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every private slot as a test, with
// init and cleanup around each.
QTEST_MAIN(CommEditFormTest)
#include "CommEditFormTest.moc"
