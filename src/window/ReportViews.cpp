#include "window/ReportViews.h"

#include <QActionGroup>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>

#include "engine/CalculationError.h"
#include "window/ReportOutput.h"
#include "window/ReportView.h"
#include "window/TextConversions.h"

namespace vantrel {
namespace {

// A report that cannot be rendered leaves the view as it was.
void Show(ReportView* view, const std::optional<std::string>& page) {
    if (page) view->ShowPage(ToQString(*page));
}

// The views of the report tabs are not seen at first: they start later.
ReportView* FillPage(QWidget* page, const char* name, bool scrollBars) {
    ReportView* view = MakeReportView(name, page, scrollBars, ReportView::StartMode::Later);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return view;
}

QMenu* MakeMenu(QWidget* owner, const char* name) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddItem(QMenu* menu, const std::string& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(ToQString(name));
    return action;
}

// One choice of a view's period menu: the months it sets, its item's name and caption.
struct PeriodItem {
    int months;
    const char* name;
    QString caption;
};

// Adds `items` as a group of radio items, `checked` the one marked at first; choosing one
// calls `choose` with its months.
void AddPeriodItems(QMenu* menu, std::initializer_list<PeriodItem> items, int checked,
                    const std::function<void(int)>& choose) {
    auto* group = new QActionGroup(menu);
    for (const PeriodItem& item : items) {
        QAction* action = AddItem(menu, item.name, item.caption);
        action->setCheckable(true);
        action->setChecked(item.months == checked);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu,
                         [choose, months = item.months] { choose(months); });
    }
}

}  // namespace

ReportView* MakeReportView(const char* name, QWidget* parent, bool scrollBars,
                           ReportView::StartMode mode) {
    auto* view = new ReportView(parent, mode);
    view->setObjectName(QString::fromLatin1(name));
    view->SetScrollBars(scrollBars);
    return view;
}

ReportViews::ReportViews(LoanSession& session, QWidget* owner)
    : QObject(owner),
      session_(session),
      // The result and the fee summary scroll when their page does not fit (huge amounts,
      // many fees); their pages show a scroll bar only then.
      wbResult_(MakeReportView("wbResult", nullptr, true)),
      wbCommission_(MakeReportView("wbCommission", nullptr, true)) {
    // The result table was laid out for a small dialog font; the desktop's fonts are larger,
    // so the view shows it a little smaller to keep every row in sight.
    wbResult_->setZoomFactor(0.88);
    // Their panels are sized to show the whole page at once in every language; pushing the
    // result table down for the menu button would cost its last row. The button lies over the
    // empty right end of the first row there.
    wbResult_->KeepMenuCornerFree(false);
    wbCommission_->KeepMenuCornerFree(false);
}

void ReportViews::AddReportTabs(ReportOutput& output, const Pages& pages, QWidget* owner) {
    wbPaySchedule_ = FillPage(pages.schedule, "wbPaySchedule", true);
    FillFeePaymentsPage(pages.feePayments);
    wbVariantSet_ = FillPage(pages.variants, "wbVariantSet", true);
    wbAbout_ = FillPage(pages.about, "wbAbout", false);
    if (pages.charts != nullptr) wbCharts_ = FillPage(pages.charts, "wbCharts", true);
    BuildMenus(output, owner);
    // The result is what the user waits for at start: the views not seen yet start once it is
    // shown, rather than share the starting browser with it.
    connect(
        wbResult_, &ReportView::pageShown, this,
        [this, print = output.printView()] {
            for (ReportView* view :
                 {wbPaySchedule_, wbPayCommission_, wbFeeRates_, wbVariantSet_, wbAbout_, print})
                view->Start();
        },
        Qt::SingleShotConnection);
}

// The fees and what they cost belong together: what each fee adds to the effective rate sits
// under the fee payments, the two in a splitter whose divider the user can move. Without fees
// the lower view is hidden and the payments fill the page as they always did.
void ReportViews::FillFeePaymentsPage(QWidget* page) {
    auto* splitter = new QSplitter(Qt::Vertical, page);
    splitter->setObjectName(QStringLiteral("spFeePayments"));
    splitter->setChildrenCollapsible(false);
    wbPayCommission_ =
        MakeReportView("wbPayCommission", splitter, true, ReportView::StartMode::Later);
    wbFeeRates_ = MakeReportView("wbFeeRates", splitter, true, ReportView::StartMode::Later);
    splitter->addWidget(wbPayCommission_);
    splitter->addWidget(wbFeeRates_);
    // A taller window gives the rates a third of what it adds, as they have at first.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);
    wbFeeRates_->hide();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

void AddReportOutputItems(QMenu* menu, const std::string& prefix, Report report,
                          ReportOutput& output) {
    ReportOutput* target = &output;
    QObject::connect(AddItem(menu, prefix + "Print", QStringLiteral("Печать...")),
                     &QAction::triggered, target,
                     [target, report] { target->PrintReport(report); });
    QObject::connect(AddItem(menu, prefix + "Preview", QStringLiteral("Просмотр...")),
                     &QAction::triggered, target,
                     [target, report] { target->PreviewReport(report); });
    QObject::connect(AddItem(menu, prefix + "Save", QStringLiteral("Экспорт...")),
                     &QAction::triggered, target,
                     [target, report] { target->ExportReport(report); });
}

void ReportViews::BuildMenus(ReportOutput& output, QWidget* owner) {
    // Each report view's menu prints, previews and exports that report.
    QMenu* pmResult = MakeMenu(owner, "pmResult");
    // The fee summary beside the result prints and exports the result.
    AddReportOutputItems(pmResult, "pmiResult", Report::Result, output);
    wbResult_->SetPopupMenu(pmResult);
    wbCommission_->SetPopupMenu(pmResult);

    QMenu* pmPayShedule = MakeMenu(owner, "pmPayShedule");
    AddReportOutputItems(pmPayShedule, "pmiPayShedule", Report::Schedule, output);
    pmPayShedule->addSeparator();
    AddPeriodItems(pmPayShedule,
                   {{0, "pmiGroupPeriod0", QStringLiteral("Без группировки")},
                    {3, "pmiGroupPeriod3", QStringLiteral("Группировать по 3 мес.")},
                    {6, "pmiGroupPeriod6", QStringLiteral("Группировать по 6 мес.")},
                    {12, "pmiGroupPeriod12", QStringLiteral("Группировать по 12 мес.")},
                    {36, "pmiGroupPeriod36", QStringLiteral("Группировать по 36 мес.")}},
                   0, [this](int months) {
                       session_.groupPeriod = months;
                       RefreshPaySchedule();
                   });
    wbPaySchedule_->SetPopupMenu(pmPayShedule);

    QMenu* pmPayCommission = MakeMenu(owner, "pmPayCommission");
    AddReportOutputItems(pmPayCommission, "pmiPayCommission", Report::FeePayments, output);
    wbPayCommission_->SetPopupMenu(pmPayCommission);

    QMenu* pmFeeRates = MakeMenu(owner, "pmFeeRates");
    AddReportOutputItems(pmFeeRates, "pmiFeeRates", Report::FeeRates, output);
    wbFeeRates_->SetPopupMenu(pmFeeRates);

    QMenu* pmVariantSet = MakeMenu(owner, "pmVariantSet");
    AddReportOutputItems(pmVariantSet, "pmiVariantSet", Report::Variants, output);
    pmVariantSet->addSeparator();
    AddPeriodItems(pmVariantSet,
                   {{1, "pmiVariantSetPeriod1", QStringLiteral("Период 1 мес.")},
                    {2, "pmiVariantSetPeriod2", QStringLiteral("Период 2 мес.")},
                    {3, "pmiVariantSetPeriod3", QStringLiteral("Период 3 мес.")},
                    {6, "pmiVariantSetPeriod6", QStringLiteral("Период 6 мес.")}},
                   1, [this](int months) {
                       session_.variantPeriod = months;
                       RefreshVariantSet();
                   });
    wbVariantSet_->SetPopupMenu(pmVariantSet);

    if (wbCharts_ != nullptr) {
        QMenu* pmCharts = MakeMenu(owner, "pmCharts");
        AddReportOutputItems(pmCharts, "pmiCharts", Report::Charts, output);
        wbCharts_->SetPopupMenu(pmCharts);
    }
}

std::vector<QWidget*> ReportViews::LoanFigureViews() const {
    std::vector<QWidget*> views{wbResult_, wbPaySchedule_, wbPayCommission_, wbFeeRates_,
                                wbVariantSet_};
    if (wbCharts_ != nullptr) views.push_back(wbCharts_);
    return views;
}

void ReportViews::RefreshResult() {
    Show(wbResult_, session_.ResultPage());
    // A loan read while the fee payments are in sight (a file opened by its key) shows there
    // at once.
    if (wbPayCommission_ != nullptr && wbPayCommission_->isVisible()) RefreshPayCommission();
}
void ReportViews::RefreshCommissionSummary() {
    Show(wbCommission_, session_.CommissionSummaryPage());
}
void ReportViews::RefreshAbout() {
    Show(wbAbout_, session_.AboutPage());
}
void ReportViews::RefreshPaySchedule() {
    Show(wbPaySchedule_, session_.SchedulePage());
}
void ReportViews::RefreshPayCommission() {
    Show(wbPayCommission_, session_.FeePaymentsPage());
    RefreshFeeRates();
}

void ReportViews::RefreshFeeRates() {
    // Each fee's rate is a calculation of its own: the page is built only for a loan with fees,
    // and only when the fee payments are. A loan that does not calculate has its reason shown
    // once, in the payments view.
    const bool shown = !session_.commissions().empty() && session_.CalculationSucceeded();
    ShowFeeRates(shown);
    if (!shown) return;
    try {
        Show(wbFeeRates_, session_.Page(Report::FeeRates));
    } catch (const CalculationError&) {
        ShowFeeRates(false);  // the payments view says what is wrong with the loan
    }
}

// A splitter gives a view it shows again the height it had when hidden, none at first: the
// view comes back with the share of the height it had, or a third of it the first time.
void ReportViews::ShowFeeRates(bool shown) {
    if (shown != wbFeeRates_->isHidden()) return;
    auto* splitter = static_cast<QSplitter*>(wbFeeRates_->parentWidget());
    if (!shown) {
        feeRatesSplit_ = splitter->sizes();
        wbFeeRates_->hide();
        return;
    }
    wbFeeRates_->show();
    const int height = splitter->height();
    splitter->setSizes(feeRatesSplit_.isEmpty() ? QList<int>{height - height / 3, height / 3}
                                                : feeRatesSplit_);
}

void ReportViews::RefreshVariantSet() {
    try {
        Show(wbVariantSet_, session_.VariantsPage());
    } catch (const CalculationError&) {
        // The set is abandoned; the view keeps its page.
    }
}

void ReportViews::RefreshCharts() {
    if (wbCharts_ != nullptr) Show(wbCharts_, session_.ChartsPage());
}

void ReportViews::RefreshPage(const QWidget* page) {
    if (page == wbPaySchedule_->parentWidget()) RefreshPaySchedule();
    // The fee payments' page holds them in a splitter, with the fee rates.
    if (page != nullptr && page->isAncestorOf(wbPayCommission_)) RefreshPayCommission();
    if (page == wbVariantSet_->parentWidget()) RefreshVariantSet();
    if (wbCharts_ != nullptr && page == wbCharts_->parentWidget()) RefreshCharts();
}

}  // namespace vantrel
