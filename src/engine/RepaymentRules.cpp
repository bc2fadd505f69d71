/*
 * Computes the rounded annuity payment and picks the repayment rule for a loan's type. FollowRate
 * reuses AnnuityPaymentFor after a rate change and falls back to equal parts at a zero rate.
 */
#include "engine/RepaymentRules.h"

#include "engine/AnnuityFactor.h"
#include "engine/CalculationError.h"
#include "engine/PreconditionError.h"

namespace vantrel {

double AnnuityPaymentFor(double balance, double annualRate, int months, const char* what) {
    const double monthlyRate = annualRate / 12;
    if (monthlyRate == 0) {
        ThrowArithmeticFault("The annuity payment cannot be computed at a zero interest rate.");
    }
    return CheckFinite(RoundMoney(balance * monthlyRate / AnnuityFactor(monthlyRate, months)),
                       what);
}

void AnnuityRule::FollowRate(double before, double annualRate, int months) {
    // At a zero rate the annuity formula has no answer, so the balance is split evenly instead:
    // 1000 over 3 months gives 333.33.
    payment_ = annualRate == 0 ? RoundMoney(before / months)
                               : AnnuityPaymentFor(before, annualRate, months,
                                                   "the annuity payment after a rate change");
}

RepaymentRule RepaymentRuleOf(const LoanInputs& inputs) {
    switch (inputs.LoanDisbursementMode) {
        case kAnnuity:
            // Takes the payment already stored in the inputs, so that value must be computed
            // before this call.
            return AnnuityRule(inputs.AnnuityPayment);
        case kDifferentiated:
            return DifferentiatedRule(inputs.CreditSize, inputs.MaturityOfLoan);
        case kLumpSum:
            return LumpSumRule();
        case kInterestOnly:
            return InterestOnlyRule();
        default:
            throw PreconditionError("The repayment type is unknown.");
    }
}

}  // namespace vantrel
