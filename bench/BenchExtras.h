#pragma once

#include "model/ExtraRepayment.h"
#include "model/TimeUtils.h"

namespace vantrel::bench {

// 45 one-off amounts spread over the term (some between payment dates) and 5 recurring ones,
// half of them for a lower payment, so that a 360-month loan runs to near its end. The engine
// and the window benchmarks measure the same list.
inline ExtraRepaymentList FiftyExtras(Date start) {
    ExtraRepaymentList extras;
    for (int i = 0; i < 45; ++i) {
        ExtraRepayment extra;
        extra.from = Date{AddMonths(start, 3 + i * 7).serial - (i % 3) * 5};
        extra.amount = 1000;
        extra.aim = i % 2 ? ExtraRepaymentAim::LowerPayment : ExtraRepaymentAim::ShorterTerm;
        extras.push_back(extra);
    }
    for (int i = 0; i < 5; ++i) {
        ExtraRepayment extra;
        extra.kind = ExtraRepaymentKind::Recurring;
        extra.from = AddMonths(start, 12 * (i + 1));
        extra.until = AddMonths(start, 12 * (i + 1) + 60);
        extra.everyMonths = kExtraRepaymentPeriods[i % 4];
        extra.amount = 50;
        extra.aim = ExtraRepaymentAim::LowerPayment;
        extras.push_back(extra);
    }
    return extras;
}

}  // namespace vantrel::bench
