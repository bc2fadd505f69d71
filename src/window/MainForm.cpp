#include "window/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "localization/Translation.h"
#include "window/Banner.h"
#include "window/ButtonRowLayout.h"
#include "window/CompareTab.h"
#include "window/CompactTabBarStyle.h"
#include "window/DateField.h"
#include "window/EarlyRepaymentTab.h"
#include "window/ErrorPresenter.h"
#include "window/InputsPanel.h"
#include "window/LanguageFlags.h"
#include "window/Mnemonics.h"
#include "window/QtDialogsLanguage.h"
#include "window/RateChangesDialog.h"
#include "window/RecentFilesMenu.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/ReportViews.h"
#include "window/ResultPanel.h"
#include "window/Settings.h"
#include "window/SpinButton.h"
#include "window/TextConversions.h"
#include "window/Translator.h"

namespace vantrel {
namespace {

constexpr int kClientWidth = 744;
constexpr int kClientHeight = 578;
constexpr int kBannerHeight = 100;
constexpr int kSmallWorkArea = 610;  // below this work-area height the window is compacted
constexpr int kPanelWidth = 364;
constexpr int kParametersHeight = 266;
constexpr int kCommissionViewHeight = 136;
constexpr int kSmallestCommissionViewHeight = 40;
constexpr int kResultWidth = 362;
constexpr int kResultHeight = 446;
const QColor kPanelColour(232, 232, 232);

void Colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TMainForm::TMainForm(Date today, DocumentFormatSettings display, QWidget* parent)
    : QMainWindow(parent),
      session_(today, std::move(display)),
      errorPresenter_(std::make_unique<MessageBoxErrorPresenter>()) {
    setObjectName(QStringLiteral("MainForm"));
    session_.programPath = LocalPath(QCoreApplication::applicationFilePath());

    BuildWindow();
    ConnectHandlers();
    views_->RefreshAbout();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        ApplyWorkArea(screen->availableGeometry());
    }
    session_.groupPeriod = 0;
    session_.variantPeriod = 1;
    session_.form().ApplyRepaymentType(0);
    session_.form().SetInitialMode(InitialMode::PercentInput);
    session_.form().SetTimeMode(TimeMode::MonthsInput);
    session_.form().openDate = today;
    session_.SetCommissions({});
    PushFields();
    Recalculate();
    views_->RefreshPayCommission();
    views_->RefreshCommissionSummary();
}

TMainForm::~TMainForm() = default;

void TMainForm::SetErrorPresenter(std::unique_ptr<ErrorPresenter> presenter) {
    errorPresenter_ = std::move(presenter);
}

// --- Building ------------------------------------------------------------------------------

void TMainForm::BuildWindow() {
    // The browser engine and its page process take longer to start than all the rest: the
    // first tab's views come first and start them, and the window is built while they start.
    views_ = new ReportViews(session_, this);

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* client = new QWidget(this);
    Colour(client, Qt::white);
    setCentralWidget(client);
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);

    auto* banner = new QLabel(client);
    banner->setObjectName(QStringLiteral("imBanner"));
    banner->setFixedHeight(kBannerHeight);
    banner->setPixmap(QPixmap::fromImage(LoadBanner()));

    pageControl1_ = new QTabWidget(client);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // Where the captions are wider than the window, every tab stays in sight with a shortened
    // caption (and its full text as tooltip) instead of the last ones hiding behind arrows.
    pageControl1_->setUsesScrollButtons(false);
    pageControl1_->setElideMode(Qt::ElideRight);
    CompactTabBarStyle::Apply(pageControl1_->tabBar());
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(banner);
    column->addWidget(pageControl1_, 1);

