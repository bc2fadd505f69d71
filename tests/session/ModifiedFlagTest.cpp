// The modified flag: whether closing or replacing the loan now would lose work.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "SessionFixture.h"
#include "documents/LoanConditionsFile.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// One change by name, which becomes the test's suffix, and the action that makes it on a session.
struct Change {
    const char* name;
    std::function<void(LoanSession&)> apply;
};

// Every kind of change the loan can keep, each alone.
const Change kChanges[] = {
    {"Price", [](LoanSession& s) { s.form().baseValueText = "9000"; }},
    {"DownPayment", [](LoanSession& s) { s.form().relativeNumberText = "10"; }},
    {"Term", [](LoanSession& s) { s.form().maturityText = "24"; }},
    {"Rate", [](LoanSession& s) { s.form().rateText = "12.5"; }},
    {"Currency", [](LoanSession& s) { s.form().currencyIndex = 1; }},
    {"StartDate", [](LoanSession& s) { s.form().openDate = MakeDate(2009, 3, 1); }},
    {"RepaymentType", [](LoanSession& s) { s.ChangeRepaymentType(1); }},
    {"DownPaymentMode", [](LoanSession& s) { s.SwitchToAmountInput(); }},
    {"TermMode", [](LoanSession& s) { s.SwitchToYearsInput(); }},
    {"ValueMode", [](LoanSession& s) { s.SwitchToAnnuityValueInput(); }},
    {"Fee",
     [](LoanSession& s) {
         // A fee with only a fixed amount set.
         TCommission fee;
         fee.AbsValue = 50;
         s.SetCommissions({fee});
     }},
    {"ExtraRepayment",
     [](LoanSession& s) {
         ExtraRepayment extra;
         extra.from = MakeDate(2009, 6, 15);
         extra.amount = 1000;
         s.extraRepayments().Replace({extra});
     }},
    {"RateChange",
     [](LoanSession& s) {
         // One rate change, on 15 June 2009, to 0.12.
         s.rateChanges().Replace({RateChange{MakeDate(2009, 6, 15), 0.12}});
     }},
};

class ModifiedFlagTest : public SessionTest, public ::testing::WithParamInterface<Change> {
  protected:
    // The folder is named from the process id and the run's random seed. The loan is then
    // calculated and marked unmodified, so each test starts from a baseline that counts as saved.
    ModifiedFlagTest() {
        folder = fs::temp_directory_path() /
                 ("vantrel-modified-" + std::to_string(getpid()) + "-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(folder);
        session.Recalculate();
        session.files().MarkUnmodified();
    }
    ~ModifiedFlagTest() override { fs::remove_all(folder); }

    fs::path folder;
};

// Each change alone must set the flag.
TEST_P(ModifiedFlagTest, AChangeIsModified) {
    EXPECT_FALSE(session.files().Modified());
    GetParam().apply(session);
    EXPECT_TRUE(session.files().Modified());
}

// Saving makes the changed loan the new baseline.
TEST_P(ModifiedFlagTest, SavingKeepsTheChange) {
    GetParam().apply(session);
    session.files().Save((folder / "loan.crd").string());
    EXPECT_FALSE(session.files().Modified());
}

// The file saved before the change is opened, so the loan is back as saved and the flag clears.
TEST_P(ModifiedFlagTest, OpeningDropsTheChange) {
    const std::string path = (folder / "loan.crd").string();
    session.files().Save(path);
    GetParam().apply(session);
    session.files().Load(path);
    EXPECT_FALSE(session.files().Modified());
}

// Putting back what was there is no change: nothing would be lost.
TEST_P(ModifiedFlagTest, AChangeUndoneIsNoChange) {
    const LoanForm::Fields fields = session.form().fields();
    const InputModes modes = session.modes();
    GetParam().apply(session);
    // Every part a change can touch is set back: the field texts, the three modes, and the fee,
    // extra-repayment and rate-change lists emptied. The flag must then read unmodified, since
    // what is there matches the baseline.
    session.form().SetFields(fields);
    session.form().SetValueMode(modes.value);
    session.form().SetInitialMode(modes.initial);
    session.form().SetTimeMode(modes.time);
    session.SetCommissions({});
    session.extraRepayments().Replace({});
    session.rateChanges().Replace({});
    EXPECT_FALSE(session.files().Modified());
}

INSTANTIATE_TEST_SUITE_P(EveryChange, ModifiedFlagTest, ::testing::ValuesIn(kChanges),
                         [](const auto& change) { return std::string(change.param.name); });

TEST_F(SessionTest, ANewSessionIsNotModified) {
    EXPECT_FALSE(session.files().Modified());
}

// The texts are compared as typed: the same value typed otherwise counts as a change (a
// question too many rather than work lost), the same text typed again does not.
TEST_F(SessionTest, TheTextsCountAsTyped) {
    session.Recalculate();
    session.files().MarkUnmodified();
    // "16.0" differs in text from the baseline's "16", so it counts as a change; typing "16" again
    // clears the flag.
    session.form().rateText = "16.0";
    EXPECT_TRUE(session.files().Modified());
    session.form().rateText = "16";
    session.Recalculate();
    EXPECT_FALSE(session.files().Modified());
}

// A field that does not read is a change like another.
TEST_F(SessionTest, AnUnreadableFieldIsAChange) {
    // There is no Recalculate here: an unreadable text is already a change.
    session.form().maturityText = "abc";
    EXPECT_TRUE(session.files().Modified());
}

TEST_F(SessionTest, AFailedSaveKeepsTheChange) {
    session.form().rateText = "12";
    // The folder does not exist, so the save fails and the change stays unsaved.
    EXPECT_THROW(session.files().Save("/nonexistent-folder/loan.crd"), std::exception);
    EXPECT_TRUE(session.files().Modified());
}

TEST_F(SessionTest, AFailedOpenKeepsTheChange) {
    session.form().rateText = "12";
    // Opening a missing file fails and keeps the changed loan.
    EXPECT_THROW(session.files().Load("/nonexistent-folder/loan.crd"), LoanFileError);
    EXPECT_TRUE(session.files().Modified());
}

TEST_F(SessionTest, ALanguageIsNoChange) {
    session.Recalculate();
    session.files().MarkUnmodified();
    // A language switch changes only words, so there is nothing to lose.
    session.ApplyLanguage("de");
    EXPECT_FALSE(session.files().Modified());
}

}  // namespace
}  // namespace vantrel::testing
