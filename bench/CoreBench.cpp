// Medians of the engine's and the writers' hot paths on a 30-year loan.
#include <benchmark/benchmark.h>

#include "BenchLoans.h"
#include "engine/AnnuitySolver.h"
#include "engine/Calculation.h"
#include "engine/Variants.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

using bench::MixedFees;

LoanSession ThirtyYearLoan(bool fromPayment) {
    LoanSession session = bench::ThirtyYearSession(MixedFees());
    if (fromPayment) {
        session.form().SetValueMode(ValueMode::AnnuityValueInput);
        session.form().baseValueText = "1500";
        session.Recalculate();
    }
    return session;
}

void BM_Calculate360WithFiveFees(benchmark::State& bench) {
    const LoanSession session = ThirtyYearLoan(false);
    const CalculationState& terms = session.state();
    CalculationState loan;
    for (auto _ : bench) {
        CalculateInto(terms, loan);
        benchmark::DoNotOptimize(loan.EffectiveRate);
    }
}
BENCHMARK(BM_Calculate360WithFiveFees);

// The engine's variant set on its own copy of the loan, in annuity-payment input or, as the
// variants document of a loan with a price computes it, in price input.
void BM_BuildVariantSet360(benchmark::State& bench, bool paymentInput) {
    const LoanSession session = ThirtyYearLoan(paymentInput);
    const CalculationState state = session.state();
    int variants = 0;
    const VariantSink sink = [&](const CalculationState&, bool) { ++variants; };
    for (auto _ : bench) {
        BuildVariantSet(state, 1, sink);
    }
    benchmark::DoNotOptimize(variants);
}
BENCHMARK_CAPTURE(BM_BuildVariantSet360, FromPayment, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildVariantSet360, FromPrice, false)->Unit(benchmark::kMicrosecond);

// The whole variants document through the session: the set and the writing.
void BM_VariantsDocument360FromPayment(benchmark::State& bench) {
    LoanSession session = ThirtyYearLoan(true);
    for (auto _ : bench) benchmark::DoNotOptimize(session.Document(Report::Variants).size());
}
BENCHMARK(BM_VariantsDocument360FromPayment)->Unit(benchmark::kMicrosecond);

void BM_ScheduleDocument361Rows(benchmark::State& bench) {
    LoanSession session = ThirtyYearLoan(false);
    for (auto _ : bench) benchmark::DoNotOptimize(session.Document(Report::Schedule).size());
}
BENCHMARK(BM_ScheduleDocument361Rows)->Unit(benchmark::kMicrosecond);

void BM_ResultDocument(benchmark::State& bench) {
    LoanSession session = ThirtyYearLoan(false);
    for (auto _ : bench) benchmark::DoNotOptimize(session.Document(Report::Result).size());
}
BENCHMARK(BM_ResultDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
