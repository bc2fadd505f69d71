/*
 * Builds and runs the early repayment tab: a date-ordered list of extra repayments, an editor for
 * one entry, and a report view with the comparison. The constructor builds the controls, attaches
 * the output menu to the view, puts a new entry's defaults in the editor and fills the list. Each
 * change to the list goes through Commit, which edits a copy of the session's list inside the
 * gate's ReadInputsThen and stores it only if no ExtraRepaymentError was thrown. A refused entry
 * is then reported with its part focused. shownEntries_ maps each list row to an index in the
 * session's list, and SelectedEntry and SelectEntry translate between rows and entries.
 */
#include "window/EarlyRepaymentTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <string>

#include "documents/EarlyRepaymentDocument.h"
#include "window/AccessibleNames.h"
#include "window/DateField.h"
#include "window/NamedWidget.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/ReportViews.h"
#include "window/TextConversions.h"
#include "window/WindowDates.h"

namespace vantrel {
namespace {

constexpr int kEditorWidth = 262;

// The date field shows dates in the user's short date format from `display` and gets the object
// name given.
DateField* MakeDateEdit(QWidget* parent, const char* name, const DocumentFormatSettings& display) {
    return Named(new DateField(display, parent), name);
}

// One line of the list: the entry's number (as messages and notes name it), date, amount, how
// often, what for.
QString EntryText(size_t entry, const ExtraRepayment& extra, const LoanSession& session) {
    const DocumentFormatSettings& display = session.display;
    const TrStrings& strings = session.strings();
    const std::string date = FormatDate(extra.from, display.shortDateFormat, display.dateSeparator);
    const std::string amount = FormatMoney(extra.amount, display);
    // With no repayment type chosen (a negative index), the aim is worded as for type 0.
    const auto mode = static_cast<uint8_t>(
        session.form().repaymentTypeIndex < 0 ? 0 : session.form().repaymentTypeIndex);
    // The number shown is entry + 1, so entry 0 appears as "1."; leading spaces of the formatted
    // amount are cut off.
    return DisplayText(std::to_string(entry + 1) + ".  " + date + "  " +
                       amount.substr(amount.find_first_not_of(' ')) + "  " +
                       ExtraRepaymentRepeatText(extra, strings, display) + ", " +
                       ExtraRepaymentAimText(extra, mode, strings));
}

}  // namespace

EarlyRepaymentTab::EarlyRepaymentTab(LoanSession& session, ReportOutput& output, InputGate& gate,
                                     QWidget* menuOwner)
    : session_(session), gate_(gate) {
    setObjectName(QStringLiteral("tsEarlyRepayment"));
    // BuildControls must come before BuildMenu, which hangs its menu on the view that
    // BuildControls creates.
    BuildControls();
    BuildMenu(output, menuOwner);
    // The editor starts with a new entry's defaults from the loan's open date; the list is then
    // filled with no row selected.
    ShowForm(NewExtraRepaymentForm(session_.form().openDate));
    RefreshList();
}

void EarlyRepaymentTab::BuildControls() {
    lbExtras_ = Named(new QLabel(QStringLiteral("Досрочные погашения:"), this), "lbExtras");
    lwExtras_ = Named(new QListWidget(this), "lwExtras");
    lwExtras_->setFixedHeight(110);
    lbExtras_->setBuddy(lwExtras_);

    auto* gbExtra = Named(new QGroupBox(QStringLiteral("Досрочное погашение:"), this), "gbExtra");
    gbExtra_ = gbExtra;
    // Keys its controls leave alone reach the box; Enter among them is the tab's.
    gbExtra->installEventFilter(this);
    rbExtraOneOff_ = Named(new QRadioButton(QStringLiteral("Разовое"), gbExtra), "rbExtraOneOff");
    rbExtraRecurring_ =
        Named(new QRadioButton(QStringLiteral("Регулярное"), gbExtra), "rbExtraRecurring");
    // All four radio buttons share the box as parent and would otherwise exclude one another; each
    // group makes its own pair a separate choice.
    auto* kinds = new QButtonGroup(gbExtra);
    kinds->addButton(rbExtraOneOff_);
    kinds->addButton(rbExtraRecurring_);
    edExtraFrom_ = MakeDateEdit(gbExtra, "edExtraFrom", session_.display);
    ckExtraUntil_ = Named(new QCheckBox(QStringLiteral("По:"), gbExtra), "ckExtraUntil");
    edExtraUntil_ = MakeDateEdit(gbExtra, "edExtraUntil", session_.display);
    cbExtraEvery_ = Named(new QComboBox(gbExtra), "cbExtraEvery");
    // One item per period, in table order, so the combo's index is the form's everyMonthsIndex.
    for (const int months : kExtraRepaymentPeriods) {
        cbExtraEvery_->addItem(QString::number(months) + QStringLiteral(" мес."));
    }
    edExtraAmount_ = Named(new QLineEdit(gbExtra), "edExtraAmount");
    rbExtraShorterTerm_ =
        Named(new QRadioButton(QStringLiteral("Сокращение срока"), gbExtra), "rbExtraShorterTerm");
    rbExtraLowerPayment_ = Named(new QRadioButton(QStringLiteral("Уменьшение платежа"), gbExtra),
                                 "rbExtraLowerPayment");
    auto* aims = new QButtonGroup(gbExtra);
    aims->addButton(rbExtraShorterTerm_);
    aims->addButton(rbExtraLowerPayment_);
    lbExtraAimHint_ = Named(new QLabel(gbExtra), "lbExtraAimHint");
    lbExtraAimHint_->setWordWrap(true);
    lbExtraAimHint_->setStyleSheet(QStringLiteral("color: #555555"));

    auto* grid = new QGridLayout(gbExtra);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(rbExtraOneOff_, 0, 0);
    grid->addWidget(rbExtraRecurring_, 0, 1);
    // Each caption names the field beside it.
    const auto addCaption = [&](const char* name, const QString& text, QWidget* field, int row) {
        auto* label = Named(new QLabel(text, gbExtra), name);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addCaption("lbExtraFrom", QStringLiteral("Дата / с:"), edExtraFrom_, 1);
    // The check box sits in the caption column and is no buddy of the date field; NameControls
    // gives the end date its own accessible name.
    grid->addWidget(ckExtraUntil_, 2, 0);
    grid->addWidget(edExtraUntil_, 2, 1);
    addCaption("lbExtraEvery", QStringLiteral("Каждые:"), cbExtraEvery_, 3);
    addCaption("lbExtraAmount", QStringLiteral("Сумма:"), edExtraAmount_, 4);
    // The choices of the aim say what they are: their caption names no field.
    grid->addWidget(Named(new QLabel(QStringLiteral("Цель:"), gbExtra), "lbExtraAim"), 5, 0);
    grid->addWidget(rbExtraShorterTerm_, 5, 1);
    grid->addWidget(rbExtraLowerPayment_, 6, 1);
    grid->addWidget(lbExtraAimHint_, 7, 0, 1, 2);

    btExtraAdd_ = Named(new QPushButton(QStringLiteral("Добавить"), this), "btExtraAdd");
    btExtraApply_ = Named(new QPushButton(QStringLiteral("Изменить"), this), "btExtraApply");
    btExtraRemove_ = Named(new QPushButton(QStringLiteral("Удалить"), this), "btExtraRemove");
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* button : {btExtraAdd_, btExtraApply_, btExtraRemove_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }

    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(lbExtras_);
    left->addWidget(lwExtras_);
    left->addWidget(gbExtra);
    left->addLayout(buttons);
    left->addStretch(1);
    auto* leftPanel = new QWidget(this);
    leftPanel->setFixedWidth(kEditorWidth);
    leftPanel->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);

    // Not seen at first: the view starts when it is first shown or the window starts it.
    wbEarlyRepayment_ =
        MakeReportView("wbEarlyRepayment", this, true, ReportView::StartMode::Later);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 0, 0);
    row->setSpacing(6);
    row->addWidget(leftPanel);
    row->addWidget(wbEarlyRepayment_, 1);

    // Choosing a row loads that entry into the editor.
    connect(lwExtras_, &QListWidget::currentRowChanged, this, &EarlyRepaymentTab::SelectionChanged);
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(rbExtraOneOff_),
                                    static_cast<QAbstractButton*>(rbExtraRecurring_),
                                    static_cast<QAbstractButton*>(ckExtraUntil_)}) {
        // Both radio buttons are connected because toggled fires on each of them when the choice
        // changes.
        connect(button, &QAbstractButton::toggled, this, &EarlyRepaymentTab::UpdateEnabling);
    }
    connect(btExtraAdd_, &QPushButton::clicked, this, &EarlyRepaymentTab::AddClicked);
    connect(btExtraApply_, &QPushButton::clicked, this, &EarlyRepaymentTab::ApplyClicked);
    connect(btExtraRemove_, &QPushButton::clicked, this, &EarlyRepaymentTab::RemoveClicked);
}

void EarlyRepaymentTab::NameControls() {
    NameControlsAfterCaptions(this);
    const QString until = DisplayText(session_.strings().TrStrExtraEndDateName);
    if (edExtraUntil_->accessibleName() != until) edExtraUntil_->setAccessibleName(until);
}

void EarlyRepaymentTab::BuildMenu(ReportOutput& output, QWidget* menuOwner) {
    auto* menu = new QMenu(menuOwner);
    menu->setObjectName(QStringLiteral("pmEarlyRepayment"));
    AddReportOutputItems(menu, "pmiEarlyRepayment", Report::EarlyRepayment, output);
    wbEarlyRepayment_->SetPopupMenu(menu);
}

ExtraRepaymentFormState EarlyRepaymentTab::FormState() const {
    ExtraRepaymentFormState form;
    form.recurring = rbExtraRecurring_->isChecked();
    // ReadDate takes any half-typed text first without emitting dateChanged, so the form gets what
    // the user sees.
    form.from = FromQDate(edExtraFrom_->ReadDate());
    form.untilSet = ckExtraUntil_->isChecked();
    form.until = FromQDate(edExtraUntil_->ReadDate());
    form.everyMonthsIndex = cbExtraEvery_->currentIndex();
    form.amountText = ToStdString(edExtraAmount_->text());
    form.lowerPayment = rbExtraLowerPayment_->isChecked();
    return form;
}

void EarlyRepaymentTab::ShowForm(const ExtraRepaymentFormState& form) {
    (form.recurring ? rbExtraRecurring_ : rbExtraOneOff_)->setChecked(true);
    edExtraFrom_->setDate(ToQDate(form.from));
    ckExtraUntil_->setChecked(form.untilSet);
    edExtraUntil_->setDate(ToQDate(form.until));
    cbExtraEvery_->setCurrentIndex(form.everyMonthsIndex);
    edExtraAmount_->setText(ToQString(form.amountText));
    (form.lowerPayment ? rbExtraLowerPayment_ : rbExtraShorterTerm_)->setChecked(true);
    // setChecked emits toggled only when the state actually changes, so the enabling is brought up
    // to date here in any case.
    UpdateEnabling();
}

void EarlyRepaymentTab::UpdateEnabling() {
    const bool recurring = rbExtraRecurring_->isChecked();
    ckExtraUntil_->setEnabled(recurring);
    edExtraUntil_->setEnabled(recurring && ckExtraUntil_->isChecked());
    cbExtraEvery_->setEnabled(recurring);
    // A lump-sum or interest-only loan has no regular payment to keep or to lower.
    const int type = session_.form().repaymentTypeIndex;
    // With no repayment type chosen, the aim counts as applying.
    const bool aimApplies = type < 0 || ExtraRepaymentAimApplies(static_cast<uint8_t>(type));
    rbExtraShorterTerm_->setEnabled(aimApplies);
    rbExtraLowerPayment_->setEnabled(aimApplies);
    lbExtraAimHint_->setText(aimApplies ? QString()
                                        : DisplayText(session_.strings().TrStrEarlyNoAimNote));
    lbExtraAimHint_->setVisible(!aimApplies);
    // Apply and Remove act on the selected entry and are enabled only while there is one.
    const bool selected = SelectedEntry() >= 0;
    btExtraApply_->setEnabled(selected);
    btExtraRemove_->setEnabled(selected);
}

