#include "window/MainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <system_error>

#include "session/DialogFilter.h"
#include "window/Banner.h"
#include "window/LanguageFlags.h"
#include "window/QtDialogsLanguage.h"
#include "window/ReportView.h"
#include "window/Settings.h"
#include "window/TextConversions.h"
#include "window/Translator.h"
#include "window/UpDownButton.h"
#include "engine/CalculationError.h"
#include "localization/Translation.h"

namespace vantrel {
namespace {

constexpr int kClientWidth = 744;
constexpr int kClientHeight = 578;
constexpr int kBannerHeight = 100;
constexpr int kSmallWorkArea = 610;  // below this work-area height the window is compacted
constexpr int kCommissionViewHeight = 136;
const QColor kPanelColour(232, 232, 232);

const QDate kDateOrigin(1899, 12, 30);
QDate ToQDate(Date date) {
    return kDateOrigin.addDays(date.serial);
}
Date FromQDate(const QDate& date) {
    return Date{static_cast<int>(kDateOrigin.daysTo(date))};
}

void SetTextIfChanged(QLineEdit* edit, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (edit->text() != value) edit->setText(value);
}

void Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TMainForm::TMainForm(Date today, DocumentFormatSettings display, QWidget* parent)
    : QMainWindow(parent), session_(today, std::move(display)) {
    setObjectName(QStringLiteral("MainForm"));
    session_.programPath = LocalPath(QCoreApplication::applicationFilePath());
    SetFileOpener(nullptr);

    // The HTML views need a recent engine; no language is applied yet, so the built-in texts
    // speak.
    if (BrowserMajorVersion() < 6) {
        const TrStrings& s = session_.strings();
        QMessageBox box(QMessageBox::Critical, ToQString(s.TrStrAttention),
                        ToQString(s.TrStrIEVersion1) + QString::number(BrowserMajorVersion()) +
                            QStringLiteral(".\n\r") + ToQString(s.TrStrIEVersion2));
        box.exec();
        startRefused_ = true;
        return;
    }

    BuildWindow();
    BuildMenus();
    ConnectHandlers();
    RefreshAbout();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        ApplyWorkArea(screen->availableGeometry());
    }
    session_.groupPeriod = 0;
    session_.variantPeriod = 1;
    session_.ApplyRepaymentType(0);
    session_.SetInitialMode(InitialMode::PercentInput);
    session_.SetTimeMode(TimeMode::MonthsInput);
    session_.openDate = today;
    session_.SetCommissions({});
    PushFields();
    Recalculate();
    RefreshPayCommission();
    RefreshCommissionSummary();
}

TMainForm::~TMainForm() = default;

// --- Building ------------------------------------------------------------------------------

void TMainForm::BuildWindow() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    Colour(client, Qt::white);
    setCentralWidget(client);
    setFixedSize(kClientWidth, kClientHeight);

    banner_ = new QLabel(client);
    banner_->setObjectName(QStringLiteral("imBanner"));
    banner_->setGeometry(0, 0, kClientWidth, kBannerHeight);
    banner_->setPixmap(QPixmap::fromImage(LoadBanner()));

    pageControl1_ = new QTabWidget(client);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    pageControl1_->setGeometry(0, kBannerHeight, kClientWidth, kClientHeight - kBannerHeight);
    const auto addPage = [this](const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        Colour(page, Qt::white);
        pageControl1_->addTab(page, caption);
        return page;
    };
    tsMain_ = addPage("tsMain", QStringLiteral("Условия кредита"));
    tsPayShedule_ = addPage("tsPayShedule", QStringLiteral("График погашения кредита"));
    tsPayCommission_ = addPage("tsPayCommission", QStringLiteral("Комиссионные сборы"));
    tsVariants_ = addPage("tsVariants", QStringLiteral("Варианты"));
    tsAbout_ = addPage("tsAbout", QStringLiteral("О программе"));

