#pragma once

#include "model/Commission.h"
#include "model/ExtraRepayment.h"
#include "model/TimeUtils.h"
#include "session/LoanSession.h"

namespace vantrel::bench {

// Five fees of the kinds the engine charges: one-off; monthly on the balance with a minimum;
// yearly with a short last period and a maximum; yearly on the price, financed; quarterly on
// the loan payment.
inline CommissionList MixedFees() {
    CommissionList fees(5);
    fees[0] = {.Name = "Application", .AbsValue = 100};
    fees[1] = {.Name = "Account",
               .PaymentPeriod = 1,
               .PaymentBind = 1,
               .ValueType = 1,
               .RelBaseValue = 1,
               .RelValue = 0.1,
               .RelMinValue = 10};
    fees[2] = {.Name = "Life",
               .PaymentPeriod = 4,
               .ShortLastPeriod = true,
               .ValueType = 1,
               .RelBaseValue = 1,
               .RelValue = 0.5,
               .RelMaxValue = 2000};
    fees[3] = {.Name = "Property",
               .PaymentPeriod = 4,
               .AddToCreditSize = true,
               .ValueType = 1,
               .RelBaseValue = 3,
               .RelValue = 1,
               .RelMinValue = 500,
               .RelMaxValue = 5000};
    fees[4] = {.Name = "Transfer",
               .PaymentPeriod = 2,
               .PaymentBind = 1,
               .ValueType = 1,
               .RelBaseValue = 2,
               .RelValue = 0.2};
    return fees;
}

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

// A 30-year annuity of 250000 at 7.5 % with 20 % down and `fees`, in English, calculated: 361
// schedule rows.
inline LoanSession ThirtyYearSession(CommissionList fees) {
    LoanSession session(MakeDate(2026, 2, 15), DocumentFormatSettings{".", "/", "dd/mm/yyyy"});
    session.ApplyLanguage("en");
    session.SetCommissions(std::move(fees));
    session.form().baseValueText = "250000";
    session.form().relativeNumberText = "20";
    session.form().maturityText = "360";
    session.form().rateText = "7.5";
    session.Recalculate();
    return session;
}

}  // namespace vantrel::bench
