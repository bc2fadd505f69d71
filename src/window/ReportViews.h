#pragma once

#include <QList>
#include <QObject>
#include <string>
#include <vector>

#include "session/LoanSession.h"
#include "window/ReportView.h"

class QMenu;
class QWidget;

namespace vantrel {

class ReportOutput;

// The report views of the window and their popup menus: the result and the fee summary on the
// first tab, the schedule, fee payments (over what each fee adds to the effective rate),
// variants and about pages on the others. Each view shows the session's page for it; each menu
// prints, previews and exports its report.
class ReportViews : public QObject {
    Q_OBJECT

  public:
    // The report tabs' pages get their views here; the first tab's two views are placed by the
    // window.
    struct Pages {
        QWidget* schedule;
        QWidget* feePayments;
        QWidget* variants;
        QWidget* about;
        QWidget* charts = nullptr;
    };
    // Makes the two views of the first tab, whose pages the user waits for at start: the first
    // of them starts the browser engine and its page process, which take longer than all the
    // rest of the window, so the window makes this object before anything else.
    ReportViews(LoanSession& session, QWidget* owner);
    // Fills the report tabs' pages with their views and gives every view its popup menu; comes
    // before any of the refreshes below.
    void AddReportTabs(ReportOutput& output, const Pages& pages, QWidget* owner);

    ReportView* result() const { return wbResult_; }
    ReportView* commissionSummary() const { return wbCommission_; }
    // What each fee adds to the effective rate, under the fee payments; hidden without fees.
    ReportView* feeRates() const { return wbFeeRates_; }
    // The views that show the loan's figures: the result and the report tabs but the fee
    // summary and About.
    std::vector<QWidget*> LoanFigureViews() const;

    void RefreshResult();
    void RefreshCommissionSummary();
    void RefreshAbout();
    void RefreshPaySchedule();
    // The fee payments and, below them, what each fee adds to the rate.
    void RefreshPayCommission();
    void RefreshVariantSet();
    void RefreshCharts();
    // Rebuilds the report of the tab that holds `page`, if it holds one.
    void RefreshPage(const QWidget* page);

  private:
    void BuildMenus(ReportOutput& output, QWidget* owner);
    void FillFeePaymentsPage(QWidget* page);
    void RefreshFeeRates();
    void ShowFeeRates(bool shown);

    LoanSession& session_;
    ReportView *wbResult_, *wbCommission_;
    ReportView *wbPaySchedule_ = nullptr, *wbPayCommission_ = nullptr, *wbVariantSet_ = nullptr,
               *wbAbout_ = nullptr, *wbCharts_ = nullptr, *wbFeeRates_ = nullptr;
    QList<int> feeRatesSplit_;  // the fee payments' and rates' heights when the rates were hidden
};

// Adds to a view's popup menu the items that print, preview and export `report`, named `prefix`
// followed by "Print", "Preview" and "Save" (their captions come from the translation tables).
void AddReportOutputItems(QMenu* menu, const std::string& prefix, Report report,
                          ReportOutput& output);

// A report view named `name`, with scroll bars when `scrollBars`.
ReportView* MakeReportView(const char* name, QWidget* parent, bool scrollBars,
                           ReportView::StartMode mode = ReportView::StartMode::AtOnce);

}  // namespace vantrel
