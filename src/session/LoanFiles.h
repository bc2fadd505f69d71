#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "model/Commission.h"
#include "model/ExtraRepayment.h"
#include "model/LoanState.h"
#include "session/LoanForm.h"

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
    void TakeOverFrom(LoanFiles&& other) {
        currentFileName_ = std::move(other.currentFileName_);
        lastKept_ = std::move(other.lastKept_);
    }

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

    // Whether closing or replacing the loan now would lose work: the fields as typed, the input
    // modes, the fees, the extra repayments or the rate changes differ from what they were when the
    // loan was last opened or saved (or started). A change undone is no change. The texts are
    // compared as typed rather than as read: that needs no reading, so a field that does not read
    // counts as a change like any other, and the modes count though the file keeps only one. The
    // same value typed otherwise ("16.0" for "16") therefore asks once too often, which loses
    // nothing; the inverse would.
    bool Modified() const;
    // What the loan is now counts as kept: after a start-up, an open or a save.
    void MarkUnmodified();

  private:
    // What the flag compares.
    struct Kept {
        LoanForm::Fields fields;
        InputModes modes;
        CommissionList fees;
        ExtraRepaymentList extras;
        RateChangeList rateChanges;

        bool operator==(const Kept&) const = default;
    };
    Kept Now() const;

    LoanSession& session_;
    std::string currentFileName_;
    std::optional<Kept> lastKept_;  // none before the session first marks it
};

// Saving was refused because the loan cannot be calculated (message: TrStrSaveFileError).
class SaveRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantrel
