/*
 * Shared helpers for the engine tests: text and gtest printers for dates and payment rows, the
 * example loan, and fee builders. The fee builders return a TCommission by value. Financed and
 * ShortLast each set one flag on a fee they are given, so they wrap FixedFee or PercentFee, as in
 * Financed(FixedFee(1000)).
 */
#pragma once

// Loans, fees and printers shared by the engine tests.

#include <cstdio>
#include <ostream>
#include <string>

#include "model/LoanState.h"
#include "model/TimeUtils.h"

namespace vantrel {

// Prints a date as year-month-day with zero padding. The buffer holds the ten characters and the
// terminator for four-digit years; snprintf truncates anything longer instead of overrunning.
inline std::string DateText(Date date) {
    const CalendarDay c = ToCalendarDay(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

// gtest prints dates and rows of failing checks through these.
inline void PrintTo(const Date& date, std::ostream* out) {
    *out << DateText(date);
}
// Prints every amount field, so a failing row comparison shows where two rows differ.
inline void PrintTo(const PaymentRow& row, std::ostream* out) {
    *out << "{order " << row.order << ", " << DateText(row.date) << ", repayment " << row.repayment
         << ", interest " << row.interest << ", loan_repayment " << row.loan_repayment
         << ", commission " << row.commission << ", outpayments " << row.outpayments
         << ", loan_balance " << row.loan_balance << "}";
}

namespace test {

// The loan of the worked examples: 100000.00 at 12 % for 12 months from 15 January 2009,
// price 100000.00 without down payment, no fees.
inline CalculationState ExampleLoan(uint8_t mode = kAnnuity) {
    // The modes keep their defaults, so without changes this is a price-input loan.
    CalculationState state;
    state.inputs.BaseValue = 100000.00;
    state.inputs.CreditSize = 100000.00;
    state.inputs.MaturityOfLoan = 12;
    state.inputs.LoanInterestRate = 0.12;
    state.inputs.LoanDisbursementMode = mode;
    state.inputs.CreditDate = MakeDate(2009, 1, 15);
    return state;
}

// ValueType 0 pairs with AbsValue and 1 with RelValue. A period and bind of 0 make the fee fall on
// the opening day, as the calculation tests show.
inline TCommission FixedFee(double amount, int32_t period = 0, int32_t bind = 0) {
    TCommission fee;
    fee.Name = "Fixed";
    fee.PaymentPeriod = period;
    fee.PaymentBind = bind;
    fee.ValueType = 0;
    fee.AbsValue = amount;
    return fee;
}

// The limits default to 0. A 0 % fee with a minimum of 500 and a maximum of 0 charges 500 at every
// price in the solver tests.
inline TCommission PercentFee(double percent, int32_t base, int32_t period = 0, int32_t bind = 0,
                              double minimum = 0, double maximum = 0) {
    TCommission fee;
    fee.Name = "Percent";
    fee.PaymentPeriod = period;
    fee.PaymentBind = bind;
    fee.ValueType = 1;
    fee.RelBaseValue = base;
    fee.RelValue = percent;
    fee.RelMinValue = minimum;
    fee.RelMaxValue = maximum;
    return fee;
}

// Takes the fee by value and returns the marked copy, so the argument is left unchanged.
inline TCommission Financed(TCommission fee) {
    fee.AddToCreditSize = true;
    return fee;
}

inline TCommission ShortLast(TCommission fee) {
    fee.ShortLastPeriod = true;
    return fee;
}

}  // namespace test
}  // namespace vantrel
