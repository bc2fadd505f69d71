/*
 * Edits the loan's rate changes in a window-modal dialog that works on a copy, edited_, which
 * Start takes from the session. Add, Change and Remove pass that copy and the editor's fields to
 * the session's rate-change rules, which return a new list or throw a RateChangeError. The list is
 * then redrawn, or the part at fault gets the focus while the gate shows the message. Only OK
 * hands the copy to the session, after the main window's inputs are read; Cancel drops it.
 */
#include "window/RateChangesDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "window/AccessibleNames.h"
#include "window/NamedWidget.h"
#include "window/TextConversions.h"

namespace vantrel {
namespace {

bool IsAnnuity(const LoanSession& session) {
    return session.form().repaymentTypeIndex == kAnnuity;
}

// One line of the list: the entry's number (as the messages name it), date, rate and, for an
// annuity, what stays.
QString EntryText(size_t entry, const RateChange& change, const LoanSession& session) {
    // Numbering starts at 1 for the messages, so entry 0 reads "1.  <date>  <rate> %", followed by
    // the aim only for an annuity.
    const RateChangeFormState shown = ShowRateChange(change, session.display);
    std::string text =
        std::to_string(entry + 1) + ".  " + shown.dateText + "  " + shown.rateText + " %";
    if (IsAnnuity(session)) {
        const TrStrings& strings = session.strings();
        text += "  " + (change.aim == RateChangeAim::KeepTerm ? strings.TrStrRateChangeKeepTerm
                                                              : strings.TrStrRateChangeKeepPayment);
    }
    return DisplayText(text);
}

}  // namespace

RateChangesDialog::RateChangesDialog(LoanSession& session, InputGate& gate, QWidget* parent)
    : QDialog(parent), session_(session), gate_(gate) {
    setObjectName(QStringLiteral("dlgRateChanges"));
    setWindowTitle(QStringLiteral("Изменения ставки"));
    // Together with open() in Start, this blocks input to the parent window only and returns at
    // once, so Start does not wait for OK or Cancel.
    setWindowModality(Qt::WindowModal);
    BuildControls();
}

void RateChangesDialog::BuildControls() {
    lbRateChanges_ = Named(new QLabel(QStringLiteral("&Изменения ставки:"), this), "lbRateChanges");
    lwRateChanges_ = Named(new QListWidget(this), "lwRateChanges");
    lwRateChanges_->setMinimumHeight(120);
    // With the buddy set, the label's mnemonic moves the focus to the list.
    lbRateChanges_->setBuddy(lwRateChanges_);

    auto* editor = Named(new QGroupBox(QStringLiteral("Изменение ставки:"), this), "gbRateChange");
    lbRateChangeDate_ = Named(new QLabel(QStringLiteral("&С даты:"), editor), "lbRateChangeDate");
    edRateChangeDate_ = Named(new QLineEdit(editor), "edRateChangeDate");
    lbRateChangeDate_->setBuddy(edRateChangeDate_);
    lbRateChangeRate_ =
        Named(new QLabel(QStringLiteral("Новая &ставка (%):"), editor), "lbRateChangeRate");
    edRateChangeRate_ = Named(new QLineEdit(editor), "edRateChangeRate");
    lbRateChangeRate_->setBuddy(edRateChangeRate_);
    lbRateChangeAim_ = Named(new QLabel(QStringLiteral("Цель:"), editor), "lbRateChangeAim");
    rbRateKeepPayment_ =
        Named(new QRadioButton(QStringLiteral("Сохранить платеж"), editor), "rbRateKeepPayment");
    rbRateKeepTerm_ =
        Named(new QRadioButton(QStringLiteral("Сохранить срок"), editor), "rbRateKeepTerm");
    // The group keeps the two aims exclusive.
    auto* aims = new QButtonGroup(editor);
    aims->addButton(rbRateKeepPayment_);
    aims->addButton(rbRateKeepTerm_);
    lbRateAimNote_ = Named(new QLabel(editor), "lbRateAimNote");
    lbRateAimNote_->setWordWrap(true);
    lbRateAimNote_->setStyleSheet(QStringLiteral("color: #555555"));

    auto* grid = new QGridLayout(editor);
    grid->addWidget(lbRateChangeDate_, 0, 0);
    grid->addWidget(edRateChangeDate_, 0, 1);
    grid->addWidget(lbRateChangeRate_, 1, 0);
    grid->addWidget(edRateChangeRate_, 1, 1);
    grid->addWidget(lbRateChangeAim_, 2, 0);
    grid->addWidget(rbRateKeepPayment_, 2, 1);
    grid->addWidget(rbRateKeepTerm_, 3, 1);
    grid->addWidget(lbRateAimNote_, 4, 0, 1, 2);

    btRateChangeAdd_ = Named(new QPushButton(QStringLiteral("Добавить"), this), "btRateChangeAdd");
    btRateChangeApply_ =
        Named(new QPushButton(QStringLiteral("Изменить"), this), "btRateChangeApply");
    btRateChangeRemove_ =
        Named(new QPushButton(QStringLiteral("Удалить"), this), "btRateChangeRemove");
    // Enter in the editor adds what it holds; a focused button still takes Enter itself.
    btRateChangeAdd_->setDefault(true);
    auto* edits = new QHBoxLayout;
    for (QPushButton* button : {btRateChangeAdd_, btRateChangeApply_, btRateChangeRemove_}) {
        edits->addWidget(button);
    }
    edits->addStretch(1);

    btRateChangesOk_ = Named(new QPushButton(QStringLiteral("OK"), this), "btRateChangesOk");
    btRateChangesCancel_ =
        Named(new QPushButton(QStringLiteral("Отмена"), this), "btRateChangesCancel");
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(btRateChangesOk_);
    closing->addWidget(btRateChangesCancel_);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lbRateChanges_);
    column->addWidget(lwRateChanges_, 1);
    column->addWidget(editor);
    column->addLayout(edits);
    column->addSpacing(6);
    column->addLayout(closing);
    setMinimumWidth(360);

