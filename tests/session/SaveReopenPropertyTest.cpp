// Every file the program saves opens again to the same inputs: random loans that the window
// accepts are saved and opened in a fresh session, and the inputs read from both must agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "SessionFixture.h"
#include "session/CommissionForm.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// Draws loan inputs from a seeded std::mt19937, so a given seed always yields the same sequence of
// loans.
class RandomLoan {
  public:
    explicit RandomLoan(unsigned seed) : random_(seed) {}

    // Both ends are inclusive.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    // True for `percent` of the 100 equally likely draws from 1 to 100.
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    // A number text as a user types it: sign, `low` to `high`, up to four decimals.
    std::string Number(bool allowNegative, int low, int high) {
        std::string text = allowNegative && Chance(25) ? "-" : "";
        // Half the time the upper bound shrinks to high/100, but never below `low`, so small
        // values come up often. Number(false, 100, 9999999) draws from 100..99999 or from
        // 100..9999999.
        text += std::to_string(Between(low, Chance(50) ? std::max(low, high / 100) : high));
        if (Chance(60)) {
            text += '.';
            // One to four random digits follow a point, the separator PointSettings uses.
            for (int i = Between(1, 4); i > 0; --i) text += static_cast<char>('0' + Between(0, 9));
        }
        return text;
    }

    std::string FeeName() {
        // The pieces mix whitespace, line breaks, markup characters, quotes and non-ASCII letters.
        // The 13 entries match Between(0, 12), and the leading "F" keeps the name from being
        // empty.
        static const char* const kPieces[] = {"Fee", " ", "\t", "\n", "\r\n", "&", "<",
                                              "\"",  "é", "Я",  "€",  "'",    "x"};
        std::string name = "F";
        for (int i = Between(0, 6); i > 0; --i) name += kPieces[Between(0, 12)];
        return name;
    }

    // A fee as the fee dialog reads it from its controls; nothing when the dialog refuses it.
    std::optional<TCommission> Fee() {
        CommFrameState frame;
        frame.nameText = FeeName();
        frame.paymentPeriodIndex = Between(0, 4);
        frame.paymentBindIndex = Between(0, 1);
        frame.shortLastPeriod = Chance(50);
        frame.addToCreditSize = Chance(30);
        frame.absValueChecked = Chance(50);
        // Exactly one of the two value kinds is checked, as the dialog's exclusive controls allow.
        frame.relValueChecked = !frame.absValueChecked;
        frame.absValueText = Number(false, 0, 100000);
        frame.relBaseValueIndex = Between(0, 3);
        frame.relValueText = Number(false, 0, 10);
        frame.relMinValueText = Chance(30) ? Number(false, 0, 10000) : "";
        frame.relMaxValueText = Chance(30) ? Number(false, 0, 20000) : "";
        // The dialog's control rules are applied before the controls are read, as the dialog
        // itself would apply them.
        ApplyCommFrameRules(frame);
        TCommission fee;
        // A true result from ReadCommFrame is taken as a refusal, and the fee is left out.
        if (ReadCommFrame(frame, TrStrings(), ".", fee)) return std::nullopt;
        return fee;
    }

    void Fill(LoanSession& session) {
        session.form().ApplyRepaymentType(Between(0, 3));
        if (session.form().repaymentTypeIndex == kAnnuity && Chance(25)) {
            session.form().SetValueMode(ValueMode::AnnuityValueInput);
        }
        session.form().baseValueText = Number(false, 100, 9999999);
        session.form().SetInitialMode(Chance(50) ? InitialMode::PercentInput : InitialMode::AmountInput);
        // Negative down payments are allowed so that validation, not this generator, decides on
        // them.
        session.form().relativeNumberText = Number(true, 0, 99);
        session.form().SetTimeMode(Chance(30) ? TimeMode::YearsInput : TimeMode::MonthsInput);
        // The range follows the time mode chosen just above: up to 31 years or up to 370 months.
        session.form().maturityText =
            std::to_string(Between(1, session.modes().time == TimeMode::YearsInput ? 31 : 370));
        session.form().rateText = Number(false, 0, 60);
        session.form().currencyIndex = Between(0, static_cast<int>(session.form().currencies().size()) - 1);
        // Days stop at 28 so that every month gives a real date. Years span 1900 to 9999.
        session.form().openDate = MakeDate(Between(1900, 9999), Between(1, 12), Between(1, 28));
        CommissionList fees;
        // Zero to three fees are tried. Refused ones are skipped, so fewer may end up set.
        for (int i = Between(0, 3); i > 0; --i) {
            if (const std::optional<TCommission> fee = Fee()) fees.push_back(*fee);
        }
        session.SetCommissions(fees);
    }

