/*
 * TCommFrame builds the controls for one fee's details and routes every change through one round
 * trip. State() copies what the controls show into a CommFrameState. A function from
 * CommissionForm then rewrites that state and returns which controls are enabled, and ShowState
 * writes both back with the controls' signals blocked. ReadFrame hands the same copy, the
 * translated strings and the decimal separator to ReadCommFrame to build a TCommission. The four
 * number edits step their values from their spin buttons or from arrow and page keys through Step.
 * The TrStrings object is held by pointer and read each time it is used, while the decimal
 * separator is converted once, at construction.
 */
#include "window/CommFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <utility>

#include "window/AccessibleNames.h"
#include "window/NamedWidget.h"
#include "window/SpinButton.h"
#include "window/TextConversions.h"

namespace vantrel {

namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    return Named(new QLabel(text, parent), name);
}

QComboBox* List(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = Named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

QLineEdit* NumberEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setFixedWidth(110);
    return edit;
}

// Sets a text only when it differs, so that stepping one edit leaves the cursor of the others.
void SetText(QLineEdit* edit, const std::string& text) {
    const QString value = ToQString(text);
    if (edit->text() != value) edit->setText(value);
}

// Puts the edit and its spin in a margin-free row ending in a stretch. In the grid's stretching
// column, the pair keeps its fixed width on the left instead of being spread out.
QWidget* EditWithUpDown(QWidget* parent, QLineEdit* edit, SpinButton* upDown) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(edit);
    layout->addWidget(upDown);
    layout->addStretch(1);
    return box;
}

// The spin of a number edit: two arrows of 17 by 11 pixels.
SpinButton* SpinBeside(QWidget* parent, const char* name) {
    auto* spin = Named(new SpinButton(parent), name);
    // The height of 22 gives each of the two stacked arrows 11 pixels.
    spin->setFixedSize(17, 22);
    return spin;
}

}  // namespace

// Only a pointer to `strings` is kept, so that TrStrings object must outlive the frame.
TCommFrame::TCommFrame(QWidget* parent, const TrStrings& strings, QString decimalSeparator)
    : QWidget(parent), strings_(&strings), decimalSeparator_(ToStdString(decimalSeparator)) {
    setObjectName(QStringLiteral("CommFrame"));
    BuildControls();
    BuildLayout();

    // Each of these four changes re-runs the rules. ShowState blocks exactly these four controls,
    // along with the name box, so the rules writing the state back cannot trigger themselves.
    // Checking rbRelValue_ unchecks rbAbsValue_ and emits its toggled signal, so one radio
    // connection covers both buttons.
    connect(cbPaymentPeriod_, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
    connect(cbPaymentBind_, &QComboBox::currentIndexChanged, this, [this] { ApplyRules(); });
    connect(rbAbsValue_, &QRadioButton::toggled, this, [this] { ApplyRules(); });
    connect(ckAddToCreditSize_, &QCheckBox::toggled, this, [this] { ApplyRules(); });
    // Forwarded unchanged, so the signal fires for typing and for picking a built-in name, but not
    // while ShowState fills the box.
    connect(cbName_, &QComboBox::editTextChanged, this, &TCommFrame::nameEdited);
    // Each lambda captures its own field by value, so each spin steps only the number beside it.
    const std::pair<SpinButton*, CommField> upDowns[] = {{udAbsValue_, CommField::AbsValue},
                                                         {udRelValue_, CommField::RelValue},
                                                         {udRelMinValue_, CommField::RelMinValue},
                                                         {udRelMaxValue_, CommField::RelMaxValue}};
    for (const auto& [upDown, field] : upDowns) {
        connect(upDown, &SpinButton::stepped, this, [this, field](bool up) { Step(field, up); });
    }
    // The filter sees key presses before the edit does, which is what lets eventFilter take arrow
    // and page keys from it.
    for (QLineEdit* edit : {edAbsValue_, edRelValue_, edRelMinValue_, edRelMaxValue_}) {
        edit->installEventFilter(this);
    }
}

void TCommFrame::BuildControls() {
    lbName_ = Label(this, "lbName", QStringLiteral("Вид комиссии:"));
    cbName_ = Named(new QComboBox(this), "cbName");
    cbName_->setEditable(true);
    cbName_->setInsertPolicy(QComboBox::NoInsert);  // a typed name is not offered to others
    cbName_->lineEdit()->setMaxLength(static_cast<int>(kMaxFeeNameLength));
    // Item 0 is the first built-in name, which ResetFrame gives to a new fee.
    for (const std::string& name : BuiltInCommissionNames()) cbName_->addItem(ToQString(name));
    lbName_->setBuddy(cbName_);

    lbPaymentPeriod_ =
        Label(this, "lbPaymentPeriod", QStringLiteral("Периодичность уплаты комиссии:"));
    // State() records the selected index, not the text, so the order of items in these lists is
    // the value the CommissionForm functions receive.
    cbPaymentPeriod_ = List(this, "cbPaymentPeriod",
                            {QStringLiteral("единовременно"), QStringLiteral("ежемесячно"),
                             QStringLiteral("ежеквартально"), QStringLiteral("каждые полгода"),
                             QStringLiteral("ежегодно")});
    lbPaymentBind_ = Label(this, "lbPaymentBind", QStringLiteral("Срок уплаты комиссии:"));
    cbPaymentBind_ =
        List(this, "cbPaymentBind",
             {QStringLiteral("до начала периода"), QStringLiteral("до окончания периода")});
    ckShortLastPeriod_ = Named(
        new QCheckBox(
            QStringLiteral("Учитывать фактическое количество месяцев в последнем периоде"), this),
        "ckShortLastPeriod");
    ckAddToCreditSize_ =
        Named(new QCheckBox(QStringLiteral("Включить первый платеж в сумму кредита"), this),
              "ckAddToCreditSize");

    rbAbsValue_ = Named(new QRadioButton(QStringLiteral("Фиксированная величина комиссии:"), this),
                        "rbAbsValue");
    lbAbsValue_ = Label(this, "lbAbsValue", QStringLiteral("Величина комиссии:"));
    edAbsValue_ = NumberEdit(this, "edAbsValue");
    udAbsValue_ = SpinBeside(this, "udAbsValue");

    rbRelValue_ = Named(new QRadioButton(QStringLiteral("Относительная величина комиссии:"), this),
                        "rbRelValue");
    lbRelBaseValue_ = Label(this, "lbRelBaseValue", QStringLiteral("Базовая величина:"));
    cbRelBaseValue_ =
        List(this, "cbRelBaseValue",
             {QStringLiteral("сумма кредита"), QStringLiteral("остаток основного долга"),
              QStringLiteral("сумма текущего платежа по кредиту"),
              QStringLiteral("базовая величина кредита")});
    lbRelValue_ = Label(this, "lbRelValue", QStringLiteral("Величина комиссии (%):"));
    edRelValue_ = NumberEdit(this, "edRelValue");
    udRelValue_ = SpinBeside(this, "udRelValue");
    lbRelMinValue_ = Label(this, "lbRelMinValue", QStringLiteral("Минимальная сумма:"));
    edRelMinValue_ = NumberEdit(this, "edRelMinValue");
    udRelMinValue_ = SpinBeside(this, "udRelMinValue");
    lbRelMaxValue_ = Label(this, "lbRelMaxValue", QStringLiteral("Максимальная сумма:"));
    edRelMaxValue_ = NumberEdit(this, "edRelMaxValue");
    udRelMaxValue_ = SpinBeside(this, "udRelMaxValue");

    lbPaymentPeriod_->setBuddy(cbPaymentPeriod_);
    lbPaymentBind_->setBuddy(cbPaymentBind_);
    lbAbsValue_->setBuddy(edAbsValue_);
    lbRelBaseValue_->setBuddy(cbRelBaseValue_);
    lbRelValue_->setBuddy(edRelValue_);
    lbRelMinValue_->setBuddy(edRelMinValue_);
    lbRelMaxValue_->setBuddy(edRelMaxValue_);
}

void TCommFrame::BuildLayout() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    // Only the control column stretches, so the lists and edits take the extra width while the
    // captions stay at their natural size.
    grid->setColumnStretch(1, 1);
    // The value controls sit indented under their radio button.
    constexpr int kIndent = 20;
    for (QLabel* label :
         {lbAbsValue_, lbRelBaseValue_, lbRelValue_, lbRelMinValue_, lbRelMaxValue_}) {
        label->setContentsMargins(kIndent, 0, 0, 0);
    }

    int row = 0;
    grid->addWidget(lbName_, row++, 0, 1, 2);
    grid->addWidget(cbName_, row++, 0, 1, 2);
    grid->addWidget(lbPaymentPeriod_, row, 0);
    grid->addWidget(cbPaymentPeriod_, row++, 1);
    grid->addWidget(lbPaymentBind_, row, 0);
    grid->addWidget(cbPaymentBind_, row++, 1);
    grid->addWidget(ckShortLastPeriod_, row++, 0, 1, 2);
    grid->addWidget(ckAddToCreditSize_, row++, 0, 1, 2);
    grid->addWidget(rbAbsValue_, row++, 0, 1, 2);
    grid->addWidget(lbAbsValue_, row, 0);
    grid->addWidget(EditWithUpDown(this, edAbsValue_, udAbsValue_), row++, 1);
    grid->addWidget(rbRelValue_, row++, 0, 1, 2);
    grid->addWidget(lbRelBaseValue_, row, 0);
    grid->addWidget(cbRelBaseValue_, row++, 1);
    grid->addWidget(lbRelValue_, row, 0);
    grid->addWidget(EditWithUpDown(this, edRelValue_, udRelValue_), row++, 1);
    grid->addWidget(lbRelMinValue_, row, 0);
    grid->addWidget(EditWithUpDown(this, edRelMinValue_, udRelMinValue_), row++, 1);
    grid->addWidget(lbRelMaxValue_, row, 0);
    grid->addWidget(EditWithUpDown(this, edRelMaxValue_, udRelMaxValue_), row++, 1);
    // An empty stretching row after the last control keeps the controls packed at the top when the
    // frame is taller than they need.
    grid->setRowStretch(row, 1);
}

