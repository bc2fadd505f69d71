#include "window/InputsPanel.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

#include "localization/Currencies.h"
#include "window/AccessibleNames.h"
#include "window/DateField.h"
#include "window/Mnemonics.h"
#include "window/NamedWidget.h"
#include "window/SpinButton.h"
#include "window/TextConversions.h"
#include "window/WindowDates.h"

namespace vantrel {
namespace {

// The rows' sizes in pixels; the captions are cut rather than pushing the fields aside.
constexpr int kRowHeight = 22;
constexpr int kRowGap = 7;
constexpr int kCaptionWidth = 164;
constexpr int kNumberWidth = 100;
constexpr int kSpinWidth = 16;
constexpr int kModeButtonWidth = 32;
constexpr int kListWidth = 186;  // the caption, a gap and the list fill the panel inside its frame

void SetTextIfChanged(QLineEdit* edit, const std::string& text) {
    const QString value = ToQString(text);
    if (edit->text() != value) edit->setText(value);
}

QToolButton* MakeModeButton(QWidget* parent, const char* name, const QString& caption,
                            const QString& hint) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // Tab reaches it; a click leaves the focus in the field, whose typed value stays until read.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(kModeButtonWidth, kRowHeight);
    // A toggle: the current mode's button is checked (shown pressed); the window sets which one
    // that is, and a click on it leaves it checked.
    button->setCheckable(true);
    return button;
}

}  // namespace

InputsPanel::InputsPanel(const DocumentFormatSettings& display, QWidget* parent)
    : QGroupBox(QStringLiteral("Параметры:"), parent) {
    setObjectName(QStringLiteral("gbParameters"));
    BuildRows(display);
}