    const auto makeView = [](const char* name, QWidget* parent, bool scrollBars) {
        auto* view = new ReportView(parent);
        view->setObjectName(QString::fromLatin1(name));
        view->SetScrollBars(scrollBars);
        return view;
    };
    const auto makeButton = [](const char* name, QWidget* parent, const QString& caption) {
        auto* button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);  // a typed value stays in its field until read
        return button;
    };

    gbParameters_ = new QGroupBox(QStringLiteral("Параметры:"), tsMain_);
    gbParameters_->setObjectName(QStringLiteral("gbParameters"));
    gbParameters_->setGeometry(4, 4, 364, 266);
    Colour(gbParameters_, kPanelColour);
    BuildInputs(gbParameters_);

    wbCommission_ = makeView("wbCommission", tsMain_, false);
    sbLoad_ = makeButton("sbLoad", tsMain_, QStringLiteral("Открыть"));
    sbSaveCrd_ = makeButton("sbSaveCrd", tsMain_, QStringLiteral("Сохранить"));
    sbSaveAsCrd_ = makeButton("sbSaveAsCrd", tsMain_, QStringLiteral("Сохранить как ..."));

    gbResult_ = new QGroupBox(QStringLiteral("Результат:"), tsMain_);
    gbResult_->setObjectName(QStringLiteral("gbResult"));
    Colour(gbResult_, kPanelColour);
    wbResult_ = makeView("wbResult", gbResult_, false);
    // The result table was laid out for a small dialog font; the desktop's fonts are larger,
    // so the view shows it a little smaller to keep every row in sight.
    wbResult_->setZoomFactor(0.88);
    sbPreview_ = makeButton("sbPreview", gbResult_, QStringLiteral("Просмотр"));
    sbPrint_ = makeButton("sbPrint", gbResult_, QStringLiteral("Печать"));
    sbExport_ = makeButton("sbExport", gbResult_, QStringLiteral("Экспорт"));
    sbLanguage_ = makeButton("sbLanguage", gbResult_, QStringLiteral("Язык"));
    sbLanguage_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbLanguage_->setIconSize(QSize(24, 16));
    sbLanguage_->setVisible(false);  // shown once a language is applied

    wbPrint_ = makeView("wbPrint", tsMain_, false);
    wbPrint_->setGeometry(0, 0, 0, 0);
    wbPrint_->hide();

    const auto fillPage = [&](QWidget* page, const char* name, bool scrollBars) {
        ReportView* view = makeView(name, page, scrollBars);
        view->setGeometry(0, 0, kClientWidth - 6, kClientHeight - kBannerHeight - 28);
        return view;
    };
    wbPaySchedule_ = fillPage(tsPayShedule_, "wbPaySchedule", true);
    wbPayCommission_ = fillPage(tsPayCommission_, "wbPayCommission", true);
    wbVariantSet_ = fillPage(tsVariants_, "wbVariantSet", true);
    wbAbout_ = fillPage(tsAbout_, "wbAbout", false);

    // The holders of the file dialogs' filters, which the translation tables rewrite.
    const auto makeDialogHolder = [this](const char* name, const QString& filter) {
        auto* holder = new QObject(this);
        holder->setObjectName(QString::fromLatin1(name));
        holder->setProperty(kFilterProperty, filter);
        return holder;
    };
    const QString loanFilter = QStringLiteral("Условия кредита (*.crd)|*.crd|Все файлы (*.*)|*.*");
    openDialog_ = makeDialogHolder("OpenDialog", loanFilter);
    saveCrdlDialog_ = makeDialogHolder("SaveCrdlDialog", loanFilter);
    htmlSaveDialog_ = makeDialogHolder(
        "HtmlSaveDialog",
        QStringLiteral("Веб-страница, только HTML (*.htm; *.html)|*.htm; *.html|Документ Word 97 "
                       "(*.doc)|*.doc|Все файлы (*.*)|*.*"));
    FitButtonsToCaptions();
}

