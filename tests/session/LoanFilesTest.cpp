/*
 * Tests saving a loan to a .crd file and opening it again through session.files(): what each mode
 * reopens as, how numbers and fee names are written and read, and that a failed open or save
 * leaves the session or the old file untouched. Each test works in its own temporary folder, named
 * from the process id and the test name, which the fixture creates and removes. SaveAndReopen
 * saves, opens the file in a fresh English session with a different date, and moves that session
 * into the fixture, so every value checked afterwards came from the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SessionFixture.h"
#include "documents/LoanConditionsFile.h"
#include "model/NumberText.h"
#include "support/FileSizeLimit.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode returns the bytes as stored, so padding and line ends can be compared exactly.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoanFilesTest : public SessionTest {
  protected:
    LoanFilesTest() {
        folder = fs::temp_directory_path() /
                 ("vantrel-files-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    // Owner permissions are restored first, so a folder that a test made read-only can still be
    // emptied and removed.
    ~LoanFilesTest() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // Saves, changes every input, opens the file again.
    void SaveAndReopen() {
        const std::string path = (folder / "loan.crd").string();
        session.files().Save(path);
        // The new session starts on another date, so the start date of 15 January 2009 seen after
        // opening must have come from the file.
        LoanSession other(MakeDate(2020, 6, 1), PointSettings());
        other.ApplyLanguage("en");
        other.files().Load(path);
        session = std::move(other);
    }

    fs::path folder;
};

TEST_F(LoanFilesTest, PercentDownPaymentReopensInPercent) {
    session.form().relativeNumberText = "20";
    session.form().rateText = "16.5";
    SaveAndReopen();
    EXPECT_EQ(session.modes().initial, InitialMode::PercentInput);
    EXPECT_EQ(session.form().relativeNumberText, "20");
    EXPECT_EQ(session.form().rateText, "16.5");
    EXPECT_EQ(session.form().openDate, MakeDate(2009, 1, 15));
    EXPECT_TRUE(session.CalculationSucceeded());
}

TEST_F(LoanFilesTest, AmountDownPaymentReopensAsAnAmount) {
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "1500";
    SaveAndReopen();
    EXPECT_EQ(session.modes().initial, InitialMode::AmountInput);
    EXPECT_EQ(session.form().relativeNumberText, "1500");
}

// The file keeps the term in months, so 2 years reopen as 24 in months mode.
TEST_F(LoanFilesTest, YearsReopenAsMonths) {
    session.form().SetTimeMode(TimeMode::YearsInput);
    session.form().maturityText = "2";
    SaveAndReopen();
    EXPECT_EQ(session.modes().time, TimeMode::MonthsInput);
    EXPECT_EQ(session.form().maturityText, "24");
}

// A price solved from a 700 payment reopens in price mode as that price, written with a point.
TEST_F(LoanFilesTest, SolvedPriceReopensAsAPrice) {
    session.form().SetValueMode(ValueMode::AnnuityValueInput);
    session.form().baseValueText = "700";
    session.Recalculate();
    const double price = session.state().inputs.BaseValue;
    SaveAndReopen();
    EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
    EXPECT_EQ(session.form().baseValueText, FormatGeneral(price, "."));
}

// The name mixes markup characters, quotes and Cyrillic letters, and the whole fee must compare
// equal after the round trip.
TEST_F(LoanFilesTest, FeesAndCurrencySurviveAndNamesKeepTheirCharacters) {
    TCommission fee;
    fee.Name = "A & B <страховка> \"x\"";
    fee.ValueType = 1;
    fee.RelBaseValue = 1;
    fee.RelValue = 0.5;
    fee.RelMaxValue = 500;
    fee.PaymentPeriod = 1;
    session.SetCommissions({fee});
    ASSERT_TRUE(session.form().SelectCurrency("EUR"));
    SaveAndReopen();
    ASSERT_EQ(session.commissions().size(), 1u);
    EXPECT_EQ(session.commissions()[0], fee);
    EXPECT_EQ(session.CurrencyCode(), "EUR");
}

// A point user's file still writes the rate with a comma and pads it to a fixed width, and a comma
// user reads it back as "16,5".
TEST_F(LoanFilesTest, CommaUsersReadPointUsersFiles) {
    session.form().rateText = "16.5";
    const std::string path = (folder / "loan.crd").string();
    session.files().Save(path);
    EXPECT_NE(ReadAll(path).find("value=\"     16,50\""), std::string::npos);
    DocumentFormatSettings comma = PointSettings();
    comma.decimalSeparator = ",";
    LoanSession other(MakeDate(2020, 1, 1), comma);
    other.ApplyLanguage("en");
    other.files().Load(path);
    EXPECT_EQ(other.form().rateText, "16,5");
}

// The good file gives a current file name that must survive; the bad file holds only an empty
// out_params element and must be refused.
TEST_F(LoanFilesTest, FailedOpenRestoresEverything) {
    const std::string good = (folder / "good.crd").string();
    session.files().Save(good);
    // Inputs being typed in annuity-payment mode, with a fee.
    session.form().SetValueMode(ValueMode::AnnuityValueInput);
    session.form().baseValueText = "555";
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "100";
    TCommission fee;
    fee.Name = "kept";
    fee.AbsValue = 10;
    session.SetCommissions({fee});
    session.Recalculate();
    const CalculationState before = session.state();

    const std::string bad = (folder / "bad.crd").string();
    std::ofstream(bad) << "<credit><out_params/></credit>";
    EXPECT_THROW(session.files().Load(bad), LoanFileError);
    // After the refusal, every typed text, mode and fee, the calculated price and the current file
    // name are those from before the open.
    EXPECT_EQ(session.form().baseValueText, "555");
    EXPECT_EQ(session.form().relativeNumberText, "100");
    EXPECT_EQ(session.modes().value, ValueMode::AnnuityValueInput);
    EXPECT_EQ(session.modes().initial, InitialMode::AmountInput);
    EXPECT_EQ(session.commissions(), before.commissions);
    EXPECT_DOUBLE_EQ(session.state().inputs.BaseValue, before.inputs.BaseValue);
    EXPECT_EQ(session.files().currentFileName(), good);
}

// The saved rate, 16 written as "     16,00", is replaced by 0 of the same width; the open is
// refused and the typed "12" stays.
TEST_F(LoanFilesTest, FileWithValuesTheInputsRefuseDoesNotOpen) {
    const std::string path = (folder / "loan.crd").string();
    session.files().Save(path);
    std::string text = ReadAll(path);
    const std::string rate = "value=\"     16,00\"";
    ASSERT_NE(text.find(rate), std::string::npos);
    text.replace(text.find(rate), rate.size(), "value=\"      0,00\"");
    std::ofstream(path, std::ios::binary) << text;
    session.form().rateText = "12";
    EXPECT_THROW(session.files().Load(path), LoanFileError);
    EXPECT_EQ(session.form().rateText, "12");
}

// A 100 percent down payment cannot be calculated, so the save is refused before any file or
// current name is made.
TEST_F(LoanFilesTest, SaveIsRefusedWhileTheLoanCannotBeCalculated) {
    session.form().relativeNumberText = "100";
    const std::string path = (folder / "loan.crd").string();
    EXPECT_THROW(session.files().Save(path), SaveRefused);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(session.files().currentFileName(), "");
}

TEST_F(LoanFilesTest, FailedSaveKeepsTheOldFile) {
    // Root can write into read-only folders, so the failure this test needs cannot happen and the
    // test is skipped.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    const std::string path = (folder / "loan.crd").string();
    session.files().Save(path);
    const std::string old = ReadAll(path);
    session.form().rateText = "20";
    // Read and execute without write: the save throws, and afterwards the file still holds the old
    // bytes and is the only entry, so no partial file is left.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(session.files().Save(path), std::system_error);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A file-size limit makes the write fail half-way, as a full disk would, also for root.
TEST_F(LoanFilesTest, WriteFailingHalfWayKeepsTheOldFile) {
    const std::string path = (folder / "loan.crd").string();
    TCommission fee;
    // A 4000-character fee name makes the file larger than the 1024-byte limit, so the second
    // write stops part-way.
    fee.Name = std::string(4000, 'x');
    session.SetCommissions({fee});
    session.files().Save(path);
    const std::string old = ReadAll(path);
    session.form().rateText = "20";
    {
        // The limit holds only inside this block, so the reads after it are not limited.
        const FileSizeLimit limit(1024);
        EXPECT_THROW(session.files().Save(path), std::system_error);
    }
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vantrel::testing
