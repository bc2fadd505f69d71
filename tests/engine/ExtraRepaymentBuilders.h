/*
 * Builders for extra repayments in tests. Recurring starts from OneOff and then sets the kind, the
 * interval and the optional end, so both share the same date, amount and aim handling.
 */
#pragma once

#include <optional>

#include "model/ExtraRepayment.h"

namespace vantrel::test {

inline ExtraRepayment OneOff(Date date, double amount,
                             ExtraRepaymentAim aim = ExtraRepaymentAim::ShorterTerm) {
    ExtraRepayment extra;
    extra.kind = ExtraRepaymentKind::OneOff;
    extra.from = date;
    extra.amount = amount;
    extra.aim = aim;
    return extra;
}

inline ExtraRepayment Recurring(Date from, int everyMonths, double amount,
                                std::optional<Date> until = std::nullopt,
                                ExtraRepaymentAim aim = ExtraRepaymentAim::ShorterTerm) {
    // OneOff already sets the start date, amount and aim; the kind is then overwritten.
    ExtraRepayment extra = OneOff(from, amount, aim);
    extra.kind = ExtraRepaymentKind::Recurring;
    extra.everyMonths = everyMonths;
    extra.until = until;
    return extra;
}

}  // namespace vantrel::test
