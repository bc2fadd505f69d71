#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/AtomicFile.h"
#include "base/Xml.h"
#include "model/Commission.h"
#include "model/ExtraRepayment.h"
#include "model/LoanState.h"
#include "model/RateChange.h"

namespace vantrel {

// What a loan-conditions file gives back to the inputs. Everything else in the file (results,
// labels, the stylesheet line) is ignored.
struct LoanConditions {
    std::string currencyCode;  // trimmed; matched against the currency list ignoring case
    double baseValue = 0;
    InitialMode downPaymentMode = InitialMode::PercentInput;
    double downPayment = 0;       // the amount, or the percentage in percent input
    int32_t maturityOfLoan = 0;   // months
    double loanInterestRate = 0;  // percent, as written
    uint8_t loanDisbursementMode = 0;
    Date creditDate;
    CommissionList commissions;
    ExtraRepaymentList extras;   // empty when the file has no extra_repayments element
    RateChangeList rateChanges;  // empty when the file has no rate_changes element

    bool operator==(const LoanConditions&) const = default;
};

// Any reason a file does not open; the user sees only TrStrLoadFileError.
class LoanFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Files larger than this are refused before parsing.
inline constexpr size_t kMaxLoanFileSize = 4 * 1024 * 1024;

// Parses the bytes of a loan-conditions file. Refuses anything malformed or hostile (DOCTYPE,
// entity references, external resources, excessive size or depth). Throws LoanFileError.
LoanConditions ParseLoanConditions(std::string_view bytes);

// Reads the whole file (size-capped) and parses it. Throws LoanFileError.
LoanConditions ReadLoanConditionsFile(const std::string& path);

// The pieces of the reader, one per part of the file.

// The text of the first element named "param" among the children of `outParams` whose "id" is
// `id` and that has a non-empty "progvalue" (preferred) or "value"; empty when none has.
std::string ReadParamValue(const xmlNode* outParams, std::string_view id);

// The attribute's text; fails when it is absent or empty.
std::string ReadRequiredAttribute(const xmlNode* node, std::string_view name);

// A fee from a "commission" element (any name is accepted): the "type1" child makes a fixed fee
// even when a "type2" child follows. Refuses values the calculation cannot use.
TCommission ReadCommission(const xmlNode* node);

// The extra repayments of an "extra_repayments" element: every child but the layout between
// elements must be an "extra_repayment" with a valid kind, dates, period, amount and aim, at
// most kMaxExtraRepayments of them, each within the loan of `creditDate` and `months`.
ExtraRepaymentList ReadExtraRepayments(const xmlNode* list, Date creditDate, int32_t months);

// The rate changes of a "rate_changes" element: every child but the layout between elements must
// be a "rate_change" with a valid date, a rate (percent, rounded to hundredths as a typed rate is)
// and an aim, and the list must pass CheckRateChanges for a loan of `months` from `creditDate`.
RateChangeList ReadRateChanges(const xmlNode* list, Date creditDate, int32_t months);

// WriteFileAtomically (base/AtomicFile.h) saves the file.

}  // namespace vantrel
