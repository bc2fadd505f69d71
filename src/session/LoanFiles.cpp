#include "session/LoanFiles.h"

#include <cmath>
#include <string>

#include "documents/LoanConditionsFile.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// The fees of a file with their amounts and percentages rounded to hundredths as the fee dialog
// rounds what is typed, so that a fee reads back as the very value that was saved (and a file
// written elsewhere with more decimals charges what the reports show).
CommissionList RoundedAsTyped(CommissionList fees) {
    for (TCommission& fee : fees) {
        for (double* value : {&fee.AbsValue, &fee.RelValue, &fee.RelMinValue, &fee.RelMaxValue}) {
            const double rounded = RoundToDigits(*value, 2) + 0.0;
            if (std::isfinite(rounded)) *value = rounded;
        }
    }
    return fees;
}

}  // namespace

void LoanFiles::Save(const std::string& path) {
    session_.Recalculate();
    if (!session_.CalculationSucceeded()) throw SaveRefused(session_.strings().TrStrSaveFileError);
    WriteFileAtomically(path, session_.LoanConditionsDocument());
    currentFileName_ = path;
    MarkUnmodified();
}

void LoanFiles::Load(const std::string& path) {
    try {
        session_.AllOrNothing([&] {
            const LoanConditions file = ReadLoanConditionsFile(path);
            LoanForm& form = session_.form();
            const std::string& separator = session_.display.decimalSeparator;
            form.SelectCurrency(file.currencyCode);  // an unknown code keeps the current currency
            form.baseValueText = FormatGeneral(file.baseValue, separator);
            form.SetInitialMode(file.downPaymentMode);
            form.relativeNumberText = FormatGeneral(file.downPayment, separator);
            form.maturityText = std::to_string(file.maturityOfLoan);
            form.SetTimeMode(TimeMode::MonthsInput);
            form.rateText = FormatGeneral(file.loanInterestRate, separator);
            form.ApplyRepaymentType(file.loanDisbursementMode);
            form.openDate = file.creditDate;
            session_.SetCommissions(RoundedAsTyped(file.commissions));
            // A file without extra repayments clears the list.
            session_.extraRepayments().Replace(file.extras);
            // Nor a file of a loan with one rate any rate changes.
            session_.rateChanges().Replace(file.rateChanges);
            // Values the inputs would refuse (a zero price, a zero rate) make the file unusable.
            session_.Recalculate();
        });
    } catch (const LoanFileError&) {
        throw;
    } catch (const std::exception& failure) {
        throw LoanFileError(failure.what());
    }
    currentFileName_ = path;
    MarkUnmodified();
}

LoanFiles::Kept LoanFiles::Now() const {
    const LoanSession& session = session_;
    return {session.form().fields(), session.modes(), session.commissions(), session.extras(),
            session.rateChanges().list()};
}

bool LoanFiles::Modified() const {
    return !lastKept_ || Now() != *lastKept_;
}

void LoanFiles::MarkUnmodified() {
    lastKept_ = Now();
}

CommissionList LoanFiles::ReadFees(const std::string& path) const {
    return RoundedAsTyped(ReadLoanConditionsFile(path).commissions);
}

}  // namespace vantrel
