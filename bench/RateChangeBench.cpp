// The loan with rate changes: 360 months, 20 rate changes, 50 extra repayments and 5 fees.
#include <benchmark/benchmark.h>

#include "BenchLoans.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// A floating rate that moves every eighteen months, half of the moves keeping the payment.
CalculationState LoanWithRateChanges() {
    const LoanSession session = bench::ThirtyYearSession(bench::MixedFees());
    CalculationState terms = session.state();
    const Date start = terms.inputs.CreditDate;
    for (int k = 1; k <= 20; ++k) {
        const double rate = terms.inputs.LoanInterestRate + (k % 3 - 1) * 0.004;
        const auto aim = k % 2 ? RateChangeAim::KeepPayment : RateChangeAim::KeepTerm;
        terms.rateChanges.push_back({Date{AddMonths(start, 18 * k).serial - 9}, rate, aim});
    }
    terms.extras = bench::FiftyExtras(start);
    return Calculate(terms);
}

// The loan's schedule, its fees and its effective rate.
void BM_Calculate360With20RateChangesAnd5Fees(benchmark::State& bench) {
    const CalculationState terms = LoanWithRateChanges();
    CalculationState loan = terms;
    for (auto _ : bench) {
        CalculateInto(terms, loan);
        benchmark::DoNotOptimize(loan.EffectiveRate);
    }
}
BENCHMARK(BM_Calculate360With20RateChangesAnd5Fees)->Unit(benchmark::kMicrosecond);

// The same with the extra repayments: the schedule, its fees and its effective rate.
void BM_EarlyRepayment360With20RateChanges50ExtrasAnd5Fees(benchmark::State& bench) {
    const CalculationState loan = LoanWithRateChanges();
    for (auto _ : bench) {
        EarlyRepaymentResult result = CalculateEarlyRepayment(loan);
        benchmark::DoNotOptimize(result.state.EffectiveRate);
    }
}
BENCHMARK(BM_EarlyRepayment360With20RateChanges50ExtrasAnd5Fees)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
