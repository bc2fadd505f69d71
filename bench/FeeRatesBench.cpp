// What each fee adds to the effective rate, for a 30-year loan with 5 fees: the loan calculated
// seven times (all fees, none, and without each fee), and the page document built from it.
#include <benchmark/benchmark.h>

#include "BenchLoans.h"
#include "engine/FeeRateContributions.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

void BM_FeeRateContributions360With5Fees(benchmark::State& bench) {
    const LoanSession session = bench::ThirtyYearSession(bench::MixedFees());
    const CalculationState& loan = session.state();
    for (auto _ : bench) {
        FeeRateContributions contributions = ContributionsOf(loan);
        benchmark::DoNotOptimize(contributions.withAllFees);
    }
}
BENCHMARK(BM_FeeRateContributions360With5Fees)->Unit(benchmark::kMicrosecond);

void BM_FeeRatesDocument360With5Fees(benchmark::State& bench) {
    LoanSession session = bench::ThirtyYearSession(bench::MixedFees());
    for (auto _ : bench) {
        std::string document = session.Document(Report::FeeRates);
        benchmark::DoNotOptimize(document.data());
    }
}
BENCHMARK(BM_FeeRatesDocument360With5Fees)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
