// Paying more never costs more: on random loans of every repayment type, adding an extra
// repayment (one-off or recurring, for a shorter term or a lower payment) to a list never
// raises the total interest, the total paid or the number of payments.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "EngineTestSupport.h"
#include "ExtraRepaymentBuilders.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// Holds one seeded mt19937, and every loan and entry below is drawn from it in call order, so a
// fixed seed gives the same sequence of cases on one standard library and a failing loan can be
// run again.
class RandomExtras {
  public:
    explicit RandomExtras(uint32_t seed) : random_(seed) {}

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int Integer(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    CalculationState Loan(uint8_t mode) {
        CalculationState loan;
        loan.inputs.LoanDisbursementMode = mode;
        // Term from 1 to 360 months. The rate is drawn in percent, rounded to two digits, then
        // divided by 100: a draw of 7.256 becomes 7.26 and then 0.0726.
        loan.inputs.MaturityOfLoan = Integer(1, 360);
        loan.inputs.LoanInterestRate = RoundToDigits(Uniform(0.5, 18), 2) / 100;
        loan.inputs.CreditSize = RoundToDigits(Uniform(1000, 500000), 2);
        loan.inputs.BaseValue = loan.inputs.CreditSize;
        // The day is capped at 31 - 3 = 28, so every month of every year has it.
        loan.inputs.CreditDate = MakeDate(Integer(2000, 2030), Integer(1, 12), Integer(1, 31 - 3));
        // Half of the loans carry a balance fee, so fee rows are compared too.
        if (Integer(0, 1) == 1) loan.commissions = {test::PercentFee(0.1, kFeeOfBalance, 1, 1)};
        return Calculate(loan);
    }

    // An entry on a day between the opening day and the last payment, of up to a fifth of the
    // loan (a recurring one a tenth of that).
    ExtraRepayment Entry(const CalculationState& state) {
        const LoanInputs& inputs = state.inputs;
        const Date last = state.schedule.back().date;
        // Adds to the opening day's serial a day count between 0 and the whole span up to the last
        // payment date, inclusive at both ends.
        const Date from{inputs.CreditDate.serial +
                        Integer(0, DaysBetween(inputs.CreditDate, last))};
        // Amounts from a cent up, so that a tiny payment lowered over many months is tried too.
        const double share = Integer(0, 3) == 0 ? Uniform(0, 0.001) : Uniform(0, 0.2);
        // The floor of one cent keeps a share that rounds to 0.00 from becoming an amount of zero,
        // which the list checks refuse.
        const double amount = std::max(RoundMoney(share * inputs.CreditSize), 0.01);
        const auto aim =
            Integer(0, 1) ? ExtraRepaymentAim::LowerPayment : ExtraRepaymentAim::ShorterTerm;
        if (Integer(0, 1) == 0) return test::OneOff(from, amount, aim);
        std::optional<Date> until;
        // Half of the recurring entries get an end, drawn between their own start and the last
        // payment date.
        if (Integer(0, 1) == 1) until = Date{from.serial + Integer(0, DaysBetween(from, last))};
        // The period is one of the four allowed values, and the amount is a tenth of the drawn
        // one, again at least a cent.
        return test::Recurring(from, kExtraRepaymentPeriods[Integer(0, 3)],
                               std::max(RoundMoney(amount / 10), 0.01), until, aim);
    }

  private:
    std::mt19937 random_;
};

// Prints year, month and day without zero padding, as in 2009-1-5; it is used only in failure
// messages.
std::string FormatIso(Date date) {
    const CalendarDay day = ToCalendarDay(date);
    return std::to_string(day.year) + "-" + std::to_string(day.month) + "-" +
           std::to_string(day.day);
}

std::string Describe(const CalculationState& state) {
    std::ostringstream out;
    const LoanInputs& in = state.inputs;
    // Twelve significant digits print amounts and rates fully enough to rebuild a failing case by
    // hand.
    out.precision(12);
    out << "type " << int(in.LoanDisbursementMode) << ", " << in.CreditSize << " at "
        << in.LoanInterestRate << " for " << in.MaturityOfLoan << " months from "
        << FormatIso(in.CreditDate) << ", fees " << state.commissions.size() << "; extras:";
    for (const ExtraRepayment& e : state.extras) {
        out << "\n  " << (e.kind == ExtraRepaymentKind::Recurring ? "every " : "once ");
        if (e.kind == ExtraRepaymentKind::Recurring) out << e.everyMonths << " months ";
        out << FormatIso(e.from);
        if (e.until) out << " until " << FormatIso(*e.until);
        out << " " << e.amount
            << (e.aim == ExtraRepaymentAim::LowerPayment ? " lower payment" : " shorter term");
    }
    return out.str();
}

TEST(ExtraRepaymentMonotonyTest, AddingAnExtraRepaymentNeverCostsMore) {
    RandomExtras random(20261217);
    for (int loanIndex = 0; loanIndex < 400; ++loanIndex) {
        // The mode cycles through 0 to 3, so each of the four values gets 100 of the 400 loans.
        CalculationState state = random.Loan(static_cast<uint8_t>(loanIndex % 4));
        // Lists of 0 to 4 entries, so the empty list is compared against a single added entry as
        // well.
        const int listSize = random.Integer(0, 4);
        for (int e = 0; e < listSize; ++e) state.extras.push_back(random.Entry(state));
        const EarlyRepaymentResult before = CalculateEarlyRepayment(state);
        const PaymentRow totalsBefore = ComputeTotals(before.state.schedule);

        CalculationState more = state;
        // The new entry is inserted at any position from the front to the end, so where an entry
        // sits in the list is varied along with what it is.
        const int added = random.Integer(0, listSize);
        // The entry is drawn from `state`, the loan without it, so its dates stay within that
        // loan's own schedule.
        more.extras.insert(more.extras.begin() + added, random.Entry(state));
        const EarlyRepaymentResult after = CalculateEarlyRepayment(more);
        const PaymentRow totalsAfter = ComputeTotals(after.state.schedule);

        // The entry number is one-based, and the message carries the whole case, extras included.
        const std::string loan = "loan " + std::to_string(loanIndex) + ", entry " +
                                 std::to_string(added + 1) + " added: " + Describe(more);
        ASSERT_LE(totalsAfter.interest, totalsBefore.interest) << loan;
        ASSERT_LE(totalsAfter.outpayments, totalsBefore.outpayments) << loan;
        // The shorter term is read from the result's own MaturityOfLoan, not from the row count.
        ASSERT_LE(after.state.inputs.MaturityOfLoan, before.state.inputs.MaturityOfLoan) << loan;
    }
}

}  // namespace
}  // namespace vantrel