void TMainForm::BuildInputs(QGroupBox* box) {
    constexpr int kLabelX = 8, kLabelWidth = 150, kFieldX = 160, kRowHeight = 22;
    constexpr int kTop = 22, kPitch = 29;
    const auto rowY = [](int row) { return kTop + row * kPitch; };
    const auto makeLabel = [&](const char* name, int row, const QString& caption) {
        auto* label = new QLabel(caption, box);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(kLabelX, rowY(row), kLabelWidth, kRowHeight);
        return label;
    };
    const auto makeEdit = [&](const char* name, int row, const char* spinName,
                              UpDownButton*& spin) {
        auto* edit = new QLineEdit(box);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(kFieldX, rowY(row), 100, kRowHeight);
        edit->installEventFilter(this);
        spin = new UpDownButton(box);
        spin->setObjectName(QString::fromLatin1(spinName));
        spin->setGeometry(kFieldX + 101, rowY(row), 16, kRowHeight);
        return edit;
    };
    const auto makeModeButton = [&](const char* name, int row, int slot, const QString& caption,
                                    const QString& hint) {
        auto* button = new QToolButton(box);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(kFieldX + 122 + slot * 34, rowY(row), 32, kRowHeight);
        return button;
    };

    lbCurrencyName_ = makeLabel("lbCurrencyName", 0, QStringLiteral("Валюта:"));
    cbCurrencyName_ = new QComboBox(box);
    cbCurrencyName_->setObjectName(QStringLiteral("cbCurrencyName"));
    cbCurrencyName_->setGeometry(kFieldX, rowY(0), 190, kRowHeight);
    cbCurrency_ = new QComboBox(box);
    cbCurrency_->setObjectName(QStringLiteral("cbCurrency"));
    cbCurrency_->hide();
    // The form's own list, in its own order; every translation table rewrites both lists.
    const std::pair<const char*, QString> currencies[] = {
        {"RUB", QStringLiteral("Российский рубль")},
        {"USD", QStringLiteral("Доллар США")},
        {"EUR", QStringLiteral("Евро")},
        {"GBP", QStringLiteral("Фунт стерлингов")},
        {"CHF", QStringLiteral("Швейцарский франк")},
        {"SEK", QStringLiteral("Шведская крона")},
        {"UAH", QStringLiteral("Гривна")},
        {"JPY", QStringLiteral("Иена")}};
    for (const auto& [code, name] : currencies) {
        cbCurrency_->addItem(QString::fromLatin1(code));
        cbCurrencyName_->addItem(QString::fromLatin1(code) + QStringLiteral(" - ") + name);
    }

    lbBaseValue_ = makeLabel("lbBaseValue", 1, QString());
    edBaseValue_ = makeEdit("edBaseValue", 1, "udBaseValue", udBaseValue_);
    sbBaseValue_ = makeModeButton("sbBaseValue", 1, 0, QStringLiteral("\u03a3"),
                                  QStringLiteral("Ввод базовой величины"));
    sbAnnuityValue_ = makeModeButton("sbAnnuityValue", 1, 1, QStringLiteral("A"),
                                     QStringLiteral("Ввод величины аннуитетного платежа"));

    lbRelativeNumber_ = makeLabel("lbRelativeNumber", 2, QString());
    edRelativeNumber_ = makeEdit("edRelativeNumber", 2, "udRelativeNumber", udRelativeNumber_);
    sbInitialPercent_ = makeModeButton(
        "sbInitialPercent", 2, 0, QStringLiteral("%"),
        QStringLiteral("Ввод величины первоначального взноса в процентах от базовой величины"));
    sbInitialValue_ = makeModeButton("sbInitialValue", 2, 1, QStringLiteral("123"),
                                     QStringLiteral("Ввод суммы первоначального взноса в рублях"));

    lbMaturityOfLoan_ = makeLabel("lbMaturityOfLoan", 3, QString());
    edMaturityOfLoan_ = makeEdit("edMaturityOfLoan", 3, "udMaturityOfLoan", udMaturityOfLoan_);
    sbTimeX1_ = makeModeButton("sbTimeX1", 3, 0, QStringLiteral("x1"),
                               QStringLiteral("Ввод срока погашения кредита в месяцах"));
    sbTimeX12_ = makeModeButton("sbTimeX12", 3, 1, QStringLiteral("x12"),
                                QStringLiteral("Ввод срока погашения кредита в годах"));

    lbLoanInterestRate_ =
        makeLabel("lbLoanInterestRate", 4, QStringLiteral("Процентная ставка (%):"));
    edLoanInterestRate_ =
        makeEdit("edLoanInterestRate", 4, "udLoanInterestRate", udLoanInterestRate_);

    lbLoanDisbursementMode_ =
        makeLabel("lbLoanDisbursementMode", 5, QStringLiteral("Вид платежей:"));
    cbLoanDisbursementMode_ = new QComboBox(box);
    cbLoanDisbursementMode_->setObjectName(QStringLiteral("cbLoanDisbursementMode"));
    cbLoanDisbursementMode_->setGeometry(kFieldX, rowY(5), 190, kRowHeight);
    cbLoanDisbursementMode_->addItems(
        {QStringLiteral("аннуитетные"), QStringLiteral("дифференцированные"),
         QStringLiteral("единовременно"), QStringLiteral("только проценты")});

    lbOpenDate_ = makeLabel("lbOpenDate", 6, QStringLiteral("Дата выдачи кредита:"));
    dtpOpenDate_ = new QDateEdit(box);
    dtpOpenDate_->setObjectName(QStringLiteral("dtpOpenDate"));
    dtpOpenDate_->setGeometry(kFieldX, rowY(6), 100, kRowHeight);
    dtpOpenDate_->setCalendarPopup(true);
    QString datePattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!datePattern.contains(QStringLiteral("yyyy"))) {
        datePattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    dtpOpenDate_->setDisplayFormat(datePattern);

    lbSetCommission_ = makeLabel("lbSetCommission", 7, QStringLiteral("Комиссионные сборы:"));
    btSetCommission_ = new QPushButton(QStringLiteral("Установить..."), box);
    btSetCommission_->setObjectName(QStringLiteral("btSetCommission"));
    btSetCommission_->setGeometry(kFieldX, rowY(7), 100, kRowHeight + 2);

    // The window's default button: zero width, skipped by Tab; Enter anywhere presses it.
    btUpdate_ = new QPushButton(QStringLiteral("Рассчитать"), box);
    btUpdate_->setObjectName(QStringLiteral("btUpdate"));
    btUpdate_->setGeometry(0, 0, 0, 0);
    btUpdate_->setFocusPolicy(Qt::NoFocus);
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, btUpdate_, &QPushButton::click);
    }
}

void TMainForm::BuildMenus() {
    const auto makeMenu = [this](const char* name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    const auto addItem = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // Each report view's menu prints, previews and exports that report.
    const auto addOutputItems = [&](QMenu* menu, const char* prefix, const char* stylesheet,
                                    std::string TrStrings::*fileName) {
        const std::string name = stylesheet;
        const auto item = [&](const char* command, const QString& caption) {
            return addItem(menu, (prefix + std::string(command)).c_str(), caption);
        };
        connect(item("Print", QStringLiteral("Печать...")), &QAction::triggered, this,
                [this, name] { PrintReport(name); });
        connect(item("Preview", QStringLiteral("Просмотр...")), &QAction::triggered, this,
                [this, name] { PreviewReport(name); });
        connect(item("Save", QStringLiteral("Экспорт...")), &QAction::triggered, this,
                [this, name, fileName] { ExportReport(name, session_.strings().*fileName); });
    };

    pmResult_ = makeMenu("pmResult");
    addOutputItems(pmResult_, "pmiResult", "PRINT_RESULT_XSL",
                   &TrStrings::TrStrSaveToFileTermsOfCredit);
    wbResult_->SetPopupMenu(pmResult_);
    wbCommission_->SetPopupMenu(pmResult_);

    pmPayShedule_ = makeMenu("pmPayShedule");
    addOutputItems(pmPayShedule_, "pmiPayShedule", "PRINT_PAY_SHEDULE_XSL",
                   &TrStrings::TrStrSaveToFileRepaymentSchedule);
    pmPayShedule_->addSeparator();
    auto* groupPeriods = new QActionGroup(pmPayShedule_);
    for (const auto& [months, name, caption] :
         {std::tuple{0, "pmiGroupPeriod0", QStringLiteral("Без группировки")},
          std::tuple{3, "pmiGroupPeriod3", QStringLiteral("Группировать по 3 мес.")},
          std::tuple{6, "pmiGroupPeriod6", QStringLiteral("Группировать по 6 мес.")},
          std::tuple{12, "pmiGroupPeriod12", QStringLiteral("Группировать по 12 мес.")},
          std::tuple{36, "pmiGroupPeriod36", QStringLiteral("Группировать по 36 мес.")}}) {
        QAction* action = addItem(pmPayShedule_, name, caption);
        action->setCheckable(true);
        action->setChecked(months == 0);
        groupPeriods->addAction(action);
        connect(action, &QAction::triggered, this, [this, months = months] {
            session_.groupPeriod = months;
            RefreshPaySchedule();
        });
    }
    wbPaySchedule_->SetPopupMenu(pmPayShedule_);

    pmPayCommission_ = makeMenu("pmPayCommission");
    addOutputItems(pmPayCommission_, "pmiPayCommission", "PRINT_PAY_COMMISSION_XSL",
                   &TrStrings::TrStrSaveToFileCommission);
    wbPayCommission_->SetPopupMenu(pmPayCommission_);

    pmVariantSet_ = makeMenu("pmVariantSet");
    addOutputItems(pmVariantSet_, "pmiVariantSet", "VARIANT_SET_XSL",
                   &TrStrings::TrStrSaveToFileRepaymentVariants);
    pmVariantSet_->addSeparator();
    auto* variantPeriods = new QActionGroup(pmVariantSet_);
    for (const auto& [months, name, caption] :
         {std::tuple{1, "pmiVariantSetPeriod1", QStringLiteral("Период 1 мес.")},
          std::tuple{2, "pmiVariantSetPeriod2", QStringLiteral("Период 2 мес.")},
          std::tuple{3, "pmiVariantSetPeriod3", QStringLiteral("Период 3 мес.")},
          std::tuple{6, "pmiVariantSetPeriod6", QStringLiteral("Период 6 мес.")}}) {
        QAction* action = addItem(pmVariantSet_, name, caption);
        action->setCheckable(true);
        action->setChecked(months == 1);
        variantPeriods->addAction(action);
        connect(action, &QAction::triggered, this, [this, months = months] {
            session_.variantPeriod = months;
            RefreshVariantSet();
        });
    }
    wbVariantSet_->SetPopupMenu(pmVariantSet_);

    // The check marks come from the tables: each checks its own language.
    pmLanguage_ = makeMenu("pmLanguage");
    for (const auto& [code, name, caption] :
         {std::tuple{"en", "pmiLangEnglish", QStringLiteral("Английский")},
          std::tuple{"fr", "pmiLangFrench", QStringLiteral("Французский")},
          std::tuple{"de", "pmiLangGerman", QStringLiteral("Немецкий")},
          std::tuple{"ru", "pmiLangRussian", QStringLiteral("Русский")}}) {
        QAction* action = addItem(pmLanguage_, name, caption);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, code = code] { ApplyLanguage(QString::fromLatin1(code)); });
    }
}

