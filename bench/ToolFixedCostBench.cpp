// The fixed cost every run of vantrel-report pays before its document: a session in a
// language, and reading a fees file. (scripts/bench-report-process.py measures whole runs.)
#include <benchmark/benchmark.h>

#include <string>

#include "documents/LoanConditionsFile.h"
#include "localization/Currencies.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

void BM_SessionInALanguage(benchmark::State& bench) {
    for (auto _ : bench) {
        LoanSession session(MakeDate(2026, 2, 15), DocumentFormatSettings{".", "/", "dd/mm/yyyy"});
        session.ApplyLanguage("en");
        benchmark::DoNotOptimize(session.form().CurrencyName());
    }
}
BENCHMARK(BM_SessionInALanguage)->Unit(benchmark::kMicrosecond);

void BM_CurrencyList(benchmark::State& bench) {
    for (auto _ : bench) benchmark::DoNotOptimize(CurrencyList("RU").size());
}
BENCHMARK(BM_CurrencyList)->Unit(benchmark::kMicrosecond);

// A small file: the cost is in preparing to read, not in the bytes.
void BM_ReadFeesFile(benchmark::State& bench) {
    const std::string path = std::string(VANTREL_SOURCE_DIR) + "/examples/example.crd";
    for (auto _ : bench) benchmark::DoNotOptimize(ReadLoanConditionsFile(path).commissions.size());
}
BENCHMARK(BM_ReadFeesFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
