#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/TimeUtils.h"

namespace vantrel {

enum class ExtraRepaymentKind : uint8_t {
    OneOff = 0,     // one amount on one date
    Recurring = 1,  // an amount every few months, from a date until a date or the loan's end
};

// What the money paid early is for. Only the annuity and the differentiated loans have a
// regular payment that could be kept or lowered; the other types ignore the aim.
enum class ExtraRepaymentAim : uint8_t {
    ShorterTerm = 0,   // the payment stays, the loan ends earlier
    LowerPayment = 1,  // the term stays, the payment is recomputed on the remaining balance
};

// One extra repayment as the user describes it. Dates that fall between two payment dates are
// paid on the next payment date, after that date's regular payment.
struct ExtraRepayment {
    ExtraRepaymentKind kind = ExtraRepaymentKind::OneOff;
    Date from;                  // the date of a one-off amount, the first date of a recurring one
    std::optional<Date> until;  // recurring only: the last date; none means until the loan ends
    int everyMonths = 1;        // recurring only: 1, 3, 6 or 12
    double amount = 0;          // money, rounded to cents
    ExtraRepaymentAim aim = ExtraRepaymentAim::ShorterTerm;

    bool operator==(const ExtraRepayment&) const = default;
};

using ExtraRepaymentList = std::vector<ExtraRepayment>;

// A list longer than this is refused: it could only be a mistake and would slow every refresh.
inline constexpr size_t kMaxExtraRepayments = 1000;

// The periods a recurring extra repayment may have, in months.
inline constexpr int kExtraRepaymentPeriods[] = {1, 3, 6, 12};

}  // namespace vantrel