void TMainForm::ConnectHandlers() {
    const std::pair<UpDownButton*, InputField> spins[] = {
        {udBaseValue_, InputField::BaseValue},
        {udRelativeNumber_, InputField::RelativeNumber},
        {udMaturityOfLoan_, InputField::MaturityOfLoan},
        {udLoanInterestRate_, InputField::LoanInterestRate}};
    for (const auto& [spin, field] : spins) {
        connect(spin, &UpDownButton::clicked, this,
                [this, field = field](bool up) { SpinClick(field, up); });
    }
    connect(btUpdate_, &QPushButton::clicked, this, &TMainForm::Recalculate);
    connect(sbBaseValue_, &QToolButton::clicked, this,
            [this] { Run([this] { session_.SwitchToBaseValueInput(); }); });
    connect(sbAnnuityValue_, &QToolButton::clicked, this,
            [this] { Run([this] { session_.SwitchToAnnuityValueInput(); }); });
    connect(sbInitialPercent_, &QToolButton::clicked, this,
            [this] { Run([this] { session_.SwitchToPercentInput(); }); });
    connect(sbInitialValue_, &QToolButton::clicked, this,
            [this] { Run([this] { session_.SwitchToAmountInput(); }); });
    connect(sbTimeX1_, &QToolButton::clicked, this,
            [this] { Run([this] { session_.SwitchToMonthsInput(); }); });
    connect(sbTimeX12_, &QToolButton::clicked, this,
            [this] { Run([this] { session_.SwitchToYearsInput(); }); });
    connect(cbCurrencyName_, &QComboBox::currentIndexChanged, this, [this] {
        if (!pushing_) RefreshInputCaptions();
    });
    connect(cbLoanDisbursementMode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!pushing_) Run([this, index] { session_.ChangeRepaymentType(index); });
    });
    connect(dtpOpenDate_, &QDateEdit::dateChanged, this, [this] {
        if (!pushing_) Recalculate();
    });
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this] { RefreshCurrentTab(); });
    connect(btSetCommission_, &QPushButton::clicked, this, &TMainForm::btSetCommissionClick);
    connect(sbLoad_, &QToolButton::clicked, this, &TMainForm::sbLoadClick);
    connect(sbSaveCrd_, &QToolButton::clicked, this, &TMainForm::sbSaveCrdClick);
    connect(sbSaveAsCrd_, &QToolButton::clicked, this, &TMainForm::sbSaveAsCrdClick);
    connect(sbPrint_, &QToolButton::clicked, this, [this] { PrintReport("PRINT_XSL"); });
    connect(sbPreview_, &QToolButton::clicked, this, [this] { PreviewReport("PRINT_XSL"); });
    connect(sbExport_, &QToolButton::clicked, this,
            [this] { ExportReport("PRINT_XSL", session_.strings().TrStrSaveToFileReport); });
    connect(sbLanguage_, &QToolButton::clicked, this,
            [this] { pmLanguage_->popup(sbLanguage_->mapToGlobal(QPoint(0, 0))); });
}

// --- Session binding -----------------------------------------------------------------------

void TMainForm::PullFields() {
    session_.baseValueText = edBaseValue_->text().toStdString();
    session_.relativeNumberText = edRelativeNumber_->text().toStdString();
    session_.maturityText = edMaturityOfLoan_->text().toStdString();
    session_.rateText = edLoanInterestRate_->text().toStdString();
    // The currency is known by its code in the hidden parallel list.
    const int currency = cbCurrencyName_->currentIndex();
    if (currency < 0 || currency >= cbCurrency_->count() ||
        !session_.SelectCurrency(cbCurrency_->itemText(currency).toStdString())) {
        session_.currencyIndex = -1;
    }
    session_.repaymentTypeIndex = cbLoanDisbursementMode_->currentIndex();
    session_.openDate = FromQDate(dtpOpenDate_->date());
}

