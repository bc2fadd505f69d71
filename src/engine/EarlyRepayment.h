#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/LoanState.h"

namespace vantrel {

// The regular payment at the start and at the end of a loan: for an annuity the annuity payment
// in effect, for the other types the loan payment of the first and of the last row (with extra
// repayments, of a differentiated loan the last row that pays a whole principal part: a smaller
// one that only settles what is left is not a regular payment).
struct RegularPayments {
    double first = 0;
    double last = 0;
};

// Something the comparison page tells about one extra repayment.
struct ExtraRepaymentNote {
    enum class Kind {
        MovedToPaymentDate,  // its (first) date is not a payment date: paid on the next one
        RepaysBalance,       // more than the remaining balance: repays it and ends the loan
        EqualsBalance,       // exactly the remaining balance: repays it and ends the loan
        NotPaid,             // the loan is repaid before anything of it is paid
    };
    Kind kind = Kind::MovedToPaymentDate;
    size_t entry = 0;  // index in the list (for the balance notes the first entry of the date)
    Date requested;    // the date the user gave (for the balance notes the payment date)
    Date paymentDate;  // the payment date it is paid on; NotPaid: the loan's last payment date
    double requestedAmount = 0;
    double paidAmount = 0;  // RepaysBalance, EqualsBalance: the balance it repaid; NotPaid: 0
};

// The loan computed with its extra repayments.
struct EarlyRepaymentResult {
    // Inputs and fees of the loan; the schedule ends on the row that repays the loan (so
    // MaturityOfLoan is the number of payments made), `outpayments` include the extra
    // repayments, the charges follow the new balance, EffectiveRate counts the extra
    // repayments as payments on their dates.
    CalculationState state;
    std::vector<double> extra;  // the extra repayment paid on each row of the schedule
    RegularPayments payments;
    // By payment date; on one date in list order, moves before the end of the loan.
    std::vector<ExtraRepaymentNote> notes;
};

// Which part of an extra repayment is wrong.
enum class ExtraRepaymentField {
    Count,        // more than kMaxExtraRepayments entries
    Amount,       // not a number, zero or negative
    From,         // before the loan starts or after its last payment
    Until,        // before the first date or after the last payment
    EveryMonths,  // not 1, 3, 6 or 12
};

struct ExtraRepaymentProblem {
    size_t entry = 0;  // the offending entry (for Count: the first one too many)
    ExtraRepaymentField field = ExtraRepaymentField::Amount;
};

// The list does not fit the loan it is calculated with (a term shortened or a start moved since
// it was made): the first problem, for the caller to say in the user's words.
class ExtraRepaymentsRefused : public std::runtime_error {
  public:
    explicit ExtraRepaymentsRefused(ExtraRepaymentProblem problem)
        : std::runtime_error("The extra repayments do not fit the loan."), problem_(problem) {}
    const ExtraRepaymentProblem& problem() const { return problem_; }

  private:
    ExtraRepaymentProblem problem_;
};

// The first problem of `extras` for a loan opened on `creditDate` with `months` payments, in
// list order and, within an entry, amount, first date, period, last date.
std::optional<ExtraRepaymentProblem> FindExtraRepaymentProblem(const ExtraRepaymentList& extras,
                                                               Date creditDate, int months);

// True when the loan's repayment type has a regular payment that an extra repayment could keep
// (shorter term) or lower: annuity and differentiated loans.
bool ExtraRepaymentAimApplies(uint8_t loanDisbursementMode);

// The regular payments of a calculated loan without extra repayments.
RegularPayments RegularPaymentsOf(const CalculationState& state);

// Computes the loan of `state` (successfully calculated, with its schedule) with the extra
// repayments `state.extras`, on the same calendar, interest and rounding rules. Throws
// ExtraRepaymentsRefused for a list that FindExtraRepaymentProblem refuses, CalculationError on
// an arithmetic fault; a loan without its schedule is a PreconditionError.
EarlyRepaymentResult CalculateEarlyRepayment(const CalculationState& state);

}  // namespace vantrel
