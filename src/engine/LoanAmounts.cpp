/*
 * Derives the down payment in both its forms and the loan amount from the price, the entered down
 * payment and the fees financed into the loan.
 */
#include "engine/LoanAmounts.h"

#include "engine/FeeCharges.h"
#include "model/Rounding.h"

namespace vantrel {

void DeriveLoanAmounts(CalculationState& state) {
    LoanInputs& inputs = state.inputs;
    // The down payment typed by the user rules; its other form follows from it.
    if (state.modes.initial == InitialMode::PercentInput) {
        inputs.InitialValue = RoundMoney(inputs.BaseValue * inputs.EnteredRelativeNumber);
        inputs.RelativeNumber = inputs.EnteredRelativeNumber;
    } else {
        inputs.InitialValue = inputs.EnteredInitialValue;
        inputs.RelativeNumber = DownPaymentFraction(inputs.EnteredInitialValue, inputs.BaseValue);
    }
    inputs.CreditSize = RoundMoney(inputs.BaseValue - inputs.InitialValue);
    // This must follow the line above: FinancedCommissionSum reads state.inputs, so a fee based on
    // the loan amount sees the price less the down payment.
    inputs.CreditSize = RoundMoney(FinancedCommissionSum(state) + inputs.CreditSize);
}

double DownPaymentFraction(double amount, double price) {
    return price == 0 ? 0 : RoundToDigits(amount / price, 4);
}

}  // namespace vantrel