    const auto addPage = [this](const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        Colour(page, Qt::white);
        pageControl1_->addTab(page, caption);
        return page;
    };
    tsMain_ = addPage("tsMain", QStringLiteral("Условия кредита"));
    ReportViews::Pages pages{};
    pages.schedule = addPage("tsPayShedule", QStringLiteral("График погашения кредита"));
    pages.feePayments = addPage("tsPayCommission", QStringLiteral("Комиссионные сборы"));
    pages.variants = addPage("tsVariants", QStringLiteral("Варианты"));
    pages.charts = addPage("tsCharts", QStringLiteral("Графики"));
    pages.about = addPage("tsAbout", QStringLiteral("О программе"));

    output_ = new ReportOutput(session_, this, *this);
    views_->AddReportTabs(*output_, pages, this);
    // The extra repayments and their comparison, before the About tab.
    early_ = new EarlyRepaymentTab(session_, *output_, *this, this);
    Colour(early_, Qt::white);
    // Its view is not seen at first either: it starts with the report tabs' views.
    connect(views_->result(), &ReportView::pageShown, early_->view(), &ReportView::Start,
            Qt::SingleShotConnection);
    pageControl1_->insertTab(pageControl1_->indexOf(pages.about), early_,
                             QStringLiteral("Досрочно"));
    BuildCompareTab(pages.about);
    Colour(compare_, Qt::white);
    BuildMainTab();
    rateChanges_ = new RateChangesDialog(session_, *this, this);
    BuildLanguageMenu();

    // The holders of the file dialogs' filters, which the translation tables rewrite.
    const auto makeDialogHolder = [this](const char* name, const QString& filter) {
        auto* holder = new QObject(this);
        holder->setObjectName(QString::fromLatin1(name));
        holder->setProperty(kFilterProperty, filter);
    };
    const QString loanFilter = QStringLiteral("Условия кредита (*.crd)|*.crd|Все файлы (*.*)|*.*");
    makeDialogHolder("OpenDialog", loanFilter);
    makeDialogHolder("SaveCrdlDialog", loanFilter);
    makeDialogHolder(
        "HtmlSaveDialog",
        QStringLiteral("Веб-страница, только HTML (*.htm; *.html)|*.htm; *.html|Документ Word 97 "
                       "(*.doc)|*.doc|Книга Excel (*.xlsx)|*.xlsx|Таблица CSV, UTF-8 "
                       "(*.csv)|*.csv|Все файлы (*.*)|*.*"));
    FitButtons();
}

// The first tab: the inputs over the fee summary and the file buttons on the left, the result
// on the right.
void TMainForm::BuildMainTab() {
    inputs_ = new InputsPanel(session_.display, tsMain_);
    inputs_->setFixedSize(kPanelWidth, kParametersHeight);
    Colour(inputs_, kPanelColour);
    views_->commissionSummary()->setFixedWidth(kPanelWidth);
    sbLoad_ = MakeCommandButton("sbLoad", tsMain_, QStringLiteral("Открыть"));
    sbSaveCrd_ = MakeCommandButton("sbSaveCrd", tsMain_, QStringLiteral("Сохранить"));
    sbSaveAsCrd_ = MakeCommandButton("sbSaveAsCrd", tsMain_, QStringLiteral("Сохранить как ..."));
    sbRecent_ = MakeCommandButton("sbRecent", tsMain_, QStringLiteral("Недавние"));
    recentFiles_ = new RecentFilesMenu(sbRecent_, this);
    result_ = new ResultPanel(views_->result(), tsMain_);
    Colour(result_, kPanelColour);

    auto* fileButtons = new ButtonRowLayout(kButtonGap);
    for (QToolButton* button : {sbLoad_, sbSaveCrd_, sbSaveAsCrd_, sbRecent_}) {
        fileButtons->addWidget(button);
    }
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(inputs_);
    left->addSpacing(4);
    left->addWidget(views_->commissionSummary());
    left->addSpacing(6);
    left->addLayout(fileButtons);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(result_);
    right->addStretch(1);
    auto* row = new QHBoxLayout(tsMain_);
    row->setContentsMargins(4, 4, 0, 0);
    row->setSpacing(6);
    row->addLayout(left);
    row->addLayout(right);
    row->addStretch(1);

    // Enter anywhere presses the window's default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, inputs_->updateButton(), &QPushButton::click);
    }
}

