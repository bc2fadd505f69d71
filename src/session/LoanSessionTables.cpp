// The table reports of the session's loan, for the spreadsheet exports.
#include "session/LoanSession.h"

namespace vantrel {

ReportTable LoanSession::Table(TableReport report) const {
    switch (report) {
        case TableReport::Schedule:
            return BuildScheduleTable(state_, Context(), display, groupPeriod);
        case TableReport::FeePayments:
            return BuildFeePaymentsTable(state_, Context());
        case TableReport::Variants:
            return BuildVariantsTable(state_, Context(), Variants());
        case TableReport::EarlyRepayment: {
            const std::optional<EarlyRepaymentResult> early = EarlyRepayment();
            // Refused in the user's words: the list is empty (a loan that was not calculated
            // has no tables at all).
            if (!early) throw std::runtime_error(strings_.TrStrEarlyNone);
            return BuildEarlyRepaymentTable(*early, Context());
        }
        case TableReport::ChartData: {
            // As the charts: a list the early repayment tab refuses leaves the loan as
            // scheduled.
            std::optional<EarlyRepaymentResult> early;
            try {
                early = EarlyRepayment();
            } catch (const std::exception&) {
            }
            return BuildChartDataTable(state_, early ? &*early : nullptr, Context());
        }
    }
    throw std::logic_error("unknown table report");
}

void LoanSession::ExportTable(TableReport report, const std::string& path,
                              SpreadsheetFormat format) const {
    WriteSpreadsheetExport(Table(report), path, format, display);
}

}  // namespace vantrel
