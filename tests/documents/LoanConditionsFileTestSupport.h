#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "documents/LoanConditionsFile.h"

namespace vantrel {

// Readable failure output for whole records.
inline void PrintTo(const LoanConditions& c, std::ostream* out) {
    *out << "{currency \"" << c.currencyCode << "\", base " << c.baseValue << ", down payment "
         << c.downPayment << (c.downPaymentMode == InitialMode::AmountInput ? " amount" : " %")
         << ", term " << c.maturityOfLoan << ", rate " << c.loanInterestRate << ", type "
         << int(c.loanDisbursementMode) << ", date " << c.creditDate.serial << ", fees [";
    for (const TCommission& f : c.commissions) {
        *out << " {\"" << f.Name << "\" " << f.PaymentPeriod << ' ' << f.PaymentBind << ' '
             << f.ShortLastPeriod << ' ' << f.AddToCreditSize << " type " << f.ValueType << ' '
             << f.AbsValue << ' ' << f.RelBaseValue << ' ' << f.RelValue << ' ' << f.RelMinValue
             << ' ' << f.RelMaxValue << '}';
    }
    *out << " ]}";
}

namespace testing_support {

inline std::string LoanFilePath(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/loanfiles/" + name;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string LoanFileBytes(const std::string& name) {
    return ReadBytes(LoanFilePath(name));
}

// The one fee of the example file: a fixed fee of 100 charged once when the loan is issued.
inline TCommission ExampleFee() {
    TCommission fee;
    fee.Name = "Fee for application review";
    fee.AbsValue = 100;
    return fee;
}

// What example.crd holds: 8000 USD, 20 % down, 12 months at 16 %, annuity from 5 March 2008.
inline LoanConditions ExampleConditions() {
    LoanConditions c;
    c.currencyCode = "USD";
    c.baseValue = 8000;
    c.downPaymentMode = InitialMode::PercentInput;
    c.downPayment = 20;
    c.maturityOfLoan = 12;
    c.loanInterestRate = 16;
    c.loanDisbursementMode = kAnnuity;
    c.creditDate = MakeDate(2008, 3, 5);
    c.commissions = {ExampleFee()};
    return c;
}

// A fresh folder under the test temporary directory, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "vantrel-loanfile-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// The id of a process that has ended, for the leftovers of a killed save or export.
inline pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The names in a folder, to see that a save left nothing behind.
inline std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace testing_support
}  // namespace vantrel