  private:
    std::mt19937 random_;
};

// Compares what each session read from its inputs, not the raw texts, plus the mode, currency,
// fees and whether the calculation succeeded.
void ExpectSameInputs(const LoanSession& saved, const LoanSession& opened) {
    const LoanInputs& a = saved.state().inputs;
    const LoanInputs& b = opened.state().inputs;
    EXPECT_EQ(a.BaseValue, b.BaseValue);
    EXPECT_EQ(a.EnteredInitialValue, b.EnteredInitialValue);
    EXPECT_EQ(a.EnteredRelativeNumber, b.EnteredRelativeNumber);
    EXPECT_EQ(a.MaturityOfLoan, b.MaturityOfLoan);
    EXPECT_EQ(a.LoanInterestRate, b.LoanInterestRate);
    EXPECT_EQ(a.LoanDisbursementMode, b.LoanDisbursementMode);
    EXPECT_EQ(a.CreditDate, b.CreditDate);
    EXPECT_EQ(a.InitialValue, b.InitialValue);
    EXPECT_EQ(a.CreditSize, b.CreditSize);
    EXPECT_EQ(saved.modes().initial, opened.modes().initial);
    EXPECT_EQ(saved.CurrencyCode(), opened.CurrencyCode());
    EXPECT_EQ(saved.commissions(), opened.commissions());
    EXPECT_EQ(saved.CalculationSucceeded(), opened.CalculationSucceeded());
}

TEST(SaveReopenPropertyTest, EverySavedLoanOpensToTheSameInputs) {
    const fs::path folder =
        fs::temp_directory_path() / ("vantrel-save-reopen-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "loan.crd").string();
    // A fixed seed makes every failing round reproducible.
    RandomLoan random(20261216);
    int saved = 0;
    for (int round = 0; round < 400; ++round) {
        // The session that opens the file starts on another date, so a value that matches has to
        // come from the file.
        LoanSession session(MakeDate(2009, 1, 15), PointSettings());
        session.ApplyLanguage("en");
        random.Fill(session);
        // Only loans that save are counted and reopened. Refused inputs and loans that cannot be
        // calculated are skipped.
        try {
            session.files().Save(path);
        } catch (const ValidationError&) {
            continue;  // the window refuses these inputs
        } catch (const SaveRefused&) {
            continue;  // the loan cannot be calculated: nothing is saved
        }
        ++saved;
        LoanSession opened(MakeDate(2020, 6, 1), PointSettings());
        opened.ApplyLanguage("en");
        try {
            opened.files().Load(path);
        } catch (const std::exception& error) {
            // A saved file that will not open counts as a failure. The loan conditions document is
            // printed so the round can be rebuilt.
            ADD_FAILURE() << "round " << round << ": saved file does not open: " << error.what()
                          << "\n"
                          << session.LoanConditionsDocument();
            continue;
        }
        SCOPED_TRACE("round " + std::to_string(round) + "\n" + session.LoanConditionsDocument());
        ExpectSameInputs(session, opened);
        // Stops at the first failing round to keep the output readable.
        if (::testing::Test::HasFailure()) break;
    }
    // With 400 rounds, more than 100 must save, or the random inputs tested too little.
    EXPECT_GT(saved, 100) << "too few random loans were accepted to say much";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vantrel::testing
