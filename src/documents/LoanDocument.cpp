/*
 * Writes the shared parts of a loan's XML page documents: the declaration and stylesheet line, the
 * out_params section of inputs and results, and the commissions section. It also holds helpers for
 * the currency and maturity texts. WriteDocumentHeader resets the buffer, so it must come first.
 * WriteOutParams needs a calculated schedule, which RequireCalculatedSchedule checks. Input params
 * carry ids that ParseLoanConditions reads back by, while result params have an empty id.
 */
#include "documents/LoanDocument.h"

#include <cctype>
#include <string>

#include "base/AsciiText.h"
#include "documents/DocumentPieces.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// Any mode other than annuity, differentiated or lump sum falls to the interest-only text.
const std::string& RepaymentTypeName(uint8_t mode, const TrStrings& strings) {
    switch (mode) {
        case kAnnuity:
            return strings.TrStrResultLdmAnnuity;
        case kDifferentiated:
            return strings.TrStrResultLdmAVaried;
        case kLumpSum:
            return strings.TrStrResultLdmAByTheFixedDate;
        default:
            return strings.TrStrResultLdmAProcentOnly;
    }
}

}  // namespace

// An empty code gives no suffix, and "EUR" gives " (EUR)". The result is appended to money labels.
std::string CurrencySuffix(std::string_view currencyCode) {
    if (currencyCode.empty()) return {};
    return " (" + std::string(currencyCode) + ")";
}

// Splits months into whole years and the months left: 30 gives 2 and 6. The years part appears
// only when there is at least one year. The months part always follows, so 24 months ends in 0
// months.
std::string MaturityText(int months, const TrStrings& strings, std::string_view languageCode) {
    const int years = months / 12;
    const int rest = months % 12;
    std::string text;
    if (years > 0) {
        const std::string* unit = &strings.TrStrMaturityOfLoanLet;
        // Only the code "RU" chooses the unit by the number. Any other code uses the Let text
        // unless years is 1.
        if (languageCode == "RU") {
            // Russian: 1, 21, 31 ... год; 2-4, 22-24 ... года; the rest, and 11 to 14, лет.
            const int lastDigit = years % 10;
            // The 11 to 14 test comes before the last-digit tests, so 11 takes Let even though its
            // last digit is 1. By the same tests, 21 takes God and 22 takes Goda.
            if (years >= 11 && years <= 14) {
                unit = &strings.TrStrMaturityOfLoanLet;
            } else if (lastDigit == 1) {
                unit = &strings.TrStrMaturityOfLoanGod;
            } else if (lastDigit >= 2 && lastDigit <= 4) {
                unit = &strings.TrStrMaturityOfLoanGoda;
            }
        } else if (years == 1) {
            unit = &strings.TrStrMaturityOfLoanGod;  // English, French, German: singular for 1
        }
        text = std::to_string(years) + " " + *unit;
    }
    text += " " + std::to_string(rest) + " " + strings.TrStrMaturityOfLoanMec;
    return text;
}

std::string MaturityValueText(int months, const TrStrings& strings, std::string_view languageCode) {
    std::string text = MaturityText(months, strings, languageCode);
    // From 12 months on, the full month count follows in brackets: 30 gives the 2-years-6-months
    // text and then "(30 ...)".
    if (months > 11) {
        text += " (" + std::to_string(months) + " " + strings.TrStrMaturityOfLoanMec + ")";
    }
    return text;
}

void WriteDocumentHeader(DocumentBuffer& buffer, const DocumentContext& context,
                         std::string_view stylesheetName) {
    const std::string& encoding = context.strings.TrStrXmlEncoding;
    buffer.Reset(encoding);
    // The bytes follow the declared name; a name the buffer cannot write is written as UTF-8,
    // and the declaration must then say so or the document would not parse back.
    buffer.AppendAscii("<?xml version=\"1.0\" encoding=\"");
    buffer.AppendAttributeValue(DocumentBuffer::IsKnownEncoding(encoding) ? encoding : "UTF-8");
    // The path joins /RT_HTML/, the upper-cased language code, an underscore and the name, so "en"
    // with "X.XSL" gives /RT_HTML/EN_X.XSL.
    buffer.AppendAscii("\"?>\r\n<?xml-stylesheet type=\"text/xsl\" href=\"/RT_HTML/");
    buffer.AppendAttributeValue(ToUpperAscii(context.languageCode));
    buffer.AppendAscii("_");
    buffer.AppendAttributeValue(stylesheetName);
    buffer.AppendAscii("\"?>\r\n");
}

void WriteOutParams(DocumentBuffer& buffer, const CalculationState& state,
                    const DocumentContext& context, const DocumentFormatSettings& settings) {
    RequireCalculatedSchedule(state);
    const TrStrings& s = context.strings;
    const LoanInputs& loan = state.inputs;
    const PaymentSchedule& schedule = state.schedule;
    const PaymentRow totals = ComputeTotals(schedule);
    const std::string suffix = CurrencySuffix(context.currencyCode);
    // Chooses which of InitialValue and RelativeNumber carries "-1". The loader reads the down
    // payment from RelativeNumber only when InitialValue is "-1".
    const bool percentInput = state.modes.initial == InitialMode::PercentInput;
    const auto money = [&](double value) { return FormatMoney(value, settings); };
    const auto date = [&](Date value) {
        return FormatDate(value, settings.shortDateFormat, settings.dateSeparator);
    };

    buffer.AppendAscii("<out_params>\r\n");
    // The inputs: the loader reads them back by id, the stylesheets show positions 1 to 8.
    WriteParam(buffer, "Currency", s.TrStrResultCurrency, context.currencyName,
               context.currencyCode);
    WriteParam(buffer, "BaseValue", s.TrStrResultBaseValue + suffix, money(loan.BaseValue), "");
    // RelativeNumber and the interest rate are held as fractions and written as percent: 0.2 goes
    // through money(20).
    WriteParam(buffer, "RelativeNumber", s.TrStrResultRelativeNumber,
               money(loan.RelativeNumber * 100), percentInput ? "" : "-1");
    WriteParam(buffer, "InitialValue", s.TrStrResultInitialValue + suffix, money(loan.InitialValue),
               percentInput ? "-1" : "");
    WriteParam(buffer, "", s.TrStrResultCreditValue + suffix, money(loan.CreditSize), "");
    WriteParam(buffer, "MaturityOfLoan", s.TrStrResultMaturityOfLoan,
               MaturityValueText(loan.MaturityOfLoan, s, context.languageCode),
               std::to_string(loan.MaturityOfLoan));
    WriteParam(buffer, "LoanInterestRate", s.TrStrResultLoanInterestRate,
               money(loan.LoanInterestRate * 100), "");
    const uint8_t mode = loan.LoanDisbursementMode;
    // A mode above kInterestOnly writes no LoanDisbursementMode param.
    if (mode <= kInterestOnly) {
        WriteParam(buffer, "LoanDisbursementMode", s.TrStrResultLoanDisbursementMode,
                   RepaymentTypeName(mode, s), std::to_string(mode));
    }
    WriteParam(buffer, "CreditDate", s.TrStrResultOpenDate, date(loan.CreditDate), "");

    // The results.
    WriteParam(buffer, "", s.TrStrResultCloseDate, date(schedule.back().date), "");
    WriteParam(buffer, "", s.TrStrResultOutpayments + suffix, money(totals.outpayments), "");
    // The credit cost is the interest total plus the fee total.
    WriteParam(buffer, "", s.TrStrResultCreditCost + suffix,
               money(totals.interest + totals.commission), "");
    WriteParam(buffer, "", s.TrStrResultInterestPayment + suffix, money(totals.interest), "");
    WriteParam(buffer, "", s.TrStrResultCommissionPayment + suffix, money(totals.commission), "");
    if (mode == kAnnuity) {
        WriteParam(buffer, "", s.TrStrResultAnnuityPaymentSize + suffix, money(loan.AnnuityPayment),
                   "");
    } else if (mode == kDifferentiated) {
        // For differentiated repayment, the amount shown is the repayment of row 1, the row after
        // row 0.
        WriteParam(buffer, "", s.TrStrResultRepayment + suffix, money(schedule[1].repayment), "");
    }
    // Row 0's outpayments plus the down payment, rounded to 2 digits: 150 and 2000 give 2150.
    WriteParam(buffer, "", s.TrStrResultInitialPayment + suffix,
               money(RoundToDigits(schedule[0].outpayments + loan.InitialValue, 2)), "");
    WriteParam(buffer, "", s.TrStrResultEffectiveRate,
               EffectiveRateText(state.EffectiveRate, kParamRateOverLimit, settings), "");
    buffer.AppendAscii("</out_params>\r\n");
}

