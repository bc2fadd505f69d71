// The session's extra repayments: the form, the checks with their messages, the list through
// save and open, and the comparison page.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "base/MarkupText.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// Fixture for the extra-repayment tests: every test starts from a 12-month loan that begins on 15
// January 2009, so its last payment falls on 15/01/2010, the bound that the expected date messages
// quote.
class ExtraRepaymentSessionTest : public SessionTest {
  protected:
    ExtraRepaymentSessionTest() {
        session.form().maturityText = "12";
        // The tests that later shorten the term call Recalculate again in the same way before
        // checking entries against the new loan.
        session.Recalculate();  // 6400.00 for 12 months from 15 January 2009
    }

    // Starts from the form that NewExtraRepaymentForm gives for the date and sets only the amount
    // text, so every other choice keeps what that function sets.
    ExtraRepaymentFormState Form(const std::string& amount, Date from) {
        ExtraRepaymentFormState form = NewExtraRepaymentForm(from);
        form.amountText = amount;
        return form;
    }

    // The message and the part of the refusal, or "" when the list was taken.
    std::string AddMessage(const ExtraRepaymentFormState& form) {
        // The entry is read into a copy of the list, and only the longer copy is handed to Set, so
        // a refusal thrown by reading or by Set leaves session.extras() as it was. The index
        // passed is the new entry's position, and messages number the entry by it: with one entry
        // already in the list, list.size() is 1 and the refusal says "No. 2".
        try {
            ExtraRepaymentList list = session.extras();
            list.push_back(ReadExtraRepaymentForm(form, list.size(), session.strings(),
                                                  session.display.decimalSeparator));
            session.extraRepayments().Set(list);
            return "";
        } catch (const ExtraRepaymentError& error) {
            // Kept so tests can check which field the refusal blamed; a later success does not
            // clear it, so it holds the part of the last refusal.
            lastPart = error.part();
            return error.what();
        }
    }

    // Empty until the first refusal in a test.
    std::optional<ExtraRepaymentField> lastPart;
};

// One refused entry: the amount text, the date as a day offset, and the field and full message
// that the refusal must carry.
struct BadInputCase {
    const char* name;
    const char* amount;
    // For example, 40 is 24 February 2009, -1 is 14 January 2009 (the day before the start), and
    // 366 is 16 January 2010 (one day past the last payment), since 2009 has 365 days.
    int fromDay;  // days after 15 January 2009
    ExtraRepaymentField part;
    const char* message;
};

// Google Test prints a parameter with this overload, so failures show the case name rather than
// the struct's raw bytes.
void PrintTo(const BadInputCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraRepaymentBadInputTest : public ExtraRepaymentSessionTest,
                                   public ::testing::WithParamInterface<BadInputCase> {};

// A valid entry is added first, so the bad one is entry No. 2 and there is a non-empty list whose
// unchanged state can be checked after the refusal.
TEST_P(ExtraRepaymentBadInputTest, NamesTheFieldAndChangesNothing) {
    const BadInputCase& c = GetParam();
    ASSERT_EQ(AddMessage(Form("100", MakeDate(2009, 3, 15))), "");
    const ExtraRepaymentList before = session.extras();
    // The date is built from its serial day count, so adding fromDay moves it by that many
    // calendar days.
    const Date from{MakeDate(2009, 1, 15).serial + c.fromDay};
    EXPECT_EQ(AddMessage(Form(c.amount, from)), c.message);
    EXPECT_EQ(lastPart, c.part);
    EXPECT_EQ(session.extras(), before);
}

// The name generator turns each case's name into the test's suffix, so names must stay unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Refused, ExtraRepaymentBadInputTest,
    ::testing::Values(
        BadInputCase{"NotANumber", "12a", 40, ExtraRepaymentField::Amount,
                     "Invalid value in the amount of extra repayment No. 2.\r\n"
                     "The amount must be a number greater than zero."},
        BadInputCase{"Zero", "0", 40, ExtraRepaymentField::Amount,
                     "Invalid value in the amount of extra repayment No. 2.\r\n"
                     "The amount must be a number greater than zero."},
        BadInputCase{"Negative", "-5", 40, ExtraRepaymentField::Amount,
                     "Invalid value in the amount of extra repayment No. 2.\r\n"
                     "The amount must be a number greater than zero."},
        BadInputCase{"BeforeTheStart", "100", -1, ExtraRepaymentField::From,
                     "Invalid date of extra repayment No. 2.\r\nThe date must lie between the "
                     "start of the loan, 15/01/2009, and its last payment, 15/01/2010."},
        BadInputCase{"AfterTheLastPayment", "100", 366, ExtraRepaymentField::From,
                     "Invalid date of extra repayment No. 2.\r\nThe date must lie between the "
                     "start of the loan, 15/01/2009, and its last payment, 15/01/2010."}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The amount field reads a text as the price field does, by the same function: the decimal
// separator of the user's settings (a point here), an exponent, no digit grouping; then the
// amount is rounded to cents.
struct AmountTextCase {
    const char* name;
    const char* text;
    std::optional<double> amount;  // none: refused
};

// Shows the text in quotes so that leading or trailing blanks in a failing case are visible.
void PrintTo(const AmountTextCase& c, std::ostream* out) {
    *out << c.name << " (\"" << c.text << "\")";
}

class ExtraRepaymentAmountTextTest : public ExtraRepaymentSessionTest,
                                     public ::testing::WithParamInterface<AmountTextCase> {};

// Each text is typed both as an extra-repayment amount and as the price, and both must give the
// same number or both be refused.
TEST_P(ExtraRepaymentAmountTextTest, ReadAsThePriceFieldReadsIt) {
    const AmountTextCase& c = GetParam();
    const std::string message = AddMessage(Form(c.text, MakeDate(2009, 3, 15)));
    if (c.amount) {
        ASSERT_EQ(message, "");
        ASSERT_EQ(session.extras().size(), 1u);
        // An exact comparison: rounding to cents must give the same double as the literal, so
        // 1500.456 becomes 1500.46.
        EXPECT_EQ(session.extras()[0].amount, *c.amount);
    } else {
        // The refusal must blame the amount and leave the list empty, since it held no entry
        // before.
        EXPECT_EQ(lastPart, ExtraRepaymentField::Amount);
        EXPECT_TRUE(session.extras().empty());
    }

    // The same text goes into the price field, which is checked through the fixture's
    // RecalculateMessage and lastField.
    session.form().baseValueText = c.text;
    const std::string priceMessage = RecalculateMessage();
    if (c.amount) {
        EXPECT_EQ(priceMessage, "");
        EXPECT_EQ(session.state().inputs.BaseValue, *c.amount);
    } else {
        EXPECT_EQ(lastField, InputField::BaseValue) << priceMessage;
    }
}

// "1e3" is accepted as 1000 because exponents are read, while every grouping form is refused,
// including "1.000.000" with a point separator. The no-break-space text is split into two literals
// because a hex escape takes every hex digit after it, so "\xA0000" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtraRepaymentAmountTextTest,
    ::testing::Values(AmountTextCase{"Decimals", "1500.50", 1500.5},
                      AmountTextCase{"SurroundingBlanks", " 1500 ", 1500.0},
                      AmountTextCase{"RoundedToCents", "1500.456", 1500.46},
                      AmountTextCase{"Exponent", "1e3", 1000.0},
                      AmountTextCase{"CommaGrouping", "1,500.50", std::nullopt},
                      AmountTextCase{"SpaceGrouping", "1 000", std::nullopt},
                      AmountTextCase{"NoBreakSpaceGrouping",
                                     "1\xC2\xA0"
                                     "000",
                                     std::nullopt},
                      AmountTextCase{"PointGroupingWithPointSeparator", "1.000.000", std::nullopt}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The window lists the entries by date; the list keeps the order of entry, by which messages
// and notes number them.
TEST_F(ExtraRepaymentSessionTest, EntriesAreListedByDateAndSameDatesAsEntered) {
    // Builds an entry for a day of 2009; the amount only tells the entries apart.
    const auto entry = [](int month, int day, double amount) {
        ExtraRepayment extra;
        extra.from = MakeDate(2009, month, day);
        extra.amount = amount;
        return extra;
    };
    // An empty list gives an empty order.
    EXPECT_EQ(ExtraRepaymentsByDate({}), std::vector<size_t>{});
    // ExtraRepaymentsByDate returns positions in the list, not entries. The dates at positions 0
    // to 4 are 1 June, 15 March, 1 June, 15 February and 1 June, so 15 February (3) comes first,
    // then 15 March (1), then the three 1 June entries in their entry order 0, 2, 4.
    EXPECT_EQ(ExtraRepaymentsByDate({entry(6, 1, 1), entry(3, 15, 2), entry(6, 1, 3),
                                     entry(2, 15, 4), entry(6, 1, 5)}),
              (std::vector<size_t>{3, 1, 0, 2, 4}));
}

// A recurring entry from 15 June that ends on 15 May: the refusal blames the end date, and since
// the list is empty the entry is No. 1.
TEST_F(ExtraRepaymentSessionTest, EndBeforeBeginningNamesTheEnd) {
    ExtraRepaymentFormState form = Form("100", MakeDate(2009, 6, 15));
    form.recurring = true;
    form.untilSet = true;
    form.until = MakeDate(2009, 5, 15);
    EXPECT_EQ(AddMessage(form),
              "Invalid end date of extra repayment No. 1.\r\nThe end must be neither before its "
              "first date nor after the last payment, 15/01/2010.");
    EXPECT_EQ(lastPart, ExtraRepaymentField::Until);
    EXPECT_TRUE(session.extras().empty());
}

TEST_F(ExtraRepaymentSessionTest, MoreThanAThousandEntriesAreRefused) {
    // Fills the list to the limit with copies of one entry, read directly with position 0 and a
    // point separator rather than through AddMessage.
    ExtraRepaymentList list(
        kMaxExtraRepayments,
        ReadExtraRepaymentForm(Form("1", MakeDate(2009, 3, 15)), 0, session.strings(), "."));
    session.extraRepayments().Set(list);
    // One more entry is refused with the Count part, and the list keeps its size; the message
    // quotes the limit of 1000.
    EXPECT_EQ(AddMessage(Form("1", MakeDate(2009, 3, 15))),
              "Too many extra repayments.\r\nAt most 1000 are allowed.");
    EXPECT_EQ(lastPart, ExtraRepaymentField::Count);
    EXPECT_EQ(session.extras().size(), kMaxExtraRepayments);
}

// Reading a form and then showing the entry again must give back an equal form, so the two
// functions convert both ways without loss; index 2 of the repeat choice reads as every 6 months.
TEST_F(ExtraRepaymentSessionTest, FormShowsAndReadsAnEntry) {
    ExtraRepaymentFormState form = Form("1234.5", MakeDate(2009, 3, 15));
    form.recurring = true;
    form.everyMonthsIndex = 2;
    form.untilSet = true;
    form.until = MakeDate(2009, 12, 15);
    form.lowerPayment = true;
    const ExtraRepayment extra = ReadExtraRepaymentForm(form, 0, session.strings(), ".");
    EXPECT_EQ(extra.everyMonths, 6);
    EXPECT_EQ(extra.amount, 1234.5);
    EXPECT_EQ(ShowExtraRepayment(extra, "."), form);
}

// Without entries the page is a notice; one entry on 1 June 2009 gives the comparison, with a
// remark that the date is not a payment date.
TEST_F(ExtraRepaymentSessionTest, PageIsANoticeWithoutExtrasAndTheComparisonWithThem) {
    const std::optional<std::string> notice = session.EarlyRepaymentPage();
    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find("There are no extra repayments."), std::string::npos);
    ASSERT_EQ(AddMessage(Form("1000", MakeDate(2009, 6, 1))), "");
    const std::optional<std::string> page = session.EarlyRepaymentPage();
    ASSERT_TRUE(page.has_value());
    EXPECT_NE(page->find("Without and with extra repayments"), std::string::npos);
    EXPECT_NE(page->find("is not a payment date"), std::string::npos);
    // A term that the list no longer fits: the page says which entry and why.
    session.form().maturityText = "3";
    // With the term cut to 3 months, the 1 June entry lies past the loan's end, so the page still
    // comes back but carries the date refusal for No. 1.
    session.Recalculate();
    const std::optional<std::string> refused = session.EarlyRepaymentPage();
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("Invalid date of extra repayment No. 1."), std::string::npos);
    // ... and the whole-report print leaves the comparison out.
    EXPECT_EQ(session.PrintDocument(Report::WholeReport).find("<early_repayment>"),
              std::string::npos);
}

// A list is checked for the user's message when it is set; the comparison does not check it
// again: the calculation's own guard names the entry of a list that no longer fits.
TEST_F(ExtraRepaymentSessionTest, AListThatFitsIsCheckedOnceOnItsWayToThePage) {
    // checkCount counts how often the list was checked. Setting the list adds one check and
    // building the page adds none; after the term shrinks, EarlyRepayment throws while the count
    // stays at one more than before.
    const ExtraRepayments& extras = session.extraRepayments();
    const size_t before = extras.checkCount();
    ASSERT_EQ(AddMessage(Form("1000", MakeDate(2009, 6, 1))), "");
    ASSERT_TRUE(session.EarlyRepaymentPage().has_value());
    EXPECT_EQ(extras.checkCount(), before + 1);

    session.form().maturityText = "3";
    session.Recalculate();
    EXPECT_THROW(session.EarlyRepayment(), ExtraRepaymentError);
    EXPECT_EQ(extras.checkCount(), before + 1);
}

// The balance and cost charts draw the loan with its extra repayments beside the loan as
// scheduled; a list the loan no longer fits leaves the charts with the loan alone.
TEST_F(ExtraRepaymentSessionTest, ChartsCompareTheLoanWithAndWithoutExtras) {
    // Counts how often a text appears on the charts page, or returns npos when there is no page.
    const auto legendNames = [&](const std::string& name) {
        const std::optional<std::string> page = session.ChartsPage();
        if (!page) return std::string::npos;
        size_t count = 0;
        // Each search restarts one character after the last match, so every occurrence is counted.
        for (size_t at = page->find(name); at != std::string::npos; at = page->find(name, at + 1)) {
            ++count;
        }
        return count;
    };
    // Before any entry, the charts show only the loan.
    EXPECT_EQ(legendNames("with extra repayments"), 0u);
    ASSERT_EQ(AddMessage(Form("1000", MakeDate(2009, 6, 15))), "");
    EXPECT_GT(legendNames("with extra repayments"), 0u);
    EXPECT_GT(legendNames("as scheduled"), 0u);
    session.form().maturityText = "3";
    session.Recalculate();
    // After the term shrinks to 3 months, the June entry no longer fits and the comparison lines
    // are gone.
    EXPECT_EQ(legendNames("with extra repayments"), 0u);
}

// Entries that no longer fit a changed loan are left out of the charts; the charts page says so
// above the charts with the message of the early repayment tab, in the interface language.
TEST_F(ExtraRepaymentSessionTest, ChartsPageSaysWhyEntriesThatNoLongerFitAreLeftOut) {
    // Returns the inner text of the first paragraph with class notice: "" when there is none, and
    // "no page" when the page is missing. It also checks that the paragraph opens before the first
    // chart.
    const auto notice = [&]() -> std::string {
        const std::optional<std::string> page = session.ChartsPage();
        if (!page) return "no page";
        const std::string opening = "<P class=\"notice\"";
        const size_t at = page->find(opening);
        if (at == std::string::npos) return "";
        // The text begins after the '>' that closes the paragraph's opening tag, whatever
        // attributes follow the class.
        const size_t begin = page->find('>', at) + 1;
        EXPECT_LT(begin, page->find("<svg")) << "the line stands above the charts";
        return page->substr(begin, page->find("</P>", begin) - begin);
    };
    ASSERT_EQ(AddMessage(Form("1000", MakeDate(2009, 6, 15))), "");
    EXPECT_EQ(notice(), "");
    session.form().maturityText = "3";
    session.Recalculate();
    std::string english;
    // English runs first, so english holds its message for the later languages, which must differ
    // from it to show that the notice is translated.
    for (const char* language : {"en", "de", "ru"}) {
        SCOPED_TRACE(language);
        session.ApplyLanguage(language);
        // The expected line is the session's own problem message, escaped for markup as the page
        // must show it.
        const std::optional<ExtraRepaymentError> problem = session.ExtraRepaymentsProblem();
        ASSERT_TRUE(problem.has_value());
        std::string expected;
        AppendMarkupEscaped(expected, problem->what());
        // The message's two lines stay two lines.
        const size_t lineBreak = expected.find("\r\n");
        ASSERT_NE(lineBreak, std::string::npos);
        expected.replace(lineBreak, 2, "<br/>");
        EXPECT_EQ(notice(), expected);
        if (english.empty()) english = expected;
        if (std::string(language) != "en") {
            EXPECT_NE(expected, english);
        }
    }
    // The English message must number the entry that no longer fits.
    EXPECT_NE(english.find("extra repayment No. 1"), std::string::npos) << english;
    // Without the list the line goes.
    session.extraRepayments().Set({});
    EXPECT_EQ(notice(), "");
}

TEST_F(ExtraRepaymentSessionTest, ListIsSavedAndReopenedAndAFileWithoutOneClearsIt) {
    // The folder name carries the process id so that parallel test processes do not share files.
    const fs::path folder =
        fs::temp_directory_path() / ("vantrel-extras-" + std::to_string(getpid()));
    fs::create_directories(folder);
    ASSERT_EQ(AddMessage(Form("1000", MakeDate(2009, 6, 1))), "");
    const ExtraRepaymentList saved = session.extras();
    session.files().Save((folder / "with.crd").string());
    // The second file is saved with an empty list.
    session.extraRepayments().Set({});
    session.files().Save((folder / "without.crd").string());
    // Opening with.crd restores the saved entry, and the whole report then includes the comparison
    // element.
    session.files().Load((folder / "with.crd").string());
    EXPECT_EQ(session.extras(), saved);
    EXPECT_NE(session.PrintDocument(Report::WholeReport).find("<early_repayment>"),
              std::string::npos);
    // The list holds an entry when without.crd is opened, so the empty result shows that a file
    // without a list clears the current one.
    session.files().Load((folder / "without.crd").string());
    EXPECT_TRUE(session.extras().empty());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vantrel::testing
