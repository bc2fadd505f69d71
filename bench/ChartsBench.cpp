// The charts page of the longest loan: three SVG pictures drawn from 361 schedule rows.
#include <benchmark/benchmark.h>

#include "BenchLoans.h"

namespace vantrel {
namespace {

// The 30-year loan with a monthly fee.
LoanSession LongestLoan() {
    CommissionList fees(1);
    fees[0] = {.Name = "Account", .PaymentPeriod = 1, .AbsValue = 10};
    return bench::ThirtyYearSession(std::move(fees));
}

// Target: at most 5 ms.
void BM_ChartsPage360Months(benchmark::State& bench) {
    LoanSession session = LongestLoan();
    if (!session.ChartsPage()) bench.SkipWithError("charts not drawn");
    for (auto _ : bench) {
        std::optional<std::string> page = session.ChartsPage();
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ChartsPage360Months)->Unit(benchmark::kMillisecond);

// The whole report with the charts inside, for comparison with the report without them.
void BM_WholeReportWithCharts360Months(benchmark::State& bench) {
    LoanSession session = LongestLoan();
    if (!session.PrintPage(Report::WholeReport)) bench.SkipWithError("report not rendered");
    for (auto _ : bench) {
        std::optional<std::string> page = session.PrintPage(Report::WholeReport);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_WholeReportWithCharts360Months)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