void TMainForm::BuildLanguageMenu() {
    // The check marks come from the tables: each checks its own language.
    pmLanguage_ = new QMenu(this);
    pmLanguage_->setObjectName(QStringLiteral("pmLanguage"));
    for (const auto& [code, name, caption] :
         {std::tuple{"en", "pmiLangEnglish", QStringLiteral("Английский")},
          std::tuple{"fr", "pmiLangFrench", QStringLiteral("Французский")},
          std::tuple{"de", "pmiLangGerman", QStringLiteral("Немецкий")},
          std::tuple{"ru", "pmiLangRussian", QStringLiteral("Русский")}}) {
        QAction* action = pmLanguage_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, code = code] { ApplyLanguage(QString::fromLatin1(code)); });
    }
}

void TMainForm::ConnectHandlers() {
    BuildShortcuts();
    ConnectUnfinishedMark();
    connect(inputs_, &InputsPanel::spinClicked, this, [this](InputField field, bool up) {
        if (reportingError_) return;  // a step queued before the box came up
        Run([this, field, up] { session_.Spin(field, up); });
    });
    for (const InputFieldBinding& binding : inputs_->fields()) {
        for (const ModeButton& mode : binding.modes) {
            connect(mode.button, &QToolButton::clicked, this,
                    [this, switchTo = mode.switchTo, isCurrent = mode.isCurrent] {
                        if (isCurrent(session_.modes())) {
                            PushFields();  // the chosen mode stays chosen
                            return;
                        }
                        Run([&] { (session_.*switchTo)(); });
                    });
        }
    }
    connect(inputs_, &InputsPanel::fieldLeft, this, &TMainForm::FieldLeft);
    connect(inputs_->updateButton(), &QPushButton::clicked, this, &TMainForm::Recalculate);
    connect(inputs_, &InputsPanel::currencyChanged, this, &TMainForm::RefreshInputCaptions);
    connect(inputs_, &InputsPanel::repaymentTypeChanged, this,
            [this](int index) { Run([this, index] { session_.ChangeRepaymentType(index); }); });
    connect(inputs_, &InputsPanel::openDateChanged, this, &TMainForm::Recalculate);
    connect(inputs_->commissionButton(), &QPushButton::clicked, this,
            &TMainForm::btSetCommissionClick);
    connect(inputs_->rateChangesButton(), &QToolButton::clicked, rateChanges_,
            &RateChangesDialog::Start);
    connect(pageControl1_, &QTabWidget::currentChanged, this,
            [this] { views_->RefreshPage(pageControl1_->currentWidget()); });
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this] {
        if (pageControl1_->currentWidget() == early_) early_->Refresh();
        RefreshCompareTabIfShown();
    });
    connect(sbLoad_, &QToolButton::clicked, this, &TMainForm::sbLoadClick);
    connect(sbSaveCrd_, &QToolButton::clicked, this, &TMainForm::sbSaveCrdClick);
    connect(sbSaveAsCrd_, &QToolButton::clicked, this, &TMainForm::sbSaveAsCrdClick);
    connect(recentFiles_, &RecentFilesMenu::openRequested, this, &TMainForm::OpenRecentFile);
    connect(recentFiles_, &RecentFilesMenu::filesMissing, this, &TMainForm::RecentFilesMissing);
    connect(result_->printButton(), &QToolButton::clicked, output_,
            [this] { output_->PrintReport(Report::WholeReport); });
    connect(result_->previewButton(), &QToolButton::clicked, output_,
            [this] { output_->PreviewReport(Report::WholeReport); });
    connect(result_->exportButton(), &QToolButton::clicked, output_,
            [this] { output_->ExportReport(Report::WholeReport); });
    connect(result_->languageButton(), &QToolButton::clicked, this,
            [this] { pmLanguage_->popup(result_->languageButton()->mapToGlobal(QPoint(0, 0))); });
}