// Nothing is parsed here: numbers stay as the typed text, and the lists give their indices.
CommFrameState TCommFrame::State() const {
    CommFrameState state;
    state.nameText = ToStdString(cbName_->currentText());
    state.paymentPeriodIndex = cbPaymentPeriod_->currentIndex();
    state.paymentBindIndex = cbPaymentBind_->currentIndex();
    state.shortLastPeriod = ckShortLastPeriod_->isChecked();
    state.addToCreditSize = ckAddToCreditSize_->isChecked();
    state.absValueChecked = rbAbsValue_->isChecked();
    state.relValueChecked = rbRelValue_->isChecked();
    state.absValueText = ToStdString(edAbsValue_->text());
    state.relBaseValueIndex = cbRelBaseValue_->currentIndex();
    state.relValueText = ToStdString(edRelValue_->text());
    state.relMinValueText = ToStdString(edRelMinValue_->text());
    state.relMaxValueText = ToStdString(edRelMaxValue_->text());
    return state;
}

void TCommFrame::ShowState(const CommFrameState& state, const CommFrameEnabling& enabling) {
    // The controls are filled by the program, not the user: no name edit is reported, and a fee
    // being shown gets the rules once it is complete.
    const QSignalBlocker name(cbName_), period(cbPaymentPeriod_), bind(cbPaymentBind_),
        absolute(rbAbsValue_), addToCredit(ckAddToCreditSize_);
    // Writing back an unchanged name would reset the line edit's cursor while the user types and
    // another control re-runs the rules.
    if (cbName_->currentText() != ToQString(state.nameText))
        cbName_->setEditText(ToQString(state.nameText));
    cbPaymentPeriod_->setCurrentIndex(state.paymentPeriodIndex);
    cbPaymentBind_->setCurrentIndex(state.paymentBindIndex);
    ckShortLastPeriod_->setChecked(state.shortLastPeriod);
    ckAddToCreditSize_->setChecked(state.addToCreditSize);
    // One radio button checked unchecks the other; a state with neither clears both.
    rbAbsValue_->setAutoExclusive(false);
    rbRelValue_->setAutoExclusive(false);
    // Exclusivity is off for these two calls because Qt ignores unchecking the checked button of
    // an auto-exclusive pair. Without this, a state with neither checked could not be shown.
    rbAbsValue_->setChecked(state.absValueChecked);
    rbRelValue_->setChecked(state.relValueChecked);
    rbAbsValue_->setAutoExclusive(true);
    rbRelValue_->setAutoExclusive(true);
    SetText(edAbsValue_, state.absValueText);
    cbRelBaseValue_->setCurrentIndex(state.relBaseValueIndex);
    SetText(edRelValue_, state.relValueText);
    SetText(edRelMinValue_, state.relMinValueText);
    SetText(edRelMaxValue_, state.relMaxValueText);

    // Enabling is applied after the values. The base-value list has its own flag, separate from
    // the other relative-value controls.
    ckShortLastPeriod_->setEnabled(enabling.shortLastPeriod);
    ckAddToCreditSize_->setEnabled(enabling.addToCreditSize);
    for (QWidget* widget : std::initializer_list<QWidget*>{lbAbsValue_, edAbsValue_, udAbsValue_})
        widget->setEnabled(enabling.absValue);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             lbRelBaseValue_, lbRelValue_, edRelValue_, udRelValue_, lbRelMinValue_, edRelMinValue_,
             udRelMinValue_, lbRelMaxValue_, edRelMaxValue_, udRelMaxValue_})
        widget->setEnabled(enabling.relValue);
    cbRelBaseValue_->setEnabled(enabling.relBaseValue);
}

// The rules work on what the controls show right now, so a change is judged together with every
// other current entry.
void TCommFrame::ApplyRules() {
    CommFrameState state = State();
    const CommFrameEnabling enabling = ApplyCommFrameRules(state);
    ShowState(state, enabling);
}

