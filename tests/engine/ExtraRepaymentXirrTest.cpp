// An independent check of the whole calculation with extra repayments: the effective rate must
// equal the XIRR a spreadsheet computes from the same dated payments. LibreOffice Calc, which the
// .doc export needs anyway, evaluates the sheet headlessly; without it the test is skipped.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "SpreadsheetXirr.h"
#include "engine/Calculation.h"
#include "engine/EarlyRepayment.h"
#include "engine/FeeCharges.h"

namespace vantrel {
namespace {

using test::HaveSpreadsheet;
using test::SpreadsheetXirr;
namespace fs = std::filesystem;

// Builds the entry field by field; `until` and any other field not set here keep their defaults.
ExtraRepayment Extra(ExtraRepaymentKind kind, Date from, double amount, int every,
                     ExtraRepaymentAim aim) {
    ExtraRepayment extra;
    extra.kind = kind;
    extra.from = from;
    extra.amount = amount;
    extra.everyMonths = every;
    extra.aim = aim;
    return extra;
}

TEST(ExtraRepaymentXirrTest, EffectiveRateEqualsTheSpreadsheetsXirr) {
    // The spreadsheet is the independent reference, so without soffice there is nothing to compare
    // against.
    if (!HaveSpreadsheet()) GTEST_SKIP() << "LibreOffice Calc (soffice) is not installed";
    // The process id in the folder name keeps runs started at the same time from sharing files.
    const fs::path folder =
        fs::temp_directory_path() / ("vantrel-xirr-" + std::to_string(getpid()));
    fs::create_directories(folder);

    struct Case {
        const char* name;
        uint8_t mode;
        int months;
        ExtraRepaymentList extras;
    };
    const Date start = MakeDate(2026, 3, 1);
    // Each case shortens its loan: a monthly series plus a bonus, a yearly lower-payment series,
    // and one amount far above any balance.
    const Case cases[] = {
        {"annuity, shorter term, monthly and a bonus",
         kAnnuity,
         240,
         {Extra(ExtraRepaymentKind::Recurring, MakeDate(2026, 6, 10), 500, 1,
                ExtraRepaymentAim::ShorterTerm),
          Extra(ExtraRepaymentKind::OneOff, MakeDate(2027, 3, 1), 15000, 1,
                ExtraRepaymentAim::ShorterTerm)}},
        {"differentiated, lower payment, yearly",
         kDifferentiated,
         120,
         {Extra(ExtraRepaymentKind::Recurring, MakeDate(2027, 3, 1), 8000, 12,
                ExtraRepaymentAim::LowerPayment)}},
        {"interest only, one large amount",
         kInterestOnly,
         60,
         {Extra(ExtraRepaymentKind::OneOff, MakeDate(2028, 1, 20), 1e6, 1,
                ExtraRepaymentAim::ShorterTerm)}},
    };
    std::vector<CalculationState> withoutExtras;
    std::vector<CalculationState> withExtras;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationState loan = test::ExampleLoan(c.mode);
        loan.inputs.MaturityOfLoan = c.months;
        loan.inputs.CreditDate = start;
        loan.inputs.LoanInterestRate = 0.075;
        loan.inputs.BaseValue = 250000;
        loan.inputs.CreditSize = 200000;
        // A one-off 1500, a balance fee and a fixed 120 fee, so the fee cash flows enter both the
        // rate and the XIRR.
        loan.commissions = {test::FixedFee(1500), test::PercentFee(0.05, kFeeOfBalance, 1, 1),
                            test::FixedFee(120, 12, 0)};
        loan = Calculate(loan);
        loan.extras = c.extras;
        EarlyRepaymentResult result = CalculateEarlyRepayment(loan);
        // The list must end the loan earlier, so the check runs on a schedule that differs from
        // the loan's own.
        ASSERT_LT(result.state.schedule.size(), loan.schedule.size());
        // Keeps the loan as calculated without extras, with its original schedule and effective
        // rate.
        withoutExtras.push_back(loan);
        withExtras.push_back(std::move(result.state));
    }
    // All cases are evaluated in one spreadsheet run, and one value is expected back per case, in
    // case order.
    const std::vector<double> xirr = SpreadsheetXirr(withExtras, folder);
    ASSERT_EQ(xirr.size(), withExtras.size()) << "the spreadsheet gave no value";
    for (size_t k = 0; k < withExtras.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        // Agreement to within 1e-7 on the rate.
        EXPECT_NEAR(withExtras[k].EffectiveRate, xirr[k], 1e-7);
        // Rules out a rate that ignores the extras and only happens to match the unchanged loan.
        EXPECT_NE(withExtras[k].EffectiveRate, withoutExtras[k].EffectiveRate);
    }
    // Removes the temporary folder and every file the spreadsheet run wrote into it.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vantrel
