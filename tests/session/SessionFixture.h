#pragma once

#include <gtest/gtest.h>

#include "session/LoanSession.h"
#include "support/PointSettings.h"

namespace vantrel::testing {

// A session in English with a point as decimal separator, started on 15 January 2009.
class SessionTest : public ::testing::Test {
  protected:
    SessionTest() : session(MakeDate(2009, 1, 15), PointSettings()) { session.ApplyLanguage("en"); }

    // Recalculates and returns the validation message, or "" when the inputs read.
    std::string RecalculateMessage() {
        try {
            session.Recalculate();
            return "";
        } catch (const ValidationError& error) {
            lastField = error.field();
            return error.what();
        }
    }

    LoanSession session;
    std::optional<InputField> lastField;
};

}  // namespace vantrel::testing