// Nothing is read from the controls. The new state comes from the reset rule alone, using the
// first built-in name.
void TCommFrame::ResetFrame() {
    CommFrameState state = ResetCommFrame(ToStdString(cbName_->itemText(0)));
    const CommFrameEnabling enabling = ApplyCommFrameRules(state);
    ShowState(state, enabling);
}

// The state starts from what the controls show, so anything ShowCommissionInFrame does not set
// keeps its current value.
void TCommFrame::ShowInFrame(const TCommission& fee) {
    CommFrameState state = State();
    const CommFrameEnabling enabling = ShowCommissionInFrame(state, fee, decimalSeparator_);
    ShowState(state, enabling);
}

std::optional<CommFrameError> TCommFrame::ReadFrame(TCommission& fee) {
    auto error = ReadCommFrame(State(), *strings_, decimalSeparator_, fee);
    // The focus moves only when the error names a field. An error without one leaves the focus
    // where it is.
    if (error && error->focus) FocusField(*error->focus);
    return error;
}

void TCommFrame::EnableFrame(bool enable) {
    // Disabling the frame disables every child; enabling it lets the rules decide per control.
    setEnabled(enable);
    if (enable) ApplyRules();
}

// NameControls names the spin arrows after these labels' current texts, so calling it after this
// keeps the arrow names in step with the captions.
void TCommFrame::SetMoneyLabels(const QString& absValue, const QString& relMinValue,
                                const QString& relMaxValue) {
    lbAbsValue_->setText(absValue);
    lbRelMinValue_->setText(relMinValue);
    lbRelMaxValue_->setText(relMaxValue);
}

// The captions are named first. Then each spin is named from its label's text as it stands and the
// increase and decrease texts read now, so calling this again after a language switch or new money
// labels renames them.
void TCommFrame::NameControls() {
    NameControlsAfterCaptions(this);
    const QString increase = DisplayText(strings_->TrStrSpinIncrease);
    const QString decrease = DisplayText(strings_->TrStrSpinDecrease);
    for (const auto& [spin, label] :
         {std::pair{udAbsValue_, lbAbsValue_}, std::pair{udRelValue_, lbRelValue_},
          std::pair{udRelMinValue_, lbRelMinValue_}, std::pair{udRelMaxValue_, lbRelMaxValue_}}) {
        NameSpinArrows(spin, label->text(), increase, decrease);
    }
}

// The lists only take the focus. The edits also have their whole text selected, so the next
// keystroke replaces the invalid entry.
void TCommFrame::FocusField(CommField field) {
    QLineEdit* edit = nullptr;
    switch (field) {
        case CommField::Name:
            cbName_->setFocus();
            return;
        case CommField::PaymentPeriod:
            cbPaymentPeriod_->setFocus();
            return;
        case CommField::PaymentBind:
            cbPaymentBind_->setFocus();
            return;
        case CommField::RelBaseValue:
            cbRelBaseValue_->setFocus();
            return;
        case CommField::AbsValue:
            edit = edAbsValue_;
            break;
        case CommField::RelValue:
            edit = edRelValue_;
            break;
        case CommField::RelMinValue:
            edit = edRelMinValue_;
            break;
        case CommField::RelMaxValue:
            edit = edRelMaxValue_;
            break;
    }
    edit->selectAll();
    edit->setFocus();
}

// Only the four number texts are written back, and not through ShowState. A step therefore runs no
// rules and changes no enabling. SetText leaves the unchanged edits, and their cursors, as they
// are.
void TCommFrame::Step(CommField field, bool up) {
    CommFrameState state = State();
    StepCommField(state, field, up, decimalSeparator_);
    SetText(edAbsValue_, state.absValueText);
    SetText(edRelValue_, state.relValueText);
    SetText(edRelMinValue_, state.relMinValueText);
    SetText(edRelMaxValue_, state.relMaxValueText);
}

// Page keys step exactly as arrow keys do: Up and PageUp both call Step with up true. The key is
// consumed, so the edit neither moves its cursor nor passes the key on.
bool TCommFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
        const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
        if (up || down) {
            if (watched == edAbsValue_) {
                Step(CommField::AbsValue, up);
            } else if (watched == edRelValue_) {
                Step(CommField::RelValue, up);
            } else if (watched == edRelMinValue_) {
                Step(CommField::RelMinValue, up);
            } else if (watched == edRelMaxValue_) {
                Step(CommField::RelMaxValue, up);
            } else {
                // A watched object that is not one of the four edits gets the default handling,
                // even for these keys.
                return QWidget::eventFilter(watched, event);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vantrel