    connect(lwRateChanges_, &QListWidget::currentRowChanged, this,
            &RateChangesDialog::SelectionChanged);
    connect(btRateChangeAdd_, &QPushButton::clicked, this, &RateChangesDialog::AddClicked);
    connect(btRateChangeApply_, &QPushButton::clicked, this, &RateChangesDialog::ApplyClicked);
    connect(btRateChangeRemove_, &QPushButton::clicked, this, &RateChangesDialog::RemoveClicked);
    connect(btRateChangesOk_, &QPushButton::clicked, this, &RateChangesDialog::OkClicked);
    // Cancel leaves the session untouched; edited_ is simply not handed over.
    connect(btRateChangesCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool RateChangesDialog::Start() {
    // A refused main-window field stops Start before anything is shown, and the caller gets false.
    if (!gate_.ReadInputs()) return false;
    edited_ = session_.rateChanges().list();
    const LoanInputs& loan = session_.state().inputs;
    // A new entry starts a year into the loan, a common end of a fixed-rate period, at the
    // loan's rate as typed.
    const Date lastPayment = AddMonths(loan.CreditDate, loan.MaturityOfLoan);
    // The date is capped at the last payment. For a 6-month loan, credit date plus 12 months would
    // pass the end, so the new entry starts at credit date plus 6 months.
    ShowForm(NewRateChangeForm(std::min(AddMonths(loan.CreditDate, 12), lastPayment),
                               session_.form().rateText, session_.display));
    RefreshList();
    // A fresh start has nothing selected, so Change and Remove begin disabled.
    lwRateChanges_->setCurrentRow(-1);
    NameForScreenReaders();
    open();
    edRateChangeDate_->setFocus(Qt::OtherFocusReason);
    edRateChangeDate_->selectAll();
    return true;
}

RateChangeFormState RateChangesDialog::FormState() const {
    return RateChangeFormState{
        ToStdString(edRateChangeDate_->text()), ToStdString(edRateChangeRate_->text()),
        rbRateKeepTerm_->isChecked() ? RateChangeAim::KeepTerm : RateChangeAim::KeepPayment};
}

void RateChangesDialog::ShowForm(const RateChangeFormState& form) {
    edRateChangeDate_->setText(ToQString(form.dateText));
    edRateChangeRate_->setText(ToQString(form.rateText));
    (form.aim == RateChangeAim::KeepTerm ? rbRateKeepTerm_ : rbRateKeepPayment_)->setChecked(true);
}

void RateChangesDialog::RefreshList() {
    // Blocked so that clearing and reselecting does not run SelectionChanged, which would load an
    // entry into the editor over what is typed.
    const QSignalBlocker quiet(lwRateChanges_);
    const int selected = lwRateChanges_->currentRow();
    lwRateChanges_->clear();
    for (size_t entry = 0; entry < edited_.size(); ++entry) {
        new QListWidgetItem(EntryText(entry, edited_[entry], session_), lwRateChanges_);
    }
    // The row chosen before clearing is kept only while it still exists. With row 2 selected and
    // two lines left, nothing is selected.
    lwRateChanges_->setCurrentRow(selected < lwRateChanges_->count() ? selected : -1);
    // Called directly because the blocked list sent no signal.
    UpdateEnabling();
}

void RateChangesDialog::UpdateEnabling() {
    // Only an annuity has a payment to keep; the other types say why there is no choice.
    const bool annuity = IsAnnuity(session_);
    rbRateKeepPayment_->setEnabled(annuity);
    rbRateKeepTerm_->setEnabled(annuity);
    lbRateAimNote_->setText(annuity ? QString()
                                    : DisplayText(session_.strings().TrStrRateChangeNoAimNote));
    lbRateAimNote_->setVisible(!annuity);
    const bool selected = SelectedEntry() >= 0;
    btRateChangeApply_->setEnabled(selected);
    btRateChangeRemove_->setEnabled(selected);
}

int RateChangesDialog::SelectedEntry() const {
    const int row = lwRateChanges_->currentRow();
    // Only a row that also exists in edited_ counts as selected.
    return row >= 0 && static_cast<size_t>(row) < edited_.size() ? row : -1;
}

void RateChangesDialog::SelectionChanged() {
    const int entry = SelectedEntry();
    // With no entry selected, the editor keeps its text.
    if (entry >= 0) {
        ShowForm(ShowRateChange(edited_[static_cast<size_t>(entry)], session_.display));
    }
    UpdateEnabling();
}

void RateChangesDialog::ReportProblem(const RateChangeError& error) {
    switch (error.part()) {
        case RateChangeField::Date:
            edRateChangeDate_->setFocus(Qt::OtherFocusReason);
            edRateChangeDate_->selectAll();
            break;
        case RateChangeField::Rate:
            edRateChangeRate_->setFocus(Qt::OtherFocusReason);
            edRateChangeRate_->selectAll();
            break;
        // An error about the Count part has no field of its own, so the list takes the focus.
        case RateChangeField::Count:
            lwRateChanges_->setFocus(Qt::OtherFocusReason);
            break;
    }
    gate_.ShowError(DisplayText(error.what()));
}

bool RateChangesDialog::Edit(const std::function<RateChangeList()>& edit) {
    try {
        // When edit throws, edited_ is left as it was and the list is not redrawn.
        edited_ = edit();
    } catch (const RateChangeError& error) {
        ReportProblem(error);
        return false;
    }
    RefreshList();
    return true;
}

void RateChangesDialog::SelectEntryOn(Date date) {
    const auto found =
        std::find_if(edited_.begin(), edited_.end(),
                     [date](const RateChange& change) { return change.date == date; });
    // Blocked so that the editor keeps the fields just typed. A date with no entry selects
    // nothing.
    const QSignalBlocker quiet(lwRateChanges_);
    lwRateChanges_->setCurrentRow(
        found == edited_.end() ? -1 : static_cast<int>(found - edited_.begin()));
    UpdateEnabling();
}

void RateChangesDialog::AddClicked() {
    const RateChangeFormState form = FormState();
    if (Edit([&] { return session_.rateChanges().Added(edited_, form); })) {
        // The entry added is the one on its date: the list holds one a day.
        SelectEntryOn(*ReadRateChangeDate(form, session_.display));
    }
}

void RateChangesDialog::ApplyClicked() {
    const int entry = SelectedEntry();
    if (entry < 0) return;
    const RateChangeFormState form = FormState();
    if (Edit([&] {
            return session_.rateChanges().Changed(edited_, static_cast<size_t>(entry), form);
        })) {
        SelectEntryOn(*ReadRateChangeDate(form, session_.display));
    }
}

void RateChangesDialog::RemoveClicked() {
    const int entry = SelectedEntry();
    if (entry < 0) return;
    // Then rows shift up: with three entries, removing row 0 selects the former second one, and
    // removing row 2 leaves the row count at 2, so nothing is selected.
    Edit([&] { return RateChanges::Removed(edited_, static_cast<size_t>(entry)); });
    // The line that took the removed one's place is selected and shown in the editor.
    {
        const QSignalBlocker quiet(lwRateChanges_);
        lwRateChanges_->setCurrentRow(entry < lwRateChanges_->count() ? entry : -1);
    }
    // Called directly because the row was set while signals were blocked. It loads the new row
    // into the editor, or only updates the buttons.
    SelectionChanged();
}

void RateChangesDialog::OkClicked() {
    std::optional<RateChangeError> refused;
    // The refusal is caught inside the callback so the gate's call returns normally and the
    // problem is handled after it.
    const bool read = gate_.ReadInputsThen([&] {
        try {
            session_.SetRateChanges(edited_);
        } catch (const RateChangeError& error) {
            refused = error;
        }
    });
    if (!read) {
        reject();  // a field of the window is refused and has the focus there
        return;
    }
    if (refused) {
        // The entry at fault is shown in the editor.
        if (refused->entry() < edited_.size()) {
            // This change is not blocked, so SelectionChanged puts the faulty entry into the
            // editor before ReportProblem focuses its field. An index past the list leaves the
            // selection unchanged.
            lwRateChanges_->setCurrentRow(static_cast<int>(refused->entry()));
        }
        ReportProblem(*refused);
        return;
    }
    // Reached only once the session has taken the list.
    accept();
}

void RateChangesDialog::NameForScreenReaders() {
    // The names come from the labels' text at each Start, so they follow whatever text the labels
    // hold then.
    lwRateChanges_->setAccessibleName(AccessibleCaption(lbRateChanges_->text()));
    edRateChangeDate_->setAccessibleName(AccessibleCaption(lbRateChangeDate_->text()));
    edRateChangeRate_->setAccessibleName(AccessibleCaption(lbRateChangeRate_->text()));
}

}  // namespace vantrel