void TMainForm::PushFields() {
    pushing_ = true;
    SetTextIfChanged(edBaseValue_, session_.baseValueText);
    SetTextIfChanged(edRelativeNumber_, session_.relativeNumberText);
    SetTextIfChanged(edMaturityOfLoan_, session_.maturityText);
    SetTextIfChanged(edLoanInterestRate_, session_.rateText);
    cbCurrencyName_->setCurrentIndex(
        cbCurrency_->findText(QString::fromStdString(session_.CurrencyCode()),
                              Qt::MatchExactly | Qt::MatchCaseSensitive));
    cbLoanDisbursementMode_->setCurrentIndex(session_.repaymentTypeIndex);
    const std::string hint = session_.RepaymentTypeHint();
    if (!hint.empty()) cbLoanDisbursementMode_->setToolTip(ToQString(hint));
    dtpOpenDate_->setDate(ToQDate(session_.openDate));

    const InputModes& modes = session_.modes();
    const bool valueButtons = session_.ValueButtonsVisible();
    sbBaseValue_->setVisible(valueButtons);
    sbAnnuityValue_->setVisible(valueButtons);
    sbBaseValue_->setEnabled(valueButtons && modes.value != ValueMode::BaseValueInput);
    sbAnnuityValue_->setEnabled(valueButtons && modes.value != ValueMode::AnnuityValueInput);
    sbInitialPercent_->setEnabled(modes.initial != InitialMode::PercentInput);
    sbInitialValue_->setEnabled(modes.initial != InitialMode::AmountInput);
    sbTimeX1_->setEnabled(modes.time != TimeMode::MonthsInput);
    sbTimeX12_->setEnabled(modes.time != TimeMode::YearsInput);
    lbBaseValue_->setText(ToQString(session_.BaseValueCaption()));
    lbRelativeNumber_->setText(ToQString(session_.RelativeNumberCaption()));
    lbMaturityOfLoan_->setText(ToQString(session_.MaturityCaption()));

    sbSaveCrd_->setEnabled(session_.CalculationSucceeded());
    sbSaveAsCrd_->setEnabled(session_.CalculationSucceeded());
    pushing_ = false;
}

bool TMainForm::Run(const std::function<void()>& operation) {
    PullFields();
    try {
        operation();
    } catch (const ValidationError& error) {
        PushFields();
        ReportValidationError(error);
        return false;
    }
    PushFields();
    RefreshResult();
    return true;
}

