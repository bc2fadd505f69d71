// The effective rate of loans with rate changes (and of one with extra repayments too) equals
// the XIRR LibreOffice Calc computes from the same dated payments; skipped without Calc.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "SpreadsheetXirr.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Skipped rather than failed on machines without Calc.
TEST(RateChangeXirrTest, EffectiveRateEqualsTheSpreadsheetsXirr) {
    if (!test::HaveSpreadsheet()) GTEST_SKIP() << "LibreOffice Calc (soffice) is not installed";
    // The process id keeps runs from clashing over the same folder.
    const fs::path folder =
        fs::temp_directory_path() / ("vantrel-rate-xirr-" + std::to_string(getpid()));
    fs::create_directories(folder);

    struct Case {
        const char* name;
        uint8_t mode;
        RateChangeAim aim;
        bool withExtras;
    };
    const Case cases[] = {
        {"annuity keeping the term", kAnnuity, RateChangeAim::KeepTerm, false},
        {"annuity keeping the payment", kAnnuity, RateChangeAim::KeepPayment, false},
        {"differentiated", kDifferentiated, RateChangeAim::KeepPayment, false},
        {"annuity keeping the payment, extra repayments", kAnnuity, RateChangeAim::KeepPayment,
         true},
    };
    std::vector<CalculationState> loans;
    // Kept so the test can show that the changes move the effective rate at all.
    std::vector<CalculationState> withoutChanges;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationState terms = test::ExampleLoan(c.mode);
        terms.inputs.MaturityOfLoan = 240;
        terms.inputs.CreditDate = MakeDate(2026, 3, 1);
        terms.inputs.LoanInterestRate = 0.045;
        terms.inputs.BaseValue = 250000;
        terms.inputs.CreditSize = 200000;
        // A one-off fee, a yearly fee of 0.05 % of the balance and a fee of 120 every 12 months,
        // so the dated cash flows carry charges as well as payments.
        terms.commissions = {test::FixedFee(1500), test::PercentFee(0.05, kFeeOfBalance, 1, 1),
                             test::FixedFee(120, 12, 0)};
        withoutChanges.push_back(Calculate(terms));
        // Fixed for five years, then a floating rate that moved three times.
        terms.rateChanges = {{MakeDate(2031, 3, 1), 0.061, c.aim},
                             {MakeDate(2032, 7, 19), 0.055, c.aim},
                             {MakeDate(2034, 1, 10), 0.038, c.aim}};
        // The rate changes reuse the case's aim for all three entries.
        CalculationState loan = Calculate(terms);
        if (c.withExtras) {
            // 5000 every 12 months from 2027-01-10, with no end date, each shortening the term;
            // the loan is replaced by the walk's result.
            loan.extras = {{ExtraRepaymentKind::Recurring, MakeDate(2027, 1, 10), std::nullopt, 12,
                            5000, ExtraRepaymentAim::ShorterTerm}};
            loan = CalculateEarlyRepayment(loan).state;
        }
        loans.push_back(std::move(loan));
    }
    // One value per loan, in the order of `loans`; a short result means Calc produced nothing
    // usable.
    const std::vector<double> xirr = test::SpreadsheetXirr(loans, folder);
    ASSERT_EQ(xirr.size(), loans.size()) << "the spreadsheet gave no value";
    for (size_t k = 0; k < loans.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        // The tolerance 1e-7 is a bound on the difference between the two rate values.
        EXPECT_NEAR(loans[k].EffectiveRate, xirr[k], 1e-7);
        // Checks that the changes actually altered the effective rate, so the XIRR comparison is
        // not just repeating a loan without changes.
        EXPECT_NE(loans[k].EffectiveRate, withoutChanges[k].EffectiveRate);
    }
    // Removes the folder and everything Calc wrote into it.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vantrel
