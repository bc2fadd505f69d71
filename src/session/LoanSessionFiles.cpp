// Saving and opening loan-conditions files.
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

// Everything an open may change, so that a failed open can put it all back.
struct LoanSession::Snapshot {
    std::string baseValueText, relativeNumberText, maturityText, rateText;
    int currencyIndex = 0;
    int repaymentTypeIndex = 0;
    Date openDate;
    CalculationState state;
    std::string errorText;
};

LoanSession::Snapshot LoanSession::TakeSnapshot() const {
    return Snapshot{baseValueText,      relativeNumberText, maturityText, rateText,  currencyIndex,
                    repaymentTypeIndex, openDate,           state_,       errorText_};
}

void LoanSession::Restore(const Snapshot& s) {
    baseValueText = s.baseValueText;
    relativeNumberText = s.relativeNumberText;
    maturityText = s.maturityText;
    rateText = s.rateText;
    currencyIndex = s.currencyIndex;
    repaymentTypeIndex = s.repaymentTypeIndex;
    openDate = s.openDate;
    state_ = s.state;
    errorText_ = s.errorText;
}

void LoanSession::SaveLoanFile(const std::string& path) {
    Recalculate();
    if (!CalculationSucceeded()) throw SaveRefused(strings_.TrStrSaveFileError);
    WriteFileAtomically(path, LoanConditionsDocument());
    currentFileName_ = path;
}

void LoanSession::LoadLoanFile(const std::string& path) {
    const Snapshot before = TakeSnapshot();
    try {
        const LoanConditions file = ReadLoanConditionsFile(path);
        const std::string& separator = display.decimalSeparator;
        SelectCurrency(file.currencyCode);  // an unknown code keeps the current currency
        baseValueText = FormatGeneral(file.baseValue, separator);
        SetInitialMode(file.downPaymentMode);
        relativeNumberText = FormatGeneral(file.downPayment, separator);
        maturityText = std::to_string(file.maturityOfLoan);
        SetTimeMode(TimeMode::MonthsInput);
        rateText = FormatGeneral(file.loanInterestRate, separator);
        ApplyRepaymentType(file.loanDisbursementMode);
        openDate = file.creditDate;
        state_.commissions = RoundedAsTyped(file.commissions);
        state_.extras = file.extras;  // a file without extra repayments clears the list
        // Values the inputs would refuse (a zero price, a zero rate) make the file unusable.
        Recalculate();
    } catch (const LoanFileError&) {
        Restore(before);
        throw;
    } catch (const std::exception& failure) {
        Restore(before);
        throw LoanFileError(failure.what());
    }
    currentFileName_ = path;
}

CommissionList LoanSession::ReadFeesFromFile(const std::string& path) const {
    return RoundedAsTyped(ReadLoanConditionsFile(path).commissions);
}

}  // namespace vantrel
