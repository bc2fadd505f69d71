#include "documents/ScheduleGroupTotals.h"

#include <gtest/gtest.h>

#include "DocumentTestSupport.h"

namespace vantrel {
namespace {

using document_test::EnglishStrings;
using document_test::HandMadeLoan;

// Where the totals go is checked through the schedule document and the schedule table, which
// both take them from here; these are the sums and the label.

TEST(ScheduleGroupTotals, RussianGroupLabel) {
    TrStrings strings = EnglishStrings();
    strings.TrStrTotalFrom = "Итого c ";
    strings.TrStrTotalUpon = " по ";
    CalculationState state = HandMadeLoan(3);
    state.inputs.CreditDate = state.schedule[0].date = MakeDate(2008, 12, 15);
    for (int i = 1; i <= 3; ++i) state.schedule[i].date = AddMonths(MakeDate(2008, 12, 15), i);
    const std::vector<ScheduleGroupTotal> totals = ScheduleGroupTotals(
        state.schedule, 2, strings, DocumentFormatSettings{".", ".", "dd/mm/yyyy"});
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].first, 1);
    EXPECT_EQ(totals[0].last, 2);
    EXPECT_EQ(totals[0].label, "Итого c 01.2009 по 02.2009");
}

TEST(ScheduleGroupTotals, GroupTotalsAreSummedFromTheLastRowBackwards) {
    // Each addition is rounded to cents, so with amounts of very different size the order of
    // the additions shows in the result.
    CalculationState state = HandMadeLoan(4);
    state.schedule[1].interest = 1.0;
    state.schedule[2].interest = 1e16;
    state.schedule[3].interest = -1e16;
    const std::vector<ScheduleGroupTotal> totals =
        ScheduleGroupTotals(state.schedule, 3, EnglishStrings(), DocumentFormatSettings{});
    ASSERT_EQ(totals.size(), 1u);
    // Backwards: -1e16 + 1e16 = 0, then + 1 = 1. Forwards would lose the 1 in 1 + 1e16.
    EXPECT_EQ(totals[0].amounts.interest, 1.0);
}

}  // namespace
}  // namespace vantrel
