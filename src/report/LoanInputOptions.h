#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/TimeUtils.h"

namespace vantrel {

class LoanSession;

// Wrong usage of the tool (exit status 64); in a batch file, a refused row.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A typed field text with the input mode it sets, as the window's mode buttons would.
struct ModedText {
    std::string text;
    int mode = 0;  // index of the mode in its pair (0 = first button)
};

// The inputs of one loan as the tool's options give them (--base-value, --rate, ...), read by
// the same rules from the command line and from the columns of a batch file.
struct LoanInputOptions {
    std::optional<std::string> currency;
    std::optional<ModedText> value;        // 0 price, 1 wished annuity payment
    std::optional<ModedText> downPayment;  // 0 percent, 1 amount
    std::optional<ModedText> term;         // 0 months, 1 years
    std::optional<std::string> rate;
    std::optional<int> repaymentType;
    std::optional<Date> start;
    std::optional<std::string> feesFile;
};

// The names of the loan inputs without their dashes, in the order the help lists them.
inline constexpr std::string_view kLoanInputNames[] = {
    "currency",     "base-value",  "annuity-payment",
    "down-percent", "down-amount", "term-months",
    "term-years",   "rate",        "type",
    "start",        "fees"};

bool IsLoanInputName(std::string_view name);

// Reads `text` as the loan input `name` (one of kLoanInputNames) into `inputs`. Messages name
// the input as `shownName` ("--rate" on the command line, "rate" for a column). Throws
// UsageError for a text the option does not take (the repayment type, the start date).
void ReadLoanInput(std::string_view name, const std::string& shownName, const std::string& text,
                   LoanInputOptions& inputs);

// Puts the inputs into the session's fields and modes, in an order that makes their order
// irrelevant: the repayment type resets the price mode, so it comes first. Options are named
// with `dashes` in front ("--" on the command line, "" for columns). Throws UsageError for an
// unknown currency and for an annuity payment of another repayment type. The fees file is read
// by the caller.
void ApplyLoanInputs(const LoanInputOptions& inputs, LoanSession& session, std::string_view dashes);

// "<file>: <reason>" for a file that does not open; a reason that names the file already (a
// system error) is not prefixed twice.
std::string FileFailureReason(const std::string& file, const std::string& reason);

// One of `allowed` written as a whole number; UsageError naming `option` otherwise.
int ParseChoice(const std::string& option, const std::string& text,
                std::initializer_list<int> allowed);

// A calendar day written YYYY-MM-DD; nothing for another text or a day that does not exist.
std::optional<Date> ParseIsoDay(const std::string& text);

}  // namespace vantrel