void TMainForm::ReportValidationError(const ValidationError& error) {
    reportingError_ = true;
    QWidget* field = nullptr;
    if (error.field()) {
        switch (*error.field()) {
            case InputField::RelativeNumber:
                field = edRelativeNumber_;
                break;
            case InputField::MaturityOfLoan:
                field = edMaturityOfLoan_;
                break;
            case InputField::LoanInterestRate:
                field = edLoanInterestRate_;
                break;
            case InputField::LoanDisbursementMode:
                field = cbLoanDisbursementMode_;
                break;
            case InputField::BaseValue:
                field = edBaseValue_;
                break;
        }
    }
    if (field != nullptr) {
        pageControl1_->setCurrentWidget(tsMain_);
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
    const QString message = QString::fromStdString(error.what());
    emit validationFailed(message);
    ShowError(message, ToQString(session_.strings().TrStrApplicationName));
    reportingError_ = false;
}

void TMainForm::ShowError(const QString& message, const QString& caption) {
    const bool wasReporting = reportingError_;
    reportingError_ = true;  // the box takes the focus; that is no leaving of a field
    QMessageBox::critical(this, caption, message);
    reportingError_ = wasReporting;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    InputField field;
    if (watched == edBaseValue_) {
        field = InputField::BaseValue;
    } else if (watched == edRelativeNumber_) {
        field = InputField::RelativeNumber;
    } else if (watched == edMaturityOfLoan_) {
        field = InputField::MaturityOfLoan;
    } else if (watched == edLoanInterestRate_) {
        field = InputField::LoanInterestRate;
    } else {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field recalculates; a box, a popup or another application taking the
        // focus is not a leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (!reportingError_ && !pushing_ && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            Recalculate();
        }
    } else if (event->type() == QEvent::KeyPress) {
        // The arrows and page keys step the field like its spin; the field still gets the key.
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_PageUp:
                SpinClick(field, true);
                break;
            case Qt::Key_Down:
            case Qt::Key_PageDown:
                SpinClick(field, false);
                break;
            default:
                break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Operations ----------------------------------------------------------------------------

void TMainForm::Recalculate() {
    Run([this] { session_.Recalculate(); });
}

void TMainForm::SpinClick(InputField field, bool up) {
    Run([this, field, up] { session_.Spin(field, up); });
}

void TMainForm::RefreshInputCaptions() {
    PullFields();
    PushFields();
    RefreshCommissionSummary();
    Recalculate();
}

void TMainForm::UpdateWindowCaption() {
    const QString name = ToQString(session_.strings().TrStrApplicationName);
    const QString path = QString::fromStdString(session_.currentFileName());
    setWindowTitle(path.isEmpty() ? name
                                  : QFileInfo(path).fileName() + QStringLiteral(" - ") + name);
}

void TMainForm::ApplyWorkArea(const QRect& workArea) {
    commissionSummaryShrink_ =
        workArea.height() < kSmallWorkArea ? kSmallWorkArea - workArea.height() : 0;
    wbResult_->SetScrollBars(commissionSummaryShrink_ > 0);
    LayOut();
    if (commissionSummaryShrink_ > 0) {
        // The frame takes the rest of the work area's height; the window sits at its top.
        move(workArea.left() + (workArea.width() - kClientWidth) / 2, workArea.top());
    } else {
        move(workArea.left() + (workArea.width() - kClientWidth) / 2,
             workArea.top() + (workArea.height() - kClientHeight) / 2);
    }
}

void TMainForm::LayOut() {
    const int shrink = commissionSummaryShrink_;
    const int clientHeight = kClientHeight - shrink;
    setFixedSize(kClientWidth, clientHeight);
    pageControl1_->setGeometry(0, kBannerHeight, kClientWidth, clientHeight - kBannerHeight);

    const int summaryTop = 274;
    const int summaryHeight = kCommissionViewHeight - shrink;
    wbCommission_->setGeometry(4, summaryTop, 364, summaryHeight);
    const int buttonsTop = summaryTop + summaryHeight + 6;
    int x = 4;
    for (QToolButton* button : {sbLoad_, sbSaveCrd_, sbSaveAsCrd_}) {
        button->setGeometry(x, buttonsTop, button->width(), 26);
        x += button->width() + 4;
    }
    const int resultHeight = 446 - shrink;
    gbResult_->setGeometry(374, 4, 362, resultHeight);
    wbResult_->setGeometry(8, 20, 346, resultHeight - 52);
    x = 8;
    for (QToolButton* button : {sbPreview_, sbPrint_, sbExport_, sbLanguage_}) {
        button->setGeometry(x, resultHeight - 32, button->width(), 26);
        x += button->width() + 4;
    }
    for (ReportView* view : {wbPaySchedule_, wbPayCommission_, wbVariantSet_, wbAbout_}) {
        view->resize(kClientWidth - 6, clientHeight - kBannerHeight - 28);
    }
}

void TMainForm::FitButtonsToCaptions() {
    const QFontMetrics metrics(font());
    for (QToolButton* button :
         {sbLoad_, sbSaveCrd_, sbSaveAsCrd_, sbPreview_, sbPrint_, sbExport_, sbLanguage_}) {
        const int flag = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        button->resize(metrics.horizontalAdvance(button->text()) + 40 + flag, 26);
    }
    LayOut();
}

void TMainForm::ApplyLanguage(const QString& code) {
    const QString lower = code.toLower();
    sbLanguage_->setIcon(LanguageFlag(lower));
    // The translated lists would lose the selections: read them first.
    PullFields();
    WriteSettingString(QStringLiteral("Language"), lower);
    UseQtDialogsLanguage(lower);
    std::vector<QWidget*> windows{this};
    if (commEditWindow_) windows.push_back(commEditWindow_);
    for (const char* table : {"MAIN_FORM_XML", "COMMISSION_EDIT_FORM_XML"}) {
        // A language without tables keeps English texts.
        std::optional<std::string_view> bytes = FindTranslationTable(lower.toStdString(), table);
        if (!bytes) bytes = FindTranslationTable("en", table);
        pushing_ = true;
        if (bytes) ApplyWindowTable(*bytes, windows);
        pushing_ = false;
    }
    try {
        session_.ApplyLanguage(lower.toStdString());
        languageCode_ = QString::fromStdString(session_.languageCode());
        PushFields();
        RefreshResult();
    } catch (const ValidationError& error) {
        languageCode_ = QString::fromStdString(session_.languageCode());
        PushFields();
        ReportValidationError(error);
    }
    sbLanguage_->setVisible(true);
    sbLanguage_->setEnabled(true);
    RefreshAbout();
    UpdateWindowCaption();
    RefreshCommissionSummary();
    FitButtonsToCaptions();
    update();
}

void TMainForm::FinishStartup(const QStringList& arguments) {
    pushing_ = true;
    cbCurrencyName_->setCurrentIndex(0);
    pushing_ = false;
    RefreshInputCaptions();
    if (arguments.size() == 1) {
        LoadLoanFile(arguments.front());
    } else {
        Recalculate();
    }
}

// --- Views ---------------------------------------------------------------------------------

namespace {

void Show(ReportView* view, const std::optional<std::string>& page) {
    // A report that cannot be rendered leaves the view as it was.
    if (page) view->ShowPage(QString::fromStdString(*page));
}

}  // namespace

void TMainForm::RefreshResult() {
    Show(wbResult_, session_.ResultPage());
}
void TMainForm::RefreshCommissionSummary() {
    Show(wbCommission_, session_.CommissionSummaryPage());
}
void TMainForm::RefreshAbout() {
    Show(wbAbout_, session_.AboutPage());
}
void TMainForm::RefreshPaySchedule() {
    Show(wbPaySchedule_, session_.SchedulePage());
}
void TMainForm::RefreshPayCommission() {
    Show(wbPayCommission_, session_.FeePaymentsPage());
}

void TMainForm::RefreshVariantSet() {
    try {
        Show(wbVariantSet_, session_.VariantsPage());
    } catch (const CalculationError&) {
        // The set is abandoned; the view keeps its page.
    }
}

void TMainForm::RefreshCurrentTab() {
    QWidget* page = pageControl1_->currentWidget();
    if (page == tsPayShedule_) RefreshPaySchedule();
    if (page == tsPayCommission_) RefreshPayCommission();
    if (page == tsVariants_) RefreshVariantSet();
}

// --- Files ---------------------------------------------------------------------------------

QString TMainForm::AskFileName(bool save) {
    QObject* holder = save ? saveCrdlDialog_ : openDialog_;
    QStringList filters;
    for (const std::string& filter :
         NameFiltersFromDialogFilter(holder->property(kFilterProperty).toString().toStdString())) {
        filters << QString::fromStdString(filter);
    }
    QFileDialog dialog(this);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("crd"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !session_.currentFileName().empty()) {
        dialog.selectFile(QFile::decodeName(session_.currentFileName().c_str()));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

bool TMainForm::LoadLoanFile(const QString& path) {
    PullFields();
    try {
        session_.LoadLoanFile(LocalPath(path));
    } catch (const std::exception&) {
        // Every input is back as it was before the attempt.
        PushFields();
        RefreshResult();
        const TrStrings& s = session_.strings();
        ShowError(ToQString(s.TrStrLoadFileError), ToQString(s.TrStrAttention));
        return false;
    }
    PushFields();
    RefreshCommissionSummary();
    UpdateWindowCaption();
    RefreshResult();
    return true;
}

bool TMainForm::SaveLoanFile(const QString& path) {
    PullFields();
    const QString title = ToQString(session_.strings().TrStrApplicationName);
    try {
        session_.SaveLoanFile(LocalPath(path));
    } catch (const ValidationError& error) {
        PushFields();
        ReportValidationError(error);
        return false;
    } catch (const std::exception& failure) {
        // A refused save (the loan does not calculate) or a file that cannot be written.
        PushFields();
        RefreshResult();
        ShowError(QString::fromStdString(failure.what()), title);
        return false;
    }
    PushFields();
    RefreshResult();
    UpdateWindowCaption();
    return true;
}

void TMainForm::sbSaveCrdClick() {
    if (!Run([this] { session_.Recalculate(); })) return;
    if (!session_.CalculationSucceeded()) {
        ShowError(ToQString(session_.strings().TrStrSaveFileError),
                  ToQString(session_.strings().TrStrApplicationName));
        return;
    }
    if (!session_.currentFileName().empty()) {
        SaveLoanFile(QFile::decodeName(session_.currentFileName().c_str()));
    } else {
        sbSaveAsCrdClick();
    }
}

void TMainForm::sbSaveAsCrdClick() {
    if (!Run([this] { session_.Recalculate(); })) return;
    if (!session_.CalculationSucceeded()) {
        ShowError(ToQString(session_.strings().TrStrSaveFileError),
                  ToQString(session_.strings().TrStrApplicationName));
        return;
    }
    const QString path = AskFileName(true);
    if (!path.isEmpty()) SaveLoanFile(path);
}

void TMainForm::sbLoadClick() {
    const QString path = AskFileName(false);
    if (!path.isEmpty()) LoadLoanFile(path);
}

}  // namespace vantrel