// --- Session binding -----------------------------------------------------------------------

void TMainForm::PullFields() {
    inputs_->Pull(session_.form());
}

void TMainForm::PushFields() {
    calculatedInputs_.reset();  // fields put up by anything but a recalculation
    // Read after a translation table rewrote the other captions: a language or mode change
    // chooses the composed captions' mnemonics anew.
    inputs_->Push(session_.form(), MnemonicsInUse(tsMain_, inputs_->ComposedCaptions()));
    sbSaveCrd_->setEnabled(session_.CalculationSucceeded());
    sbSaveAsCrd_->setEnabled(session_.CalculationSucceeded());
    if (early_) early_->RefreshList();  // a loaded file, a language, a repayment type
    RefreshCompareTabIfShown();         // the loan it compares, or its name, may differ
    UpdateWindowCaption();              // the loan may now differ from the one kept
    NameControlsForScreenReaders();     // captions change with modes and languages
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
    views_->RefreshResult();
    InputsRead();
    return true;
}

bool TMainForm::ReadInputsThen(const std::function<void()>& action) {
    const bool read = Run([this, &action] {
        session_.Recalculate();
        if (action) action();
    });
    if (read) calculatedInputs_ = inputs_->Snapshot();
    return read;
}

void TMainForm::ReportValidationError(const ValidationError& error) {
    InputRefused(error);
    if (TabSwitchUnderWay()) {
        // Leaving the field while the tab bar changes pages: the box waits for the change.
        if (!refusalAfterTabSwitch_) refusalAfterTabSwitch_ = error;
        QTimer::singleShot(0, this, &TMainForm::FinishTabSwitch);  // should the change not end
        return;
    }
    if (error.field()) {
        // Moving the focus leaves another field, which must not be read again: that would
        // refuse a second time and open a second box.
        const bool wasReporting = std::exchange(reportingError_, true);
        pageControl1_->setCurrentWidget(tsMain_);
        inputs_->FocusField(*error.field());
        reportingError_ = wasReporting;
    }
    const QString message = ToQString(error.what());
    emit validationFailed(message);
    ShowError(message, DisplayText(session_.strings().TrStrApplicationName));
}

void TMainForm::ShowError(const QString& message, const QString& caption) {
    const bool wasReporting = reportingError_;
    reportingError_ = true;
    SpinButton::ReleaseAll(this);  // a held arrow must not step again behind the box
    errorPresenter_->ShowError(this, caption, message);
    reportingError_ = wasReporting;
}

void TMainForm::ShowError(const QString& message) {
    ShowError(message, DisplayText(session_.strings().TrStrApplicationName));
}

// Leaving a field unchanged (as switching tabs does) would only calculate and show the same
// result again.
void TMainForm::FieldLeft() {
    if (reportingError_) return;
    if (calculatedInputs_ && *calculatedInputs_ == inputs_->Snapshot()) return;
    Recalculate();
}

// --- Operations ----------------------------------------------------------------------------

void TMainForm::Recalculate() {
    ReadInputs();
}

void TMainForm::RefreshInputCaptions() {
    PullFields();
    PushFields();
    views_->RefreshCommissionSummary();
    Recalculate();
}

void TMainForm::UpdateWindowCaption() {
    const QString name = DisplayText(session_.strings().TrStrApplicationName);
    const QString path = ToQString(session_.files().currentFileName());
    // A changed loan shows "*" before its name, the way desktops mark unsaved work; the mark
    // is written out rather than through Qt's "[*]" placeholder so that the title reads the
    // same wherever it is shown or read back.
    setWindowTitle(
        (session_.files().Modified() ? QStringLiteral("*") : QString()) +
        (path.isEmpty() ? name : QFileInfo(path).fileName() + QStringLiteral(" - ") + name));
}

