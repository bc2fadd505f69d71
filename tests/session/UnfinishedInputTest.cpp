/*
 * Checks the notice shown while a typed input cannot be read yet. UnfinishedInputOf maps an input
 * field to its unfinished-input kind, and UnfinishedInputNotice words the notice from that kind,
 * the input modes and the session's strings. The price field is worded by the value mode, and the
 * disbursement mode has no unfinished input.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "session/UnfinishedInput.h"

namespace vantrel::testing {
namespace {

// Each typed field names itself, the first one by its entry mode; the list is read at once.
TEST_F(SessionTest, TheNoticeNamesTheUnfinishedInput) {
    struct Case {
        InputField field;
        ValueMode mode;
        const char* notice;
    };
    const Case cases[] = {
        {InputField::BaseValue, ValueMode::BaseValueInput,
         "Finish the purchase price to see the result."},
        {InputField::BaseValue, ValueMode::AnnuityValueInput,
         "Finish the annuity payment size to see the result."},
        {InputField::RelativeNumber, ValueMode::AnnuityValueInput,
         "Finish the down payment to see the result."},
        {InputField::MaturityOfLoan, ValueMode::BaseValueInput,
         "Finish the loan term to see the result."},
        {InputField::LoanInterestRate, ValueMode::BaseValueInput,
         "Finish the interest rate to see the result."},
    };
    for (const Case& c : cases) {
        InputModes modes;
        modes.value = c.mode;
        // The disbursement mode is not typed, so it maps to nothing.
        const std::optional<UnfinishedInput> input = UnfinishedInputOf(c.field);
        ASSERT_TRUE(input.has_value());
        EXPECT_EQ(UnfinishedInputNotice(*input, modes, session.strings()), c.notice);
    }
    // The start date has no InputField and is passed directly as UnfinishedInput::OpenDate, with
    // default modes.
    EXPECT_EQ(UnfinishedInputNotice(UnfinishedInput::OpenDate, {}, session.strings()),
              "Finish the start date of the loan to see the result.");
    EXPECT_FALSE(UnfinishedInputOf(InputField::LoanDisbursementMode).has_value());
}

// Every language has its own line, not the English one.
TEST_F(SessionTest, TheNoticeIsTranslated) {
    // Each language must give a non-empty notice without the English word "Finish".
    for (const char* language : {"fr", "de", "ru"}) {
        session.ApplyLanguage(language);
        const std::string notice =
            UnfinishedInputNotice(UnfinishedInput::BaseValue, {}, session.strings());
        EXPECT_FALSE(notice.empty()) << language;
        EXPECT_EQ(notice.find("Finish"), std::string::npos) << language;
    }
}

}  // namespace
}  // namespace vantrel::testing
