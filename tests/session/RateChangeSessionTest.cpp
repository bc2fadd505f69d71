// The session's rate changes: the form read with the user's formats, the edits of the list with
// their refusals, the modified flag and a language switch.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "SessionFixture.h"
#include "engine/Calculation.h"
#include "session/DateText.h"

namespace vantrel::testing {
namespace {

// A 12-month loan from 15 January 2009: its last payment falls on 15 January 2010.
class RateChangeSessionTest : public SessionTest {
  protected:
    // Every test starts from a computed 12-month loan. kDateOutside's bounds, 15/01/2009 and
    // 15/01/2010, and the refusals that depend on them rest on this term.
    RateChangeSessionTest() {
        session.form().maturityText = "12";
        session.Recalculate();
    }

    // Builds the text form a user would fill in. The aim defaults to keeping the payment, so most
    // tests do not name it.
    static RateChangeFormState Form(const std::string& date, const std::string& rate,
                                    RateChangeAim aim = RateChangeAim::KeepPayment) {
        return RateChangeFormState{date, rate, aim};
    }

    // Adds the form through the session; the message of the refusal, or "" when it was taken.
    std::string AddMessage(const RateChangeFormState& form) {
        // Added builds a new list from the current one and the form without touching the session.
        // SetRateChanges is reached only when Added did not throw, so a refused entry leaves the
        // session's list and schedule unchanged.
        try {
            session.SetRateChanges(session.rateChanges().Added(session.rateChanges().list(), form));
            return "";
        } catch (const RateChangeError& error) {
            lastEntry = error.entry();
            lastPart = error.part();
            return error.what();
        }
    }