void WriteCommissions(DocumentBuffer& buffer, const CalculationState& state,
                      const DocumentContext& context, const DocumentFormatSettings& settings) {
    buffer.AppendAscii("<commissions>\r\n");
    for (size_t i = 0; i < state.commissions.size(); ++i) {
        // Each fee's position in the list becomes its Id, counting from 0.
        WriteCommission(buffer, state.commissions[i], static_cast<int>(i), context, settings);
    }
    buffer.AppendAscii("</commissions>\r\n");
}

void WriteCommission(DocumentBuffer& buffer, const TCommission& fee, int index,
                     const DocumentContext& context, const DocumentFormatSettings& settings) {
    buffer.AppendAscii("<commission Name=\"");
    buffer.AppendAttributeValue(fee.Name);
    buffer.AppendAscii("\" Id=\"");
    AppendInteger(buffer, index);
    buffer.AppendAscii("\" PaymentPeriod=\"");
    AppendInteger(buffer, fee.PaymentPeriod);
    buffer.AppendAscii("\" PaymentBind=\"");
    AppendInteger(buffer, fee.PaymentBind);
    buffer.AppendAscii("\" ShortLastPeriod=\"");
    // Flags are written as 1 or 0, and the reader takes only 1 as true.
    buffer.AppendAscii(fee.ShortLastPeriod ? "1" : "0");
    buffer.AppendAscii("\" AddToCreditSize=\"");
    buffer.AppendAscii(fee.AddToCreditSize ? "1" : "0");
    buffer.AppendAscii("\" ValueType=\"");
    AppendInteger(buffer, fee.ValueType);
    buffer.AppendAscii("\" Currency=\"");
    buffer.AppendAttributeValue(context.currencyCode);
    buffer.AppendAscii("\">");
    // ReadCommission reads neither Id, ValueType nor Currency. It takes the fee's kind from the
    // type1 or type2 child, checking type1 first.
    if (IsFixedAmount(fee)) {
        buffer.AppendAscii("<type1 AbsValue=\"");
        AppendMoney(buffer, fee.AbsValue, settings);
        buffer.AppendAscii("\"/>");
    } else {
        buffer.AppendAscii("<type2 RelBaseValue=\"");
        AppendInteger(buffer, fee.RelBaseValue);
        buffer.AppendAscii("\" RelValue=\"");
        AppendMoney(buffer, fee.RelValue, settings);
        // The stylesheets test for the bounds' presence: a zero bound is left out.
        if (fee.RelMinValue != 0) {
            buffer.AppendAscii("\" RelMinValue=\"");
            AppendMoney(buffer, fee.RelMinValue, settings);
        }
        if (fee.RelMaxValue != 0) {
            buffer.AppendAscii("\" RelMaxValue=\"");
            AppendMoney(buffer, fee.RelMaxValue, settings);
        }
        buffer.AppendAscii("\" />");
    }
    buffer.AppendAscii("</commission>\r\n");
}

}  // namespace vantrel
