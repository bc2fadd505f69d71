/*
 * Writes loan variants as a variant_set XML element. VariantSetOpening chooses the opening tag
 * from the repayment type and, for annuities, from which inputs stay fixed. WriteVariant writes
 * one empty variant element holding the variant's inputs, totals and effective rate.
 * WriteVariantSet wraps all the variants and marks the base one with base="base". A second
 * WriteVariant overload first summarizes a calculated state into a single variant.
 */
#include "documents/DocumentPieces.h"
#include "documents/LoanDocument.h"
#include "engine/Calculation.h"
#include "engine/Variants.h"

namespace vantrel {

std::string_view VariantSetOpening(const CalculationState& state) {
    switch (state.inputs.LoanDisbursementMode) {
        case kAnnuity:
            // Which inputs stay fixed across the variants: the price, or the payment with the
            // down-payment percentage, or the payment with the down-payment amount.
            if (state.modes.value == ValueMode::BaseValueInput) {
                return "<variant_set ld_mode=\"annuity\" ld_template=\"1\">\r\n";
            }
            // A percentage down payment of exactly 0 falls through to template 3, the same as an
            // amount down payment.
            if (state.modes.initial == InitialMode::PercentInput &&
                state.inputs.RelativeNumber != 0) {
                return "<variant_set ld_mode=\"annuity\" ld_template=\"2\">\r\n";
            }
            return "<variant_set ld_mode=\"annuity\" ld_template=\"3\">\r\n";
        case kDifferentiated:
            return "<variant_set ld_mode=\"varied\">\r\n";
        case kLumpSum:
            return "<variant_set ld_mode=\"by_the_fixed_date\">\r\n";
        case kInterestOnly:
            return "<variant_set ld_mode=\"procent_only\">\r\n";
        default:
            // An unknown repayment type still needs an opening tag for the closing one.
            return "<variant_set>\r\n";
    }
}

void WriteVariant(DocumentBuffer& buffer, const LoanVariant& variant, std::string_view marker,
                  const DocumentFormatSettings& display) {
    const LoanInputs& loan = variant.inputs;
    const PaymentRow& totals = variant.totals;
    const auto money = [&](std::string_view name, double value) {
        buffer.AppendAscii(name);
        AppendMoney(buffer, value, display);
    };
    buffer.AppendAscii("<variant maturity_of_loan=\"");
    AppendInteger(buffer, loan.MaturityOfLoan);
    // Only an annuity with price input writes the annuity payment. A differentiated loan writes
    // its first repayment as "varied", and the other types write neither.
    if (loan.LoanDisbursementMode == kAnnuity && variant.modes.value == ValueMode::BaseValueInput) {
        money("\" annuity=\"", loan.AnnuityPayment);
    } else if (loan.LoanDisbursementMode == kDifferentiated) {
        money("\" varied=\"", variant.firstRepayment);
    }
    money("\" base_value=\"", loan.BaseValue);
    money("\" credit_size=\"", loan.CreditSize);
    money("\" initial_value=\"", loan.InitialValue);
    money("\" relative_number=\"", loan.RelativeNumber);
    money("\" total_interest=\"", totals.interest);
    money("\" total_loan_repayment=\"", totals.loan_repayment);
    money("\" total_commission=\"", totals.commission);
    money("\" total_outpayments=\"", totals.outpayments);
    // The cost counts interest and commission only, without loan repayment or outpayments.
    money("\" total_cost=\"", totals.interest + totals.commission);
    buffer.AppendAscii("\" effective_rate=\"");
    buffer.AppendAttributeValue(
        EffectiveRateText(variant.EffectiveRate, kVariantRateOverLimit, display));
    // The base attribute appears only for a non-empty marker.
    if (!marker.empty()) {
        buffer.AppendAscii("\" base=\"");
        buffer.AppendAttributeValue(marker);
    }
    buffer.AppendAscii("\" >\r\n</variant>\r\n");
}

void WriteVariant(DocumentBuffer& buffer, const CalculationState& state, std::string_view marker,
                  const DocumentFormatSettings& display) {
    // A non-empty marker tells SummarizeVariant to treat the state as the base variant.
    RequireCalculatedSchedule(state);
    WriteVariant(buffer, SummarizeVariant(state, !marker.empty()), marker, display);
}

void WriteVariantSet(DocumentBuffer& buffer, const CalculationState& state,
                     const LoanVariants& variants, const DocumentFormatSettings& display) {
    buffer.AppendAscii(VariantSetOpening(state));
    for (const LoanVariant& variant : variants) {
        // Only the base variant gets a marker. The others pass an empty one and so carry no base
        // attribute.
        WriteVariant(buffer, variant, variant.isBase ? "base" : "", display);
    }
    buffer.AppendAscii("</variant_set>\r\n");
}

}  // namespace vantrel