    // These fields hold the entry index and the part named by the most recent refusal. They stay
    // empty until the first refusal, and a later accepted entry does not clear them.
    std::optional<size_t> lastEntry;
    std::optional<RateChangeField> lastPart;
};

TEST_F(RateChangeSessionTest, EntriesAreKeptInDateOrder) {
    ASSERT_EQ(AddMessage(Form("15/09/2009", "14", RateChangeAim::KeepTerm)), "");
    // This entry is added second but has the earlier date, so it must come first. It also shows
    // that spaces around the date and unpadded day and month are accepted. The rate 12.346 is read
    // as 12.35 %, which is 0.1235.
    ASSERT_EQ(AddMessage(Form(" 1/3/2009 ", "12.346")), "");
    const RateChangeList expected{
        RateChange{MakeDate(2009, 3, 1), 0.1235, RateChangeAim::KeepPayment},
        RateChange{MakeDate(2009, 9, 15), 0.14, RateChangeAim::KeepTerm}};
    ASSERT_EQ(session.rateChanges().list().size(), 2U);
    EXPECT_EQ(session.rateChanges().list()[0].date, expected[0].date);
    // The rate is compared with a floating tolerance because it comes from rounding the typed
    // text. The untouched second entry is compared whole.
    EXPECT_DOUBLE_EQ(session.rateChanges().list()[0].rate, expected[0].rate);
    EXPECT_EQ(session.rateChanges().list()[1], expected[1]);
}

// A rate-free period (a promotional 0 %) is a real offer; the file and the tool take it too.
TEST_F(RateChangeSessionTest, AZeroRateIsTaken) {
    // "0" meets the rule "zero or more", unlike the negative rates refused below.
    ASSERT_EQ(AddMessage(Form("01/06/2009", "0")), "");
    ASSERT_EQ(session.rateChanges().list().size(), 1U);
    EXPECT_EQ(session.rateChanges().list()[0].rate, 0.0);
}

TEST_F(RateChangeSessionTest, TheFormShowsAnEntryAsItWouldBeTyped) {
    const RateChange change{MakeDate(2009, 3, 1), 0.1235, RateChangeAim::KeepTerm};
    // Going the other way, 0.1235 is shown as "12.35", and the date is written zero-padded in the
    // session's short format.
    EXPECT_EQ(ShowRateChange(change, session.display),
              Form("01/03/2009", "12.35", RateChangeAim::KeepTerm));
}

TEST_F(RateChangeSessionTest, ChangingMovesTheEntryToItsDate) {
    ASSERT_EQ(AddMessage(Form("01/03/2009", "12")), "");
    ASSERT_EQ(AddMessage(Form("01/06/2009", "13")), "");
    // Changed returns a new list. Entry 0 moves from 1 March to 1 August, which places it after
    // the June entry, so it ends up at index 1.
    const RateChangeList changed = session.rateChanges().Changed(
        session.rateChanges().list(), 0, Form("01/08/2009", "11", RateChangeAim::KeepTerm));
    ASSERT_EQ(changed.size(), 2U);
    EXPECT_EQ(changed[0].date, MakeDate(2009, 6, 1));
    EXPECT_EQ(changed[1], (RateChange{MakeDate(2009, 8, 1), 0.11, RateChangeAim::KeepTerm}));
    EXPECT_EQ(RateChanges::Removed(changed, 0), RateChangeList{changed[1]});
    // An index past the end removes nothing and returns the list as it was.
    EXPECT_EQ(RateChanges::Removed(changed, 5), changed);
}

constexpr char kDateOutside[] =
    "The date must lie between the start of the loan, 15/01/2009, and its last payment, "
    "15/01/2010.";

// entry is the zero-based index that the error reports, after the new entry has been placed by its
// date. The message counts from 1. For example, 14/01/2009 sorts before 01/06/2009, so it gets
// index 0 and the message says "No. 1".
struct BadEntryCase {
    const char* name;
    const char* date;
    const char* rate;
    size_t entry;
    RateChangeField part;
    std::string message;
};

// Only the case name is printed, so gtest's output names each refused case without dumping the
// whole struct.
void PrintTo(const BadEntryCase& c, std::ostream* out) {
    *out << c.name;
}

class RateChangeBadEntryTest : public RateChangeSessionTest,
                               public ::testing::WithParamInterface<BadEntryCase> {};

// One change is in the list (1 June 2009); each refusal names the entry and its part, and the
// list and the results stay as they were.
TEST_P(RateChangeBadEntryTest, NamesTheEntryAndFieldAndChangesNothing) {
    const BadEntryCase& c = GetParam();
    // The June entry is always added first. A refused date before June gets index 0, and one after
    // June gets index 1.
    ASSERT_EQ(AddMessage(Form("01/06/2009", "12")), "");
    const RateChangeList before = session.rateChanges().list();
    const PaymentSchedule schedule = session.state().schedule;
    EXPECT_EQ(AddMessage(Form(c.date, c.rate)), c.message);
    EXPECT_EQ(lastEntry, c.entry);
    EXPECT_EQ(lastPart, c.part);
    EXPECT_EQ(session.rateChanges().list(), before);
    // The schedule is compared whole, so a refusal must not recalculate the loan with the bad
    // entry.
    EXPECT_EQ(session.state().schedule, schedule);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RateChangeBadEntryTest,
    ::testing::Values(
        BadEntryCase{"BeforeTheStart", "14/01/2009", "12", 0, RateChangeField::Date,
                     std::string("Invalid date of rate change No. 1.\r\n") + kDateOutside},
        BadEntryCase{"AfterTheLastPayment", "16/01/2010", "12", 1, RateChangeField::Date,
                     std::string("Invalid date of rate change No. 2.\r\n") + kDateOutside},
        BadEntryCase{"NoDate", "31/02/2009", "12", 1, RateChangeField::Date,
                     std::string("Invalid date of rate change No. 2.\r\n") + kDateOutside},
        BadEntryCase{"OtherSeparator", "01.03.2009", "12", 1, RateChangeField::Date,
                     std::string("Invalid date of rate change No. 2.\r\n") + kDateOutside},
        BadEntryCase{"SameDay", "01/06/2009", "13", 1, RateChangeField::Date,
                     "Rate change No. 2 falls on the same day as the one before it.\r\n"
                     "A loan can take one new rate a day."},
        BadEntryCase{"NegativeRate", "01/03/2009", "-1", 0, RateChangeField::Rate,
                     "Invalid value in the rate of rate change No. 1.\r\n"
                     "The new annual rate in percent must be a number, zero or more."},
        BadEntryCase{"JustBelowZero", "01/09/2009", "-0.01", 1, RateChangeField::Rate,
                     "Invalid value in the rate of rate change No. 2.\r\n"
                     "The new annual rate in percent must be a number, zero or more."},
        BadEntryCase{"RateNotANumber", "01/09/2009", "12,5", 1, RateChangeField::Rate,
                     "Invalid value in the rate of rate change No. 2.\r\n"
                     "The new annual rate in percent must be a number, zero or more."}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The messages of the date cases end with the loan's dates in the user's format.
TEST_F(RateChangeSessionTest, ADateRefusalNamesTheLoansDates) {
    // A dashed ISO date does not fit the session's format. Because the list is empty, the refused
    // entry is No. 1.
    EXPECT_EQ(AddMessage(Form("2009-03-01", "12")),
              std::string("Invalid date of rate change No. 1.\r\n") + kDateOutside);
}

// The loan follows the list: a higher rate from June on costs more interest.
TEST_F(RateChangeSessionTest, TheScheduleFollowsTheList) {
    // The 20 % rate from June replaces the start-up 16 %. After the list is cleared, the interest
    // returns exactly to its earlier value, not just close to it.
    const double interestBefore = ComputeTotals(session.state().schedule).interest;
    ASSERT_EQ(AddMessage(Form("15/06/2009", "20")), "");
    ASSERT_TRUE(session.CalculationSucceeded());
    EXPECT_GT(ComputeTotals(session.state().schedule).interest, interestBefore);
    session.SetRateChanges({});
    EXPECT_EQ(ComputeTotals(session.state().schedule).interest, interestBefore);
}

// A payment kept through a rate it no longer covers is refused by the calculation; the session
// names the change, and the loan stays as it was. Keeping the term takes the same rate.
TEST_F(RateChangeSessionTest, APaymentThatNoLongerCoversTheInterestIsRefused) {
    const PaymentSchedule schedule = session.state().schedule;
    // At 500 % while keeping the payment, the calculation fails. The session reports this as the
    // rate part of entry 0, leaves the list empty and keeps the earlier successful schedule.
    EXPECT_EQ(AddMessage(Form("15/06/2009", "500")),
              "After rate change No. 1 the payment no longer covers the interest.\r\n"
              "Keep the term for this change, or choose a lower rate.");
    EXPECT_EQ(lastEntry, 0U);
    EXPECT_EQ(lastPart, RateChangeField::Rate);
    EXPECT_TRUE(session.rateChanges().list().empty());
    EXPECT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.state().schedule, schedule);
    EXPECT_EQ(AddMessage(Form("15/06/2009", "500", RateChangeAim::KeepTerm)), "");
}

TEST_F(RateChangeSessionTest, TheListHoldsAtMostTheLimit) {
    RateChangeList full;
    for (size_t i = 0; i < kMaxRateChanges; ++i) {
        // Fills the list with kMaxRateChanges entries at 10 %, one per day from 1 February 2009,
        // so no two share a date. They are set directly, bypassing Added.
        full.push_back(RateChange{Date{MakeDate(2009, 2, 1).serial + static_cast<int>(i)}, 0.1});
    }
    session.SetRateChanges(full);
    EXPECT_EQ(AddMessage(Form("01/12/2009", "12")),
              "Too many rate changes.\r\nAt most 100 are allowed.");
    // A refusal for too many entries names the Count part rather than a field of the new entry.
    EXPECT_EQ(lastPart, RateChangeField::Count);
    EXPECT_EQ(session.rateChanges().list(), full);
}

TEST_F(RateChangeSessionTest, TheRulesFollowTheUsersFormats) {
    DocumentFormatSettings german;
    german.decimalSeparator = ",";
    german.dateSeparator = ".";
    // The pattern keeps "/" while the separator is ".". The pattern's slashes stand for whatever
    // separator is given, as the DateTextTest cases also show.
    german.shortDateFormat = "dd/mm/yyyy";
    session.display = german;
    session.ApplyLanguage("de");
    ASSERT_EQ(AddMessage(Form("01.03.2009", "12,5")), "");
    EXPECT_EQ(session.rateChanges().list().front().rate, 0.125);
    // Under these settings a slashed date is refused in its Date part, and a dot decimal in its
    // Rate part.
    EXPECT_NE(AddMessage(Form("01/04/2009", "12")), "");
    EXPECT_EQ(lastPart, RateChangeField::Date);
    EXPECT_NE(AddMessage(Form("01.04.2009", "12.5")), "");
    EXPECT_EQ(lastPart, RateChangeField::Rate);
}

TEST_F(RateChangeSessionTest, ALanguageSwitchKeepsTheList) {
    ASSERT_EQ(AddMessage(Form("01/06/2009", "12", RateChangeAim::KeepTerm)), "");
    const RateChangeList list = session.rateChanges().list();
    // Switching to another language and back must leave the list equal after each switch.
    session.ApplyLanguage("ru");
    EXPECT_EQ(session.rateChanges().list(), list);
    session.ApplyLanguage("en");
    EXPECT_EQ(session.rateChanges().list(), list);
}

TEST_F(RateChangeSessionTest, AnEditCountsAsAChangeAndItsUndoDoesNot) {
    // The flag is cleared first, so only this test's edits can set it. Setting the list back to
    // empty, the state at marking, clears the flag again.
    session.files().MarkUnmodified();
    ASSERT_EQ(AddMessage(Form("01/06/2009", "12")), "");
    EXPECT_TRUE(session.files().Modified());
    session.SetRateChanges({});
    EXPECT_FALSE(session.files().Modified());
}

// day is empty when the text must be refused.
struct DateTextCase {
    const char* text;
    const char* pattern;
    const char* separator;
    std::optional<CalendarDay> day;
};

TEST(DateTextTest, ReadsTheShortDateFormat) {
    // The cases show that the pattern's order decides which number is the day, month or year, and
    // that one-digit fields are accepted. They also show refusals for 29 February in 2009, which
    // is not a leap year, a two-digit year, trailing characters, empty text, month 13 and the year
    // 1899.
    const DateTextCase cases[] = {
        {"01/03/2009", "dd/mm/yyyy", "/", CalendarDay{2009, 3, 1}},
        {"1/3/2009", "dd/mm/yyyy", "/", CalendarDay{2009, 3, 1}},
        {"3/1/2009", "m/d/yyyy", "/", CalendarDay{2009, 3, 1}},
        {"2009-03-01", "yyyy/mm/dd", "-", CalendarDay{2009, 3, 1}},
        {"29.02.2008", "dd/mm/yyyy", ".", CalendarDay{2008, 2, 29}},
        {"29.02.2009", "dd/mm/yyyy", ".", std::nullopt},
        {"01/03/09", "dd/mm/yyyy", "/", std::nullopt},
        {"01/03/2009x", "dd/mm/yyyy", "/", std::nullopt},
        {"", "dd/mm/yyyy", "/", std::nullopt},
        {"01/13/2009", "dd/mm/yyyy", "/", std::nullopt},
        {"01/01/1899", "dd/mm/yyyy", "/", std::nullopt},
    };
    for (const DateTextCase& c : cases) {
        const std::optional<Date> date = ParseDateText(c.text, c.pattern, c.separator);
        // ASSERT stops the case before *c.day is read when the parse result and the expectation
        // disagree. Streaming the text names the failing case.
        ASSERT_EQ(date.has_value(), c.day.has_value()) << c.text;
        if (date) {
            EXPECT_EQ(ToCalendarDay(*date), *c.day) << c.text;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