void TMainForm::ApplyWorkArea(const QRect& workArea) {
    commissionSummaryShrink_ =
        workArea.height() < kSmallWorkArea ? kSmallWorkArea - workArea.height() : 0;
    // The window takes its default size for the work area, which is also its smallest.
    setMinimumSize(DefaultClientSize());
    if (!isMaximized()) resize(DefaultClientSize());
    LayOut();
    if (commissionSummaryShrink_ > 0) {
        // The frame takes the rest of the work area's height; the window sits at its top.
        move(workArea.left() + (workArea.width() - kClientWidth) / 2, workArea.top());
    } else {
        move(workArea.left() + (workArea.width() - kClientWidth) / 2,
             workArea.top() + (workArea.height() - kClientHeight) / 2);
    }
}

// The fee summary keeps room for a row or two; a lower work area gets a window taller than
// itself rather than controls over each other.
int TMainForm::Shrink() const {
    return std::min(commissionSummaryShrink_,
                    kCommissionViewHeight - kSmallestCommissionViewHeight);
}

QSize TMainForm::DefaultClientSize() const {
    return {kClientWidth, kClientHeight - Shrink()};
}

// The heights that shrink with a small work area, and the result, which takes what the window
// has beyond its default size; the layouts place everything else. The inputs and the fee
// summary under them keep their size and place.
void TMainForm::LayOut() {
    const QSize growth = (size() - DefaultClientSize()).expandedTo(QSize(0, 0));
    views_->commissionSummary()->setFixedHeight(kCommissionViewHeight - Shrink());
    result_->setFixedSize(kResultWidth + growth.width(),
                          kResultHeight - Shrink() + growth.height());
}

void TMainForm::FitButtons() {
    FitButtonsToCaptions(font(), {sbLoad_, sbSaveCrd_, sbSaveAsCrd_, sbRecent_}, kPanelWidth);
    FitButtonsToCaptions(font(),
                         {result_->previewButton(), result_->printButton(), result_->exportButton(),
                          result_->languageButton()},
                         result_->ButtonRowWidth());
}

void TMainForm::ApplyLanguage(const QString& code) {
    const QString lower = code.toLower();
    QToolButton* language = result_->languageButton();
    language->setIcon(LanguageFlag(lower));
    // The translated lists would lose the selections: read them first.
    PullFields();
    WriteSettingString(QStringLiteral("Language"), lower);
    UseQtDialogsLanguage(lower);
    std::vector<QWidget*> windows{this};
    if (commEditForm_) windows.push_back(commEditForm_);
    for (const char* table : {"MAIN_FORM_XML", "COMMISSION_EDIT_FORM_XML"}) {
        // A language without tables keeps English texts.
        std::optional<std::string_view> bytes = FindTranslationTable(ToStdString(lower), table);
        if (!bytes) bytes = FindTranslationTable("en", table);
        const std::vector<QSignalBlocker> quiet = inputs_->BlockInputSignals();
        if (bytes) ApplyWindowTable(*bytes, windows);
    }
    std::optional<ValidationError> refusal;
    try {
        session_.ApplyLanguage(ToStdString(lower));
    } catch (const ValidationError& error) {
        refusal = error;
    }
    languageCode_ = ToQString(session_.languageCode());
    PushFields();
    if (!refusal) {
        views_->RefreshResult();
        InputsRead();
    }
    language->setVisible(true);
    for (auto* field : findChildren<DateField*>()) field->SetLanguage(QLocale(lower));
    views_->RefreshAbout();
    UpdateWindowCaption();
    views_->RefreshCommissionSummary();
    FitButtons();
    update();
    // The window is complete in the new language before a box opens over it.
    if (refusal) ReportValidationError(*refusal);
}

void TMainForm::FinishStartup(const QStringList& arguments) {
    inputs_->SelectFirstCurrency();
    RefreshInputCaptions();             // calculates the loan the fields now hold
    session_.files().MarkUnmodified();  // the loan the program starts with has nothing to lose
    UpdateWindowCaption();
    if (arguments.size() == 1) LoadLoanFile(arguments.front());
}

}  // namespace vantrel