bool EarlyRepaymentTab::eventFilter(QObject* watched, QEvent* event) {
    // Enter arrives first as a ShortcutOverride and then, if that was accepted, as a KeyPress;
    // both are handled here.
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != gbExtra_ || !key) return QWidget::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const bool enter = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
    // Only a bare Enter qualifies, the keypad one included; Enter with Shift, Ctrl or Alt goes on
    // as usual.
    if (!enter || (press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QWidget::eventFilter(watched, event);
    }
    // Accepting the override keeps the window's Enter (recalculate) from taking the key, so that
    // it comes back as a press. Enter adds rather than changes the selected entry: an entry
    // added by mistake stays in sight and goes with one click, a changed one would be lost.
    event->accept();
    // The override is only accepted, and the entry is added on the press, so one Enter adds one
    // entry.
    if (event->type() == QEvent::KeyPress) AddClicked();
    return true;
}

int EarlyRepaymentTab::SelectedEntry() const {
    const int row = lwExtras_->currentRow();
    // A row outside the map gives -1, and so does an entry index that is no longer in the
    // session's list.
    if (row < 0 || static_cast<size_t>(row) >= shownEntries_.size()) return -1;
    const size_t entry = shownEntries_[static_cast<size_t>(row)];
    return entry < session_.extras().size() ? static_cast<int>(entry) : -1;
}

void EarlyRepaymentTab::SelectEntry(size_t entry) {
    // An entry not shown in the list leaves the selection unchanged.
    const auto shown = std::find(shownEntries_.begin(), shownEntries_.end(), entry);
    if (shown != shownEntries_.end()) {
        lwExtras_->setCurrentRow(static_cast<int>(shown - shownEntries_.begin()));
    }
}

void EarlyRepaymentTab::SelectionChanged() {
    const int entry = SelectedEntry();
    if (entry >= 0) {
        // The amount is shown with the user's decimal separator, so the form reads back in the
        // same format.
        ShowForm(ShowExtraRepayment(session_.extras()[static_cast<size_t>(entry)],
                                    session_.display.decimalSeparator));
    }
    UpdateEnabling();
}

void EarlyRepaymentTab::RefreshList() {
    // Signals are blocked so that clearing and refilling the list does not fire SelectionChanged
    // and overwrite the editor.
    const QSignalBlocker quiet(lwExtras_);
    // The selection is taken as an entry index before clear() drops it, and is restored by entry,
    // not by row, because date order may move it. Example: entries 0 (15 March) and 1 (1 February)
    // show as rows [1, 0], so row 0 means entry 1.
    const int selected = SelectedEntry();
    lwExtras_->clear();
    const ExtraRepaymentList& extras = session_.extras();
    shownEntries_ = ExtraRepaymentsByDate(extras);
    for (const size_t entry : shownEntries_) {
        const QString text = EntryText(entry, extras[entry], session_);
        auto* item = new QListWidgetItem(text, lwExtras_);
        // The list is narrow; a long line is whole in its tooltip.
        item->setToolTip(text);
    }
    // SelectEntry runs while signals are still blocked, so the editor keeps its contents.
    if (selected >= 0 && static_cast<size_t>(selected) < extras.size()) {
        SelectEntry(static_cast<size_t>(selected));
    }
    UpdateEnabling();
}

void EarlyRepaymentTab::Refresh() {
    RefreshList();
    // A new entry starts on the loan's first payment date rather than before the loan; what
    // the user typed is read before any refresh, so a refused date is still reported.
    if (SelectedEntry() < 0 && edExtraFrom_->ReadDate() < ToQDate(session_.form().openDate)) {
        const QDate firstPayment = ToQDate(AddMonths(session_.form().openDate, 1));
        edExtraFrom_->setDate(firstPayment);
        edExtraUntil_->setDate(firstPayment);
    }
    // With no page from the session, the view keeps what it already shows.
    if (const std::optional<std::string> page = session_.EarlyRepaymentPage()) {
        wbEarlyRepayment_->ShowPage(ToQString(*page));
    }
}

