// The loan with extra repayments: 360 months, 50 extra repayments and 5 fees.
#include <benchmark/benchmark.h>

#include "BenchExtras.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

CommissionList FiveFees() {
    CommissionList fees(5);
    fees[0] = {.Name = "Application", .AbsValue = 100};
    fees[1] = {.Name = "Account",
               .PaymentPeriod = 1,
               .PaymentBind = 1,
               .ValueType = 1,
               .RelBaseValue = 1,
               .RelValue = 0.1,
               .RelMinValue = 10};
    fees[2] = {.Name = "Life",
               .PaymentPeriod = 4,
               .ShortLastPeriod = true,
               .ValueType = 1,
               .RelBaseValue = 1,
               .RelValue = 0.5,
               .RelMaxValue = 2000};
    fees[3] = {.Name = "Property",
               .PaymentPeriod = 4,
               .AddToCreditSize = true,
               .ValueType = 1,
               .RelBaseValue = 3,
               .RelValue = 1,
               .RelMinValue = 500,
               .RelMaxValue = 5000};
    fees[4] = {.Name = "Transfer",
               .PaymentPeriod = 2,
               .PaymentBind = 1,
               .ValueType = 1,
               .RelBaseValue = 2,
               .RelValue = 0.2};
    return fees;
}

using bench::FiftyExtras;

LoanSession LoanWithExtras() {
    LoanSession session(MakeDate(2026, 2, 15), {".", "/", "dd/mm/yyyy"});
    session.ApplyLanguage("en");
    session.SetCommissions(FiveFees());
    session.maturityText = "360";
    session.rateText = "7.5";
    session.relativeNumberText = "20";
    session.baseValueText = "250000";
    session.Recalculate();
    session.SetExtras(FiftyExtras(session.openDate));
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