void InputsPanel::BuildRows(const DocumentFormatSettings& display) {
    auto* grid = new QGridLayout(this);
    // The frame and the title take 3 pixels at the sides and 19 at the top: the captions start
    // 8 pixels from the left edge, the first row 22 from the top.
    grid->setContentsMargins(5, 3, 3, 3);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(kRowGap);
    int row = 0;
    const auto addCaption = [&](const char* name, const QString& text) {
        auto* label = Named(new QLabel(text, this), name);
        label->setFixedSize(kCaptionWidth, kRowHeight);
        grid->addWidget(label, row, 0, Qt::AlignTop);
        return label;
    };
    // A field that does not fill its row keeps its width; the row's rest stays empty.
    const auto addField = [&](QWidget* field) {
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(field);
        line->addStretch(1);
        grid->addLayout(line, row, 1);
        return line;
    };
    const auto addNumberRow = [&](InputFieldBinding binding, const char* caption,
                                  const QString& captionText, const char* edit, const char* spin,
                                  std::vector<ModeButton> modes) {
        binding.caption = addCaption(caption, captionText);
        binding.edit = Named(new QLineEdit(this), edit);
        binding.edit->setFixedSize(kNumberWidth, kRowHeight);
        binding.edit->installEventFilter(this);
        binding.caption->setBuddy(binding.edit);
        binding.focusTarget = binding.edit;
        binding.spin = Named(new SpinButton(this), spin);
        binding.spin->setFixedSize(kSpinWidth, kRowHeight);
        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(binding.edit);
        line->addSpacing(1);
        line->addWidget(binding.spin);
        for (std::size_t i = 0; i < modes.size(); ++i) {
            line->addSpacing(i == 0 ? 5 : 2);
            line->addWidget(modes[i].button);
        }
        line->addStretch(1);
        grid->addLayout(line, row, 1);
        binding.modes = std::move(modes);
        const InputField field = binding.field;
        connect(binding.spin, &SpinButton::stepped, this,
                [this, field](bool up) { emit spinClicked(field, up); });
        connect(binding.edit, &QLineEdit::textEdited, this,
                [this, field] { emit fieldEdited(field); });
        fields_.push_back(std::move(binding));
        ++row;
        return line;
    };

    QLabel* currencyCaption = addCaption("lbCurrencyName", QStringLiteral("Валюта:"));
    cbCurrencyName_ = Named(new QComboBox(this), "cbCurrencyName");
    currencyCaption->setBuddy(cbCurrencyName_);
    cbCurrencyName_->setFixedSize(kListWidth, kRowHeight);
    addField(cbCurrencyName_);
    cbCurrency_ = Named(new QComboBox(this), "cbCurrency");
    cbCurrency_->hide();  // and so out of the screen reader's sight
    // The list the session offers, in its order; every translation table rewrites the names.
    for (const Currency& currency : BuiltInCurrencyList()) {
        cbCurrency_->addItem(ToQString(currency.code));
        cbCurrencyName_->addItem(ToQString(currency.name));
    }
    ++row;

    addNumberRow({.field = InputField::BaseValue,
                  .text = &LoanForm::baseValueText,
                  .captionText = &LoanForm::BaseValueCaption,
                  .modesOffered = &LoanForm::ValueButtonsVisible},
                 "lbBaseValue", QString(), "edBaseValue", "udBaseValue",
                 {{MakeModeButton(this, "sbBaseValue", QStringLiteral("\u03a3"),
                                  QStringLiteral("Ввод базовой величины")),
                   &LoanSession::SwitchToBaseValueInput,
                   [](const InputModes& m) { return m.value == ValueMode::BaseValueInput; }},
                  {MakeModeButton(this, "sbAnnuityValue", QStringLiteral("A"),
                                  QStringLiteral("Ввод величины аннуитетного платежа")),
                   &LoanSession::SwitchToAnnuityValueInput,
                   [](const InputModes& m) { return m.value == ValueMode::AnnuityValueInput; }}});
    addNumberRow({.field = InputField::RelativeNumber,
                  .text = &LoanForm::relativeNumberText,
                  .captionText = &LoanForm::RelativeNumberCaption},
                 "lbRelativeNumber", QString(), "edRelativeNumber", "udRelativeNumber",
                 {{MakeModeButton(
                       this, "sbInitialPercent", QStringLiteral("%"),
                       QStringLiteral(
                           "Ввод величины первоначального взноса в процентах от базовой величины")),
                   &LoanSession::SwitchToPercentInput,
                   [](const InputModes& m) { return m.initial == InitialMode::PercentInput; }},
                  {MakeModeButton(this, "sbInitialValue", QStringLiteral("123"),
                                  QStringLiteral("Ввод суммы первоначального взноса в рублях")),
                   &LoanSession::SwitchToAmountInput,
                   [](const InputModes& m) { return m.initial == InitialMode::AmountInput; }}});
    addNumberRow({.field = InputField::MaturityOfLoan,
                  .text = &LoanForm::maturityText,
                  .captionText = &LoanForm::MaturityCaption},
                 "lbMaturityOfLoan", QString(), "edMaturityOfLoan", "udMaturityOfLoan",
                 {{MakeModeButton(this, "sbTimeX1", QStringLiteral("x1"),
                                  QStringLiteral("Ввод срока погашения кредита в месяцах")),
                   &LoanSession::SwitchToMonthsInput,
                   [](const InputModes& m) { return m.time == TimeMode::MonthsInput; }},
                  {MakeModeButton(this, "sbTimeX12", QStringLiteral("x12"),
                                  QStringLiteral("Ввод срока погашения кредита в годах")),
                   &LoanSession::SwitchToYearsInput,
                   [](const InputModes& m) { return m.time == TimeMode::YearsInput; }}});
    QHBoxLayout* rateLine = addNumberRow(
        {.field = InputField::LoanInterestRate, .text = &LoanForm::rateText}, "lbLoanInterestRate",
        QStringLiteral("Процентная ставка (%):"), "edLoanInterestRate", "udLoanInterestRate", {});
    AddRateChangesButton(rateLine);

    InputFieldBinding repaymentType{.field = InputField::LoanDisbursementMode};
    repaymentType.caption = addCaption("lbLoanDisbursementMode", QStringLiteral("Вид платежей:"));
    cbLoanDisbursementMode_ = Named(new QComboBox(this), "cbLoanDisbursementMode");
    cbLoanDisbursementMode_->setFixedSize(kListWidth, kRowHeight);
    cbLoanDisbursementMode_->addItems(
        {QStringLiteral("аннуитетные"), QStringLiteral("дифференцированные"),
         QStringLiteral("единовременно"), QStringLiteral("только проценты")});
    addField(cbLoanDisbursementMode_);
    repaymentType.focusTarget = cbLoanDisbursementMode_;
    repaymentType.caption->setBuddy(cbLoanDisbursementMode_);
    fields_.push_back(repaymentType);
    ++row;

    QLabel* openDateCaption = addCaption("lbOpenDate", QStringLiteral("Дата выдачи кредита:"));
    dtpOpenDate_ = Named(new DateField(display, this), "dtpOpenDate");
    dtpOpenDate_->setFixedSize(kNumberWidth, kRowHeight);
    // A later start would put payment dates past the year 9999.
    dtpOpenDate_->setMaximumDate(ToQDate(LatestStartDate()));
    addField(dtpOpenDate_);
    openDateCaption->setBuddy(dtpOpenDate_);
    ++row;

    QLabel* feesCaption = addCaption("lbSetCommission", QStringLiteral("Комиссионные сборы:"));
    btSetCommission_ =
        Named(new QPushButton(QStringLiteral("Установить..."), this), "btSetCommission");
    btSetCommission_->setFixedSize(kNumberWidth, kRowHeight + 2);
    // The button's own caption ("Set ...") says what it does, the label what it is about.
    feesCaption->setBuddy(btSetCommission_);
    addField(btSetCommission_);
    ++row;
    grid->setRowStretch(row, 1);

    // The window's default button has no size and no place: it only carries the Enter key.
    btUpdate_ = Named(new QPushButton(QStringLiteral("Рассчитать"), this), "btUpdate");
    btUpdate_->setGeometry(0, 0, 0, 0);
    btUpdate_->setFocusPolicy(Qt::NoFocus);
    // Hidden, it stays out of the screen reader's sight; its click still recalculates.
    btUpdate_->hide();

    connect(cbCurrencyName_, &QComboBox::currentIndexChanged, this,
            [this] { emit currencyChanged(); });
    connect(cbLoanDisbursementMode_, &QComboBox::currentIndexChanged, this,
            &InputsPanel::repaymentTypeChanged);
    connect(dtpOpenDate_, &QDateEdit::dateChanged, this, [this] { emit openDateChanged(); });
    connect(dtpOpenDate_, &DateField::edited, this, [this] { emit openDateEdited(); });
}

// The rate changes open beside the rate they change, in the room the two mode buttons take in
// the rows above (hence the short captions); the button keeps the rows' height.
void InputsPanel::AddRateChangesButton(QHBoxLayout* rateLine) {
    // A tool button: its narrow margins leave the caption the room a push button's would take.
    btRateChanges_ = Named(new QToolButton(this), "btRateChanges");
    btRateChanges_->setText(QStringLiteral("Ставки..."));
    btRateChanges_->setFixedSize(2 * kModeButtonWidth + 2, kRowHeight);
    rateLine->insertSpacing(rateLine->count() - 1, 5);
    rateLine->insertWidget(rateLine->count() - 1, btRateChanges_);
}

void InputsPanel::Pull(LoanForm& form) const {
    for (const InputFieldBinding& binding : fields_) {
        if (binding.edit != nullptr) form.*binding.text = ToStdString(binding.edit->text());
    }
    // The currency is known by its code in the hidden parallel list.
    const int currency = cbCurrencyName_->currentIndex();
    if (currency < 0 || currency >= cbCurrency_->count() ||
        !form.SelectCurrency(ToStdString(cbCurrency_->itemText(currency)))) {
        form.currencyIndex = -1;
    }
    form.repaymentTypeIndex = cbLoanDisbursementMode_->currentIndex();
    form.openDate = FromQDate(dtpOpenDate_->ReadDate());
}

