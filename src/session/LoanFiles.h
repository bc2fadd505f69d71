#pragma once

#include <stdexcept>
#include <string>

#include "model/Commission.h"

namespace vantrel {

class LoanSession;

// The loan-conditions files of a session: saving the loan, opening one, reading the fees of
// another, and the name of the file last opened or saved.
class LoanFiles {
  public:
    // The files of `session`, which owns this part and outlives it.
    explicit LoanFiles(LoanSession& session) : session_(session) {}
    LoanFiles(const LoanFiles&) = delete;
    LoanFiles& operator=(const LoanFiles&) = delete;
    // Takes the file name of a session moved into this one.
    void TakeOverFrom(LoanFiles&& other) { currentFileName_ = std::move(other.currentFileName_); }

    // Writes the loan conditions after a recalculation; throws SaveRefused when the calculation
    // fails, ValidationError when an input does not read, std::system_error when the file
    // cannot be written (the old file then stays as it was).
    void Save(const std::string& path);
    // Opens a loan-conditions file. On any failure every input, mode, selection and the fee
    // list are as before, and LoanFileError is thrown (the window shows TrStrLoadFileError).
    void Load(const std::string& path);
    // The fee list of another loan-conditions file; throws LoanFileError.
    CommissionList ReadFees(const std::string& path) const;
    const std::string& currentFileName() const { return currentFileName_; }

  private:
    LoanSession& session_;
    std::string currentFileName_;
};

// Saving was refused because the loan cannot be calculated (message: TrStrSaveFileError).
class SaveRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantrel
