/*
 * Tests the rate-change rule helpers against a fixed one-year window. CheckRateChanges must report
 * the first problem in a list, as the entry's index, the field at fault and the kind of problem,
 * or nullopt when the list is accepted. RateInEffect must give the rate that applies after a date,
 * and RateChangesWithin must tell whether a change falls inside a payment period. The cases also
 * fix the order of the checks: an entry's rate is checked before its date, and a NaN or infinite
 * rate is reported as NegativeRate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "EngineTestSupport.h"
#include "engine/RateChangeRules.h"

namespace vantrel {
namespace {

using Kind = RateChangeProblem::Kind;
using Field = RateChangeProblem::Field;

// The aim defaults to KeepPayment because these cases vary only the date and the rate.
RateChange Change(int year, int month, int day, double rate,
                  RateChangeAim aim = RateChangeAim::KeepPayment) {
    return {MakeDate(year, month, day), rate, aim};
}

// Together with kLastPayment this is the window the lists are checked against; both boundary days
// are accepted.
const Date kOpening = MakeDate(2027, 1, 15);
const Date kLastPayment = MakeDate(2028, 1, 15);

struct ListCase {
    const char* name;
    RateChangeList changes;
    // nullopt means the list is accepted; otherwise the problem must match in index, field and
    // kind.
    std::optional<RateChangeProblem> problem;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckRateChangesTest : public testing::TestWithParam<ListCase> {};

TEST_P(CheckRateChangesTest, FindsTheFirstProblemWithItsEntryAndField) {
    const ListCase& c = GetParam();
    EXPECT_EQ(CheckRateChanges(c.changes, kOpening, kLastPayment), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CheckRateChangesTest,
    testing::Values(ListCase{"Empty", {}, std::nullopt},
                    ListCase{"OnTheOpeningDayAndTheLastPaymentDate",
                             {Change(2027, 1, 15, 0.05), Change(2028, 1, 15, 0.04)},
                             std::nullopt},
                    ListCase{"ZeroRate", {Change(2027, 5, 1, 0)}, std::nullopt},
                    ListCase{"BeforeTheOpeningDay",
                             {Change(2027, 1, 14, 0.05)},
                             RateChangeProblem{0, Field::Date, Kind::BeforeStart}},
                    ListCase{"AfterTheLastPayment",
                             {Change(2027, 3, 1, 0.05), Change(2028, 1, 16, 0.05)},
                             RateChangeProblem{1, Field::Date, Kind::AfterLastPayment}},
                    ListCase{"NegativeRate",
                             {Change(2027, 3, 1, 0.05), Change(2027, 4, 1, -0.001)},
                             RateChangeProblem{1, Field::Rate, Kind::NegativeRate}},
                    ListCase{"RateNotANumber",
                             {Change(2027, 3, 1, std::numeric_limits<double>::quiet_NaN())},
                             RateChangeProblem{0, Field::Rate, Kind::NegativeRate}},
                    ListCase{"InfiniteRate",
                             {Change(2027, 3, 1, std::numeric_limits<double>::infinity())},
                             RateChangeProblem{0, Field::Rate, Kind::NegativeRate}},
                    ListCase{"TwoOnOneDate",
                             {Change(2027, 3, 1, 0.05), Change(2027, 6, 1, 0.06),
                              Change(2027, 6, 1, 0.07)},
                             RateChangeProblem{2, Field::Date, Kind::SameDate}},
                    ListCase{"NotInDateOrder",
                             {Change(2027, 6, 1, 0.05), Change(2027, 3, 1, 0.06)},
                             RateChangeProblem{1, Field::Date, Kind::NotInDateOrder}},
                    ListCase{"RateCheckedBeforeDate",
                             {Change(2026, 1, 1, -1)},
                             RateChangeProblem{0, Field::Rate, Kind::NegativeRate}}),
    [](const testing::TestParamInfo<ListCase>& tested) { return tested.param.name; });

// Builds kMaxRateChanges + 1 changes on consecutive days from the opening day, with a window of
// 1000 days. Every entry is valid on its own, so only the count can fail, and the report names the
// first entry past the limit.
TEST(CheckRateChangesTest, RefusesMoreThanTheLimitAtTheFirstOneTooMany) {
    RateChangeList changes;
    for (size_t k = 0; k <= kMaxRateChanges; ++k) {
        // `{}` value-initializes the aim; the count check does not depend on it.
        changes.push_back({Date{kOpening.serial + static_cast<int>(k)}, 0.05, {}});
    }
    const auto problem = CheckRateChanges(changes, kOpening, Date{kOpening.serial + 1000});
    EXPECT_EQ(problem, (RateChangeProblem{kMaxRateChanges, Field::Date, Kind::TooMany}));
    changes.pop_back();
    // With exactly kMaxRateChanges entries the same list is accepted.
    EXPECT_EQ(CheckRateChanges(changes, kOpening, Date{kOpening.serial + 1000}), std::nullopt);
}

TEST(RateInEffectTest, IsTheRateOfTheDayAfterTheDate) {
    const RateChangeList changes = {Change(2027, 3, 1, 0.05), Change(2027, 6, 1, 0.03)};
    struct Case {
        Date date;
        double rate;
    } cases[] = {
        {MakeDate(2027, 1, 15), 0.08}, {MakeDate(2027, 2, 28), 0.08}, {MakeDate(2027, 3, 1), 0.05},
        {MakeDate(2027, 5, 31), 0.05}, {MakeDate(2027, 6, 1), 0.03},  {MakeDate(2030, 1, 1), 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DateText(c.date));
        EXPECT_EQ(RateInEffect(0.08, changes, c.date), c.rate);
    }
    // With no changes the base rate is returned unchanged.
    EXPECT_EQ(RateInEffect(0.08, {}, kOpening), 0.08);
}

// A change counts when start <= date < end. For example, 15 March lies on the end of the first
// period but on the start of the second, and 1 May falls strictly inside the third.
TEST(RateChangesWithinTest, CountsAChangeOnThePeriodsStartNotOnItsEnd) {
    const RateChangeList changes = {Change(2027, 3, 15, 0.05), Change(2027, 5, 1, 0.03)};
    struct Case {
        Date start;
        Date end;
        bool within;
    } cases[] = {
        {MakeDate(2027, 2, 15), MakeDate(2027, 3, 15), false},  // the change is on its end
        {MakeDate(2027, 3, 15), MakeDate(2027, 4, 15), true},   // ... and on this one's start
        {MakeDate(2027, 4, 15), MakeDate(2027, 5, 15), true},   // splits it
        {MakeDate(2027, 5, 15), MakeDate(2027, 6, 15), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(DateText(c.start));
        EXPECT_EQ(RateChangesWithin(changes, c.start, c.end), c.within);
    }
    EXPECT_FALSE(RateChangesWithin({}, kOpening, kLastPayment));
}

}  // namespace
}  // namespace vantrel
