#pragma once

#include <cstdint>
#include <vector>

#include "model/Commission.h"
#include "model/ExtraRepayment.h"
#include "model/RateChange.h"
#include "model/TimeUtils.h"

namespace vantrel {

// Repayment types; the value is also the index in the repayment-type list and in documents.
enum RepaymentType : uint8_t {
    kAnnuity = 0,         // equal payments
    kDifferentiated = 1,  // differentiated: equal principal parts
    kLumpSum = 2,         // lump sum at the end, interest added to the debt
    kInterestOnly = 3,    // interest monthly, principal at the end
};

// The longest term in months: the calculation refuses a longer one, the variant set tabulates
// no longer one, and the latest start date leaves room for it.
inline constexpr int kMaxLoanMonths = 360;

enum class ValueMode { BaseValueInput, AnnuityValueInput };
enum class InitialMode { PercentInput, AmountInput };
enum class TimeMode { MonthsInput, YearsInput };

struct InputModes {
    ValueMode value = ValueMode::BaseValueInput;
    InitialMode initial = InitialMode::PercentInput;
    TimeMode time = TimeMode::MonthsInput;

    bool operator==(const InputModes&) const = default;
};

// The validated loan inputs and the amounts derived from them. Money is rounded to cents,
// rates and fractions are fractions (0.12 for 12 %).
struct LoanInputs {
    double BaseValue = 0;              // purchase price
    double AnnuityPayment = 0;         // wished (annuity-payment input) or computed payment
    double EnteredInitialValue = 0;    // typed down-payment amount; 0 in percent input
    double EnteredRelativeNumber = 0;  // typed down-payment percent / 100; 0 in amount input
    int32_t MaturityOfLoan = 0;        // term in months
    double LoanInterestRate = 0;       // annual rate as a fraction
    uint8_t LoanDisbursementMode = kAnnuity;
    Date CreditDate;            // the day the loan is opened
    double InitialValue = 0;    // down payment in effect
    double RelativeNumber = 0;  // down payment as a fraction of the price, 4 decimals
    double CreditSize = 0;      // loan amount, financed fees included
};

// One schedule line; order -1 marks a totals line.
struct PaymentRow {
    int32_t order = 0;
    Date date;
    double repayment = 0;       // principal repaid on this date
    double interest = 0;        // interest of the period ending on this date
    double loan_repayment = 0;  // repayment + interest
    double commission = 0;      // all fees charged on this date
    double outpayments = 0;     // loan_repayment + commission
    double loan_balance = 0;    // principal owed after this row

    bool operator==(const PaymentRow&) const = default;
};

using PaymentSchedule = std::vector<PaymentRow>;

// One list per fee (in CommissionList order), each with one amount per schedule row.
using CommissionCharges = std::vector<std::vector<double>>;

// Everything the engine reads and writes for one loan.
struct CalculationState {
    LoanInputs inputs;
    InputModes modes;
    CommissionList commissions;
    // New rates from given dates on; part of the loan, so the schedule and every total follow.
    RateChangeList rateChanges;
    PaymentSchedule schedule;  // n + 1 rows after a successful calculation, empty after a failure
    CommissionCharges charges;
    double EffectiveRate = 0;  // effective annual rate as a fraction
    // Money paid on top of the schedule. The loan's own calculation ignores it; the early
    // repayment comparison (engine/EarlyRepayment.h) computes the loan with it.
    ExtraRepaymentList extras;
};

}  // namespace vantrel
