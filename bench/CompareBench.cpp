// The comparison the window's Compare tab shows at its fullest: the current 30-year loan with 5
// fees beside three saved 30-year offers with fees. Each refresh reads the three files again,
// calculates the four loans, what each fee adds to each rate, the two charts, and renders the
// page.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchLoans.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

void BM_ComparisonPageCurrentLoanAndThreeFiles(benchmark::State& bench) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vantrel-bench-compare-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LoanSession session = bench::ThirtyYearSession(bench::MixedFees());
    for (const char* rate : {"6.9", "7.2", "8.1"}) {
        LoanSession offer = bench::ThirtyYearSession(bench::MixedFees());
        offer.form().rateText = rate;
        offer.Recalculate();
        const std::string path = (folder / (std::string("offer-") + rate + ".crd")).string();
        offer.files().Save(path);
        session.comparedFiles().Add(path);
    }
    for (auto _ : bench) {
        std::optional<std::string> page = session.ComparisonPage();
        if (!page) bench.SkipWithError("the comparison was not rendered");
        benchmark::DoNotOptimize(page);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ComparisonPageCurrentLoanAndThreeFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
