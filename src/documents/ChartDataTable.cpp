#include "documents/DocumentPieces.h"
#include "documents/ReportTables.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// A heading of a figure drawn for both loans, named as the charts' legend names its line.
std::string Compared(const std::string& heading, const std::string& loan) {
    return heading + " (" + loan + ")";
}

// The interest and fees paid up to each row of `schedule`, to the cent.
struct RunningCosts {
    std::vector<double> interest, fees;
};

RunningCosts RunningCostsOf(const PaymentSchedule& schedule) {
    RunningCosts costs;
    double interest = 0, fees = 0;
    for (const PaymentRow& row : schedule) {
        interest = RoundMoney(interest + row.interest);
        fees = RoundMoney(fees + row.commission);
        costs.interest.push_back(interest);
        costs.fees.push_back(fees);
    }
    return costs;
}

TableCell Money(double value) {
    return TableCell::Amount(DocumentAmount(value));
}

}  // namespace

ReportTable BuildChartDataTable(const CalculationState& state, const EarlyRepaymentResult* early,
                                const DocumentContext& context) {
    RequireCalculatedSchedule(state);
    if (early) RequireCalculatedSchedule(early->state);
    const TrStrings& s = context.strings;
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileCharts);
    const auto named = [&](const std::string& heading, const std::string& loan) {
        return early ? Compared(heading, loan) : heading;
    };
    table.headings = {s.TrStrTablePaymentDate};
    for (const std::string* heading :
         {&s.TrStrChartBalance, &s.TrStrChartPrincipal, &s.TrStrChartInterest, &s.TrStrChartFees,
          &s.TrStrChartInterestPaid, &s.TrStrChartFeesPaid}) {
        table.headings.push_back(named(*heading, s.TrStrChartAsScheduled));
    }
    if (early) {
        for (const std::string* heading :
             {&s.TrStrChartBalance, &s.TrStrChartInterestPaid, &s.TrStrChartFeesPaid}) {
            table.headings.push_back(Compared(*heading, s.TrStrChartWithExtras));
        }
        // The amount the payments chart draws as a series of its own; it belongs to the loan
        // with extra repayments only, so its heading needs no loan named.
        table.headings.push_back(s.TrStrTableExtraRepayment);
    }

    const PaymentSchedule& schedule = state.schedule;
    const RunningCosts costs = RunningCostsOf(schedule);
    const RunningCosts costsWith = early ? RunningCostsOf(early->state.schedule) : RunningCosts{};
    size_t with = 0;  // the row of the loan with extra repayments on the same date
    for (size_t i = 0; i < schedule.size(); ++i) {
        const PaymentRow& payment = schedule[i];
        TableRow row;
        row.cells = {TableCell::Day(payment.date), Money(payment.loan_balance),
                     Money(payment.repayment),     Money(payment.interest),
                     Money(payment.commission),    Money(costs.interest[i]),
                     Money(costs.fees[i])};
        if (early) {
            const PaymentSchedule& rowsWith = early->state.schedule;
            while (with < rowsWith.size() && rowsWith[with].date < payment.date) ++with;
            if (with < rowsWith.size() && rowsWith[with].date == payment.date) {
                row.cells.push_back(Money(rowsWith[with].loan_balance));
                row.cells.push_back(Money(costsWith.interest[with]));
                row.cells.push_back(Money(costsWith.fees[with]));
                row.cells.push_back(Money(with < early->extra.size() ? early->extra[with] : 0));
            } else {
                // That loan has ended (or has no payment on this date).
                row.cells.insert(row.cells.end(), 4, TableCell::Blank());
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vantrel