void EarlyRepaymentTab::ReportProblem(const ExtraRepaymentError& error) {
    const auto entry = static_cast<int>(error.entry());
    // An entry being added carries the index list.size(), which is not in the stored list; in that
    // case the selection stays and the editor keeps what was typed.
    if (static_cast<size_t>(entry) < session_.extras().size() && entry != SelectedEntry()) {
        SelectEntry(error.entry());  // shows the entry at fault in the editor
    }
    switch (error.part()) {
        case ExtraRepaymentField::Amount:
            edExtraAmount_->setFocus();
            edExtraAmount_->selectAll();
            break;
        case ExtraRepaymentField::From:
            edExtraFrom_->setFocus();
            break;
        case ExtraRepaymentField::Until:
            edExtraUntil_->setFocus();
            break;
        case ExtraRepaymentField::EveryMonths:
            cbExtraEvery_->setFocus();
            break;
        // A problem with the number of entries focuses the list itself.
        case ExtraRepaymentField::Count:
            lwExtras_->setFocus();
            break;
    }
    // The box comes last, after the focus has been placed on the part at fault.
    gate_.ShowError(DisplayText(error.what()));
}

bool EarlyRepaymentTab::Commit(const std::function<void(ExtraRepaymentList&)>& edit) {
    // The entry's own refusal is shown by the tab, after the window shows the loan as read.
    std::optional<ExtraRepaymentError> refused;
    // The gate runs the lambda only after it has read the loan's inputs; false means that reading
    // failed and the list was not touched.
    const bool read = gate_.ReadInputsThen([&] {
        // The edit works on a copy, so a throw leaves the session's list as it was.
        ExtraRepaymentList list = session_.extras();
        try {
            edit(list);
            session_.extraRepayments().Set(std::move(list));
        } catch (const ExtraRepaymentError& error) {
            // Only the entry's own error is caught; it is copied out so it can be reported once
            // the gate has returned.
            refused = error;
        }
    });
    if (!read) return false;
    if (refused) {
        ReportProblem(*refused);
        return false;
    }
    Refresh();
    return true;
}

void EarlyRepaymentTab::AddClicked() {
    const bool added = Commit([this](ExtraRepaymentList& list) {
        list.push_back(ReadExtraRepaymentForm(FormState(), list.size(), session_.strings(),
                                              session_.display.decimalSeparator));
    });
    // The new entry is the last one in the session's list, wherever date order puts its row.
    if (added) SelectEntry(session_.extras().size() - 1);
}

void EarlyRepaymentTab::ApplyClicked() {
    const int selected = SelectedEntry();
    if (selected < 0) return;
    // The selection survives, because the Refresh inside Commit restores it by entry index.
    Commit([this, selected](ExtraRepaymentList& list) {
        const auto entry = static_cast<size_t>(selected);
        list[entry] = ReadExtraRepaymentForm(FormState(), entry, session_.strings(),
                                             session_.display.decimalSeparator);
    });
}

void EarlyRepaymentTab::RemoveClicked() {
    const int entry = SelectedEntry();
    if (entry < 0) return;
    // The row is kept before removal; after Refresh that row holds the next entry in date order.
    const int row = lwExtras_->currentRow();
    if (!gate_.ReadInputsThen(
            [this, entry] { session_.extraRepayments().Remove(static_cast<size_t>(entry)); })) {
        return;
    }
    Refresh();
    // The line that took the removed one's place is selected, as the list shows it.
    {
        const QSignalBlocker quiet(lwExtras_);
        // If the last row was removed, the row equals count() and nothing is selected.
        lwExtras_->setCurrentRow(row < lwExtras_->count() ? row : -1);
    }
    // Called directly because currentRowChanged is blocked above and would not fire anyway when
    // the row number stays the same.
    SelectionChanged();
}

}  // namespace vantrel