void InputsPanel::Push(const LoanForm& form, const QSet<QChar>& takenMnemonics) {
    const std::vector<QSignalBlocker> blockers = BlockInputSignals();
    // The composed captions choose in the table's order (price, down payment, term), so that
    // the choice stays the same while the other captions do.
    QStringList captions;
    for (const InputFieldBinding& binding : fields_) {
        if (binding.captionText != nullptr) captions << DisplayText((form.*binding.captionText)());
    }
    captions = WithMnemonics(captions, takenMnemonics);
    qsizetype composed = 0;
    for (const InputFieldBinding& binding : fields_) {
        if (binding.edit != nullptr) SetTextIfChanged(binding.edit, form.*binding.text);
        if (binding.captionText != nullptr) {
            const QString& caption = captions[composed++];
            if (binding.caption->text() != caption) binding.caption->setText(caption);
        }
        const bool offered = binding.modesOffered == nullptr || (form.*binding.modesOffered)();
        for (const ModeButton& mode : binding.modes) {
            if (binding.modesOffered != nullptr) mode.button->setVisible(offered);
            // The current mode shows as chosen, not as unavailable, and takes no clicks.
            const bool current = mode.isCurrent(form.modes());
            mode.button->setEnabled(offered);
            mode.button->setChecked(current);
            mode.button->setAttribute(Qt::WA_TransparentForMouseEvents, current);
        }
    }
    cbCurrencyName_->setCurrentIndex(cbCurrency_->findText(
        ToQString(form.CurrencyCode()), Qt::MatchExactly | Qt::MatchCaseSensitive));
    cbLoanDisbursementMode_->setCurrentIndex(form.repaymentTypeIndex);
    const std::string hint = form.RepaymentTypeHint();
    if (!hint.empty()) cbLoanDisbursementMode_->setToolTip(DisplayText(hint));
    dtpOpenDate_->setDate(ToQDate(form.openDate));
}

QList<const QWidget*> InputsPanel::ComposedCaptions() const {
    QList<const QWidget*> captions;
    for (const InputFieldBinding& binding : fields_) {
        if (binding.captionText != nullptr) captions << binding.caption;
    }
    return captions;
}

QStringList InputsPanel::Snapshot() const {
    QStringList state;
    for (const InputFieldBinding& binding : fields_) {
        if (binding.edit != nullptr) state << binding.edit->text();
    }
    state << QString::number(cbCurrencyName_->currentIndex())
          << QString::number(cbLoanDisbursementMode_->currentIndex())
          << dtpOpenDate_->date().toString(Qt::ISODate);
    return state;
}

void InputsPanel::NameControls(const QString& increase, const QString& decrease) {
    NameControlsAfterCaptions(this);
    for (const InputFieldBinding& binding : fields_) {
        if (binding.spin != nullptr) {
            NameSpinArrows(binding.spin, binding.caption->text(), increase, decrease);
        }
        // A mode button shows a sign (Σ, %, x12); its hint says what it switches to.
        for (const ModeButton& mode : binding.modes) {
            if (mode.button->accessibleName() != mode.button->toolTip()) {
                mode.button->setAccessibleName(mode.button->toolTip());
            }
        }
    }
}

bool InputsPanel::FocusField(InputField field) {
    for (const InputFieldBinding& binding : fields_) {
        if (binding.field != field) continue;
        binding.focusTarget->setFocus(Qt::OtherFocusReason);
        if (binding.edit != nullptr) binding.edit->selectAll();
        return true;
    }
    return false;
}

void InputsPanel::SelectFirstCurrency() {
    const QSignalBlocker blocker(cbCurrencyName_);
    cbCurrencyName_->setCurrentIndex(0);
}

std::vector<QSignalBlocker> InputsPanel::BlockInputSignals() {
    std::vector<QSignalBlocker> blockers;
    for (QObject* input :
         {static_cast<QObject*>(cbCurrencyName_), static_cast<QObject*>(cbLoanDisbursementMode_),
          static_cast<QObject*>(dtpOpenDate_)}) {
        blockers.emplace_back(input);
    }
    return blockers;
}

const InputFieldBinding* InputsPanel::BindingOfEdit(const QObject* edit) const {
    for (const InputFieldBinding& binding : fields_) {
        if (binding.edit != nullptr && binding.edit == edit) return &binding;
    }
    return nullptr;
}

bool InputsPanel::eventFilter(QObject* watched, QEvent* event) {
    const InputFieldBinding* binding = BindingOfEdit(watched);
    if (binding == nullptr) return QGroupBox::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A box, a popup or another application taking the focus is no leaving of the field.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            emit fieldLeft();
        }
    } else if (event->type() == QEvent::KeyPress) {
        // The arrows and page keys step the field like its spin; the field still gets the key.
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_PageUp:
                emit spinClicked(binding->field, true);
                break;
            case Qt::Key_Down:
            case Qt::Key_PageDown:
                emit spinClicked(binding->field, false);
                break;
            default:
                break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace vantrel
