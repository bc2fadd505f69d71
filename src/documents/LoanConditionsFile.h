#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "commissions/Commission.h"
#include "engine/LoanState.h"

namespace vantrel {

// What a loan-conditions file gives back to the inputs. Everything else in the file (results,
// labels, the stylesheet line) is ignored.
struct LoanConditions {
    std::string currencyCode;   // trimmed; matched against the currency list ignoring case
    double baseValue = 0;
    InitialMode downPaymentMode = InitialMode::PercentInput;
    double downPayment = 0;     // the amount, or the percentage in percent input
    int32_t maturityOfLoan = 0; // months
    double loanInterestRate = 0;  // percent, as written
    uint8_t loanDisbursementMode = 0;
    Date creditDate;
    CommissionList commissions;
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

// Replaces `path` with `bytes` atomically: a temporary file in the same folder, flushed, then
// renamed over the target. On failure the old file is untouched, no temporary file is left and
// std::system_error carries the system's reason.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace vantrel
