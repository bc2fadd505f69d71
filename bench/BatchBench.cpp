// The per-row work of vantrel-report --batch: one loan read from its cells, priced and written
// as an output line, and a whole generated batch in memory. (scripts/bench-batch.sh measures
// whole runs of the tool on 10,000 and 100,000 rows, with their peak memory.)
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "report/BatchPricing.h"

namespace vantrel {
namespace {

BatchSettings Settings() {
    BatchSettings settings;
    settings.today = MakeDate(2026, 2, 15);
    settings.folder = std::string(VANTREL_SOURCE_DIR) + "/examples";
    return settings;
}

const std::vector<std::string> kHeader = {"base-value", "down-percent", "term-months", "rate",
                                          "type",       "start",        "fees"};

void BM_BatchRow(benchmark::State& bench, std::vector<std::string> cells) {
    const BatchPricer pricer(kHeader, Settings());
    std::string out;
    for (auto _ : bench) {
        out.clear();
        pricer.AppendRowLine(out, cells);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK_CAPTURE(BM_BatchRow, Annuity360MonthsWithFees,
                  {"250000", "20", "360", "7.5", "0", "2026-03-01", "example.crd"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRow, Annuity60MonthsNoFees,
                  {"25000", "10", "60", "9", "0", "2026-03-01", ""})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRow, Differentiated240MonthsWithFees,
                  {"180000", "15", "240", "6", "1", "2026-03-01", "example.crd"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRow, RefusedText, {"250000", "20", "360", "seven", "0", "", ""})
    ->Unit(benchmark::kMicrosecond);

// 1000 rows of every type and term, as a broker's file would mix them.
void BM_BatchOfThousandLoans(benchmark::State& bench) {
    std::string csv = "base-value,down-percent,term-months,rate,type,start,fees\n";
    for (int row = 0; row < 1000; ++row) {
        csv += std::to_string(50000 + row * 250) + "," + std::to_string(row % 40) + "," +
               std::to_string(12 + row % 349) + "," + std::to_string(3 + row % 9) + ".25," +
               std::to_string(row % 4) + ",2026-03-01," + (row % 3 == 0 ? "example.crd" : "") +
               "\n";
    }
    for (auto _ : bench) {
        std::istringstream input(csv);
        size_t bytes = 0;
        RunBatch(
            *input.rdbuf(), Settings(), [&](std::string_view text) { bytes += text.size(); },
            [](size_t) {});
        benchmark::DoNotOptimize(bytes);
    }
    bench.SetItemsProcessed(bench.iterations() * 1000);
}
BENCHMARK(BM_BatchOfThousandLoans)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrel
