// The loan with extra repayments: 360 months, 50 extra repayments and 5 fees.
#include <benchmark/benchmark.h>

#include "BenchLoans.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

using bench::FiftyExtras;
using bench::MixedFees;

LoanSession LoanWithExtras() {
    LoanSession session = bench::ThirtyYearSession(MixedFees());
    session.extraRepayments().Set(FiftyExtras(session.form().openDate));
    return session;
}

// The schedule with the extra repayments, its fees and its effective rate.
void BM_EarlyRepayment360With50ExtrasAnd5Fees(benchmark::State& bench) {
    const LoanSession session = LoanWithExtras();
    const CalculationState& state = session.state();
    for (auto _ : bench) {
        EarlyRepaymentResult result = CalculateEarlyRepayment(state);
        benchmark::DoNotOptimize(result.state.EffectiveRate);
    }
}
BENCHMARK(BM_EarlyRepayment360With50ExtrasAnd5Fees)->Unit(benchmark::kMicrosecond);

// The comparison document through the session: the calculation and the writing.
void BM_EarlyRepaymentDocument360(benchmark::State& bench) {
    LoanSession session = LoanWithExtras();
    for (auto _ : bench) benchmark::DoNotOptimize(session.EarlyRepaymentDocument().size());
}
BENCHMARK(BM_EarlyRepaymentDocument360)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
