// Medians of turning a document into the page a view shows: parse, transform, serialise.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "BenchLoans.h"
#include "presentation/ReportRenderer.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// The long loan with a monthly and a yearly fee: most rows have a charge.
LoanSession LongLoanWithFees() {
    CommissionList fees(2);
    fees[0] = {.Name = "Account", .PaymentPeriod = 1, .AbsValue = 10};
    fees[1] = {
        .Name = "Life", .PaymentPeriod = 4, .ValueType = 1, .RelBaseValue = 1, .RelValue = 0.5};
    return bench::ThirtyYearSession(std::move(fees));
}

void RenderPage(benchmark::State& bench, const std::string& document, const char* stylesheet) {
    if (!RenderReport(document, "EN", stylesheet)) bench.SkipWithError("render failed");
    for (auto _ : bench) {
        std::optional<std::string> page = RenderReport(document, "EN", stylesheet);
        benchmark::DoNotOptimize(page);
    }
}

void BM_RenderSchedulePage361Rows(benchmark::State& bench) {
    LoanSession session = LongLoanWithFees();
    RenderPage(bench, session.Document(Report::Schedule), "PAY_SHEDULE_XSL");
}
BENCHMARK(BM_RenderSchedulePage361Rows)->Unit(benchmark::kMillisecond);

void BM_RenderResultPage(benchmark::State& bench) {
    LoanSession session = LongLoanWithFees();
    RenderPage(bench, session.Document(Report::Result), "RESULT_XSL");
}
BENCHMARK(BM_RenderResultPage)->Unit(benchmark::kMicrosecond);

void BM_RenderFeePaymentsPage361Rows(benchmark::State& bench) {
    LoanSession session = LongLoanWithFees();
    RenderPage(bench, session.Document(Report::FeePayments), "PAY_COMMISSION_XSL");
}
BENCHMARK(BM_RenderFeePaymentsPage361Rows)->Unit(benchmark::kMillisecond);

// The long loan with `count` monthly fees: every payment date names each of them, so the page
// grows with fees times dates and naming a fee must not depend on how many there are.
LoanSession LongLoanWithMonthlyFees(int count) {
    CommissionList fees;
    for (int i = 0; i < count; ++i) {
        fees.push_back({.Name = "Fee " + std::to_string(i + 1), .PaymentPeriod = 1, .AbsValue = 1});
    }
    return bench::ThirtyYearSession(std::move(fees));
}

void BM_RenderFeePaymentsPageManyFees(benchmark::State& bench) {
    LoanSession session = LongLoanWithMonthlyFees(static_cast<int>(bench.range(0)));
    RenderPage(bench, session.Document(Report::FeePayments), "PAY_COMMISSION_XSL");
}
BENCHMARK(BM_RenderFeePaymentsPageManyFees)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The whole-report print holds the same fee-payment table after the schedule.
void BM_RenderWholeReportManyFees(benchmark::State& bench) {
    LoanSession session = LongLoanWithMonthlyFees(static_cast<int>(bench.range(0)));
    RenderPage(bench, session.PrintDocument(Report::WholeReport), "PRINT_XSL");
}
BENCHMARK(BM_RenderWholeReportManyFees)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The largest fee list a file may hold: kMaxFees monthly fees with names of kMaxFeeNameLength
// characters on the longest loan. Opening it and rendering every page the window shows (and
// the whole-report print) must stay within 2 s and 300 MB; the counter is the process's peak
// resident memory, so run this benchmark alone (--benchmark_filter=LargestAcceptedFeeFile).
void BM_OpenAndRenderLargestAcceptedFeeFile(benchmark::State& bench) {
    CommissionList fees;
    for (size_t i = 0; i < kMaxFees; ++i) {
        std::string name = "Fee " + std::to_string(i + 1) + " ";
        name.resize(kMaxFeeNameLength, 'x');
        fees.push_back({.Name = name, .PaymentPeriod = 1, .AbsValue = 1});
    }
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vantrel-bench-fees-" + std::to_string(::getpid()) + ".crd"))
                                 .string();
    bench::ThirtyYearSession(std::move(fees)).files().Save(path);
    for (auto _ : bench) {
        LoanSession session(MakeDate(2026, 2, 15), DocumentFormatSettings{".", "/", "dd/mm/yyyy"});
        session.ApplyLanguage("en");
        session.files().Load(path);
        size_t bytes = 0;
        for (const std::optional<std::string>& page :
             {session.ResultPage(), session.CommissionSummaryPage(), session.SchedulePage(),
              session.FeePaymentsPage(), session.VariantsPage(), session.ChartsPage(),
              session.EarlyRepaymentPage(), session.PrintPage(Report::WholeReport)}) {
            if (!page) bench.SkipWithError("a page was not rendered");
            bytes += page ? page->size() : 0;
        }
        benchmark::DoNotOptimize(bytes);
    }
    std::filesystem::remove(path);
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    bench.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_OpenAndRenderLargestAcceptedFeeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantrel
