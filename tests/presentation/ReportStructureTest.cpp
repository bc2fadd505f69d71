// Every report in every language, read back as XML: the tables, rows, cells and classes that the
// stylesheets promise, checked against the document they were made from.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "documents/LoanDocument.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"

namespace vantrel::testing {
namespace {

// A fee name made of markup characters; CheckFeeNamesAreText expects it as the whole text of a TD
// and as &lt;script&gt;… in the raw page, and never as a script element.
const std::string kHostileName = "<script>alert(1)</script>";
// The ampersand must reach the raw page as &amp; while the parsed cell text stays "A & B".
const std::string kAmpersandName = "A & B";
// Matched as an exact attribute value through Quoted, so any change in spacing, case or the
// trailing semicolon breaks the grey-row counts in the schedule and variant checks.
const std::string kGrey = "BACKGROUND: #E6E6E6;";

// One parameterised loan: setup fills the session, and the remaining fields are the counts that
// the rendered pages must show for it, the same in every language.
struct LoanCase {
    const char* name;
    std::function<void(LoanSession&)> setup;
    // Expected number of header cells, and of cells in every row, in the variants table.
    int variantColumns;  // by ld_mode and ld_template
    // Must equal both the document's payments, other than the last, that carry int_total and the
    // page's grey schedule rows.
    int groupTotals;     // grey rows of the schedule
    // True exactly when some payment date carries three charges, which the fee payments table
    // shows as a cell with rowspan 4.
    bool dateWithThreeCharges;
    // Checked against the commissions under incredit_commisions in every document that has a
    // pay_schedule.
    int financedFees;  // charges deducted from the loan amount
};

// gtest finds this by argument-dependent lookup, so failure messages name the case instead of
// dumping its bytes.
void PrintTo(const LoanCase& c, std::ostream* out) {
    *out << c.name;
}

// Six fees, each with a different mix of period, binding, value type, base, limits and financing.
// FeeDescriptionsNameEveryFeature checks the English description of each one by position, and the
// two with AddToCreditSize set match financedFees 2 in the first case.
CommissionList EveryKindOfFee() {
    CommissionList fees(6);
    // Must stay at index 0: the main test treats commissions()[0].Name == kHostileName as the
    // signal to run the fee-name text checks.
    fees[0] = {.Name = kHostileName, .AddToCreditSize = true, .AbsValue = 500};
    fees[1] = {.Name = kAmpersandName,
               .PaymentPeriod = 1,
               .ValueType = 1,
               .RelBaseValue = 0,
               .RelValue = 0.1,
               .RelMinValue = 100};
    // ShortLastPeriod is the one field here that the summary test expects to produce the
    // recalculation wording for the last incomplete period.
    fees[2] = {.Name = "Insurance",
               .PaymentPeriod = 2,
               .PaymentBind = 1,
               .ShortLastPeriod = true,
               .ValueType = 1,
               .RelBaseValue = 1,
               .RelValue = 1,
               .RelMaxValue = 300};
    fees[3] = {.Name = "Payment fee",
               .PaymentPeriod = 3,
               .ValueType = 1,
               .RelBaseValue = 2,
               .RelValue = 2};
    fees[4] = {.Name = "Property",
               .PaymentPeriod = 4,
               .AddToCreditSize = true,
               .ValueType = 1,
               .RelBaseValue = 3,
               .RelValue = 0.3,
               .RelMinValue = 50,
               .RelMaxValue = 1000};
    // With no PaymentPeriod this one-time charge, bound with PaymentBind 1, is expected to read
    // "before the end of the loan".
    fees[5] = {.Name = "Closing", .PaymentBind = 1, .AbsValue = 200};
    return fees;
}

// Sets the form's text fields as strings, the same inputs a user types, plus the session's group
// and variant step. Cases that change a value, down payment or time mode do so after this call, so
// the same text is then read under the new mode.
void Loan(LoanSession& s, int type, const char* value, const char* down, const char* term,
          const char* rate, int group, int variantStep) {
    s.form().ApplyRepaymentType(type);
    s.form().baseValueText = value;
    s.form().relativeNumberText = down;
    s.form().maturityText = term;
    s.form().rateText = rate;
    s.groupPeriod = group;
    s.variantPeriod = variantStep;
}

// Each case runs in all four languages on one reused session, and its expectations do not change
// with the language.
const std::vector<LoanCase> kLoans = {
    {"annuity_price_every_fee",
     [](LoanSession& s) {
         // Fields after the setup follow LoanCase order: 8 variant columns, 2 grey group totals, a
         // date with three charges, 2 financed fees.
         Loan(s, kAnnuity, "100000", "10", "24", "12", 12, 1);
         s.SetCommissions(EveryKindOfFee());
     },
     8, 2, true, 2},
    {"annuity_payment_percent_down",
     [](LoanSession& s) {
         Loan(s, kAnnuity, "1500", "20", "36", "10", 3, 2);
         // Only the value mode differs from the first annuity setup, and the case expects 10
         // variant columns where the first expects 8.
         s.form().SetValueMode(ValueMode::AnnuityValueInput);
         s.SetCommissions({TCommission{.Name = "Account", .PaymentPeriod = 1, .AbsValue = 10}});
     },
     10, 12, false, 0},
    {"annuity_payment_amount_down",
     [](LoanSession& s) {
         // The three mode calls below re-read "1000" and "2" after they are set, and this case
         // expects 9 variant columns.
         Loan(s, kAnnuity, "800", "1000", "2", "9", 6, 3);
         s.form().SetValueMode(ValueMode::AnnuityValueInput);
         s.form().SetInitialMode(InitialMode::AmountInput);
         s.form().SetTimeMode(TimeMode::YearsInput);
     },
     9, 4, false, 0},
    {"varied_one_financed_fee",
     [](LoanSession& s) {
         // A group period of 0 goes with 0 expected group totals.
         Loan(s, kDifferentiated, "50000", "5", "18", "14", 0, 6);
         // The single financed fee gives one commission under incredit_commisions, the case's
         // financedFees of 1.
         s.SetCommissions({TCommission{.Name = "Arrangement",
                                       .AddToCreditSize = true,
                                       .ValueType = 1,
                                       .RelBaseValue = 3,
                                       .RelValue = 1}});
     },
     8, 0, false, 1},
    {"lump_sum_no_fees", [](LoanSession& s) { Loan(s, kLumpSum, "20000", "0", "12", "8", 36, 1); },
     7, 0, false, 0},
    {"interest_only_long",
     [](LoanSession& s) { Loan(s, kInterestOnly, "30000", "0", "120", "7", 36, 1); }, 7, 4, false,
     0},
};

const std::vector<std::string> kLanguages = {"EN", "FR", "DE", "RU"};

// Exact titles are compared only for EN; at() throws on a kind missing from this map, so every
// kind the test renders needs an entry.
const std::map<std::string, std::string> kEnglishTitles = {
    {"RESULT_XSL", "Vantrel - Loan conditions"},
    {"COMMISSION_XSL", "Vantrel - Commission fees"},
    {"PAY_SHEDULE_XSL", "Vantrel - Loan repayment schedule"},
    {"PAY_COMMISSION_XSL", "Vantrel - Commission fees"},
    {"VARIANT_SET_XSL", "Vantrel - Loan repayment options"},
    {"PRINT_XSL", "Vantrel - Report"},
    {"PRINT_RESULT_XSL", "Vantrel - Report"},
    {"PRINT_PAY_SHEDULE_XSL", "Vantrel - Loan repayment schedule"},
    {"PRINT_PAY_COMMISSION_XSL", "Vantrel - Commission fees"},
};

// These four kinds must carry exactly one script, and every other kind none.
bool HasHoverScript(const std::string& kind) {
    return kind == "PAY_SHEDULE_XSL" || kind == "VARIANT_SET_XSL" || kind == "PRINT_XSL" ||
           kind == "PRINT_PAY_SHEDULE_XSL";
}

// XPath string literal for a text that may hold either quote... ours hold no apostrophe.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// gtest builds a fresh fixture, and so a fresh session with a fixed start date, for each test and
// parameter.
class ReportStructure : public ::testing::TestWithParam<LoanCase> {
  protected:
    void SetUp() override { session.programPath = "/usr/bin/vantrel"; }

    // The skeleton before the report body: rule, root, html with meta, head, style, body.
    void CheckSkeleton(const std::string& page, const XmlTree& tree, const std::string& lang,
                       const std::string& kind) {
        // The meta's declared charset is checked in the parsed tree, and MetaCharset reads it from
        // the raw text, so both views of the page must agree.
        const std::string charset = lang == "RU" ? "windows-1251" : "windows-1252";
        EXPECT_EQ(tree.String("/page/rule/html/meta[@http-equiv='Content-Type']/@content"),
                  "text/html; charset=" + charset);
        EXPECT_EQ(MetaCharset(page), charset);
        EXPECT_TRUE(tree.Holds("/page/rule/root"));
        EXPECT_TRUE(tree.Holds("/page/rule/html/style"));
        EXPECT_TRUE(tree.Holds("/page/rule/html/body/children"));
        const std::string title = tree.String("/page/rule/html/head/title");
        // EN titles are compared whole. RU titles must begin with a fixed byte prefix, and the
        // other languages only with "Vantrel - ".
        if (lang == "EN") {
            EXPECT_EQ(title, kEnglishTitles.at(kind));
        } else if (lang == "RU") {
            EXPECT_TRUE(
                title.starts_with("\xD0\x9A\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0"
                                  "\xBD\xD1\x8B\xD0\xB9 \xD0\xBA\xD0\xB0\xD0\xBB\xD1\x8C"
                                  "\xD0\xBA\xD1\x83\xD0\xBB\xD1\x8F\xD1\x82\xD0\xBE\xD1"
                                  "\x80 Vantrel - "))
                << title;
        } else {
            EXPECT_TRUE(title.starts_with("Vantrel - ")) << title;
        }
        // The hover script is the only script, its text a comment written unescaped.
        const int scripts = HasHoverScript(kind) ? 1 : 0;
        // "//script" counts scripts anywhere in the page, so a fee name rendered as an element
        // would raise the count above the expected 0 or 1.
        EXPECT_EQ(tree.Count("//script"), scripts);
        EXPECT_EQ(tree.Count("/page/rule/html/body/script[@language='JavaScript'][@type='text/"
                             "javascript'][contains(comment(), 'tableRuler')]"),
                  scripts);
        EXPECT_EQ(Contains(page, "type=\"text/javascript\"><!--\nfunction getAncestorWithNodeName"),
                  scripts == 1);
        EXPECT_EQ(Contains(page, "for (var i = 0; i < tables.length; i++)"), scripts == 1);
        EXPECT_EQ(Contains(page, "while (current && ("), scripts == 1);
        EXPECT_FALSE(Contains(page, "&lt;!--"));
    }

    // Loan terms: value then name (report) or name then value (print); grey rows 1 to 8.
    void CheckParamTable(const XmlTree& page, const std::string& table, const XmlTree& doc,
                         bool valueFirst) {
        // At least nine parameters are required because the first eight rows are grey and later
        // rows use result_val. A failed ASSERT here returns from this helper only, and the test
        // carries on.
        const int params = doc.Count("/credit/out_params/param");
        ASSERT_GE(params, 9);
        // Only rows with TD cells count, so header rows made only of TH are skipped.
        const std::string rows = table + "//TR[TD]";
        EXPECT_EQ(page.Count(rows), params);
        // Together with the next count, exactly the first eight rows have two result_src cells.
        // With 12 parameters, rows 9 to 12 (12 − 8 = 4) must each have two result_val cells.
        EXPECT_EQ(page.Count(rows + "[count(TD[@class='result_src']) = 2]"), 8);
        EXPECT_EQ(page.Count(rows + "[position() <= 8][count(TD[@class='result_src']) = 2]"), 8);
        EXPECT_EQ(page.Count(rows + "[position() > 8][count(TD[@class='result_val']) = 2]"),
                  params - 8);
        // The report puts the value first, and the print view puts the name first.
        const std::string value = valueFirst ? "TD[1]" : "TD[2]";
        const std::string name = valueFirst ? "TD[2]" : "TD[1]";
        // Every data row carries the same alignment and width on its cells, whatever the shading.
        EXPECT_EQ(page.Count(rows + "/" + value + "[@align='right'][@width='80']"), params);
        EXPECT_EQ(page.Count(rows + "/" + name + "[@align='left']"), params);
        for (int i = 1; i <= params; ++i) {
            const std::string param = "/credit/out_params/param[" + std::to_string(i) + "]";
            // The parentheses index the whole node set; without them, [i] would pick the i-th
            // matching TR under each parent separately.
            const std::string row = "(" + rows + ")[" + std::to_string(i) + "]/";
            EXPECT_EQ(page.String(row + value), doc.String(param + "/@value")) << "param " << i;
            EXPECT_EQ(page.String(row + name), doc.String(param + "/@name")) << "param " << i;
        }
    }

    // One name row and one description row per fee.
    void CheckFeeTable(const XmlTree& page, const std::string& table, const XmlTree& doc) {
        const int fees = doc.Count("/credit/commissions/commission");
        // Two rows per fee: fee i's name sits in row 2i − 1 and its description in row 2i, so fee
        // 3 uses rows 5 and 6.
        EXPECT_EQ(page.Count(table + "//TR"), 2 * fees);
        for (int i = 1; i <= fees; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(page.String("(" + table + "//TR)[" + std::to_string(2 * i - 1) +
                                  "]/TD[@class='result_name']"),
                      doc.String("/credit/commissions/commission[" + n + "]/@Name"));
            const std::string description = page.String(
                "(" + table + "//TR)[" + std::to_string(2 * i) + "]/TD[@class='result_cval']");
            // Only the closing period is checked here; the English wording is checked in
            // FeeDescriptionsNameEveryFeature.
            EXPECT_TRUE(description.ends_with(".")) << description;
        }
    }

    void CheckScheduleTable(const XmlTree& page, const std::string& table, const XmlTree& doc,
                            bool centred, int groupTotals, const std::string& lang) {
        // Report pages centre the table and print pages must not.
        EXPECT_EQ(page.Holds(table + "[@align='center']"), centred);
        EXPECT_EQ(page.Count(table + "/THEAD[@border='1']/TR/TH[@class='header']"), 8);
        const std::string payments = "/credit/pay_schedule/payment";
        const int count = doc.Count(payments);
        const std::string rows = table + "/TBODY/TR";
        EXPECT_EQ(page.Count(rows), count);
        // Group totals: grey, the label over two columns, no balance.
        EXPECT_EQ(doc.Count(payments + "[position() < last()][@int_total]"), groupTotals);
        EXPECT_EQ(page.Count(rows + "[@style=" + Quoted(kGrey) + "]"), groupTotals);
        // A group row is styled, has seven result_w100 cells with the first spanning two columns,
        // and has an empty seventh cell where the balance would be.
        EXPECT_EQ(page.Count(rows + "[@style][count(TD[@class='result_w100']) = 7]"
                                    "[TD[1]/@colspan='2'][normalize-space(TD[7])='']"),
                  groupTotals);
        // Schedule rows: order and date, six amounts, the balance last.
        EXPECT_EQ(page.Count(rows + "[not(@style)][count(TD) = 8][TD[1]/@class='result']"
                                    "[TD[2]/@class='result'][count(TD[@class='result_w100']) = 6]"),
                  count - groupTotals - 1);
        // Stopping before count leaves the last payment to the totals-row checks below, and page
        // row i matches document payment i one to one.
        for (int i = 1; i < count; ++i) {
            const std::string payment = payments + "[" + std::to_string(i) + "]";
            const std::string row = rows + "[" + std::to_string(i) + "]";
            // A group row shows only its int_total label; a regular row shows order, date and the
            // balance in cell 8.
            if (doc.Holds(payment + "/@int_total")) {
                EXPECT_EQ(page.String(row + "/TD[1]"), doc.String(payment + "/@int_total"));
            } else {
                EXPECT_EQ(page.String(row + "/TD[1]"), doc.String(payment + "/@order"));
                EXPECT_EQ(page.String(row + "/TD[2]"), doc.String(payment + "/@date"));
                EXPECT_EQ(page.String(row + "/TD[8]"), doc.String(payment + "/@loan_balance"));
            }
        }
        // The totals row comes last: bold label over two columns, bold sums, no balance.
        const std::string last = rows + "[last()]";
        // Seven cells, not eight, because the label cell spans two columns.
        EXPECT_EQ(page.Count(last + "/TD"), 7);
        EXPECT_TRUE(page.Holds(last + "/TD[1][@colspan='2'][@class='result']/b"));
        if (lang == "EN") {
            EXPECT_EQ(page.String(last + "/TD[1]/b"), "Total");
        }
        // Cells 2 to 6 are bold sums, the first of them the last payment's repayment, and cell 7
        // stays empty.
        EXPECT_EQ(page.Count(last + "/TD[@class='result_w100']/b"), 5);
        EXPECT_EQ(page.String(last + "/TD[2]/b"), doc.String(payments + "[last()]/@repayment"));
        EXPECT_EQ(page.String(last + "/TD[7]"), "");
    }

    // A charge group of k charges is one row (k = 1: the date, the bold amount, the name) or
    // k rows and a Total row, the first cell spanning all k + 1. Groups follow in document order:
    // the financed fees first, then the payments.
    void CheckFeePaymentsTable(const XmlTree& page, const std::string& table, const XmlTree& doc,
                               bool centred, bool dateWithThreeCharges) {
        EXPECT_EQ(page.Holds(table + "[@align='center']"), centred);
        EXPECT_EQ(page.Count(table + "/THEAD/TR/TH[@class='header']"), 3);
        // row is the 1-based index of the next TBODY row a group should start at, and spans counts
        // the groups drawn with a rowspan.
        int row = 1, spans = 0;
        // Reads the group's charge count k and checks the rows it should occupy, returning k. For
        // k = 3, rows row to row + 2 hold charges, row + 3 is the two-cell Total row with
        // element's total attribute in bold, the date cell spans 4, and row advances by 4. When k
        // is 0 no rows are used.
        const auto group = [&](const std::string& element, const std::string& total) {
            const int k = doc.Count(element + "/commission");
            const std::string first = table + "/TBODY/TR[" + std::to_string(row) + "]";
            if (k == 1) {
                EXPECT_EQ(page.Count(first + "/TD"), 3) << element;
                EXPECT_EQ(page.String(first + "/TD[2]/b"),
                          doc.String(element + "/commission/@value"))
                    << element;
                row += 1;
            } else if (k > 1) {
                EXPECT_EQ(page.String(first + "/TD[1]/@rowspan"), std::to_string(k + 1)) << element;
                const std::string last = table + "/TBODY/TR[" + std::to_string(row + k) + "]";
                EXPECT_EQ(page.Count(last + "/TD"), 2) << element;
                EXPECT_EQ(page.String(last + "/TD[1]/b"), doc.String(element + "/@" + total))
                    << element;
                row += k + 1;
                ++spans;
            }
            return k;
        };
        // Financed fees come first and keep their sum in @value; each payment's sum is in
        // @commission.
        group("/credit/pay_schedule/incredit_commisions", "value");
        const int payments = doc.Count("/credit/pay_schedule/payment");
        bool threeCharges = false;
        for (int i = 1; i <= payments; ++i) {
            const std::string payment = "/credit/pay_schedule/payment[" + std::to_string(i) + "]";
            const int firstRow = row;
            // A payment with no charges returns 0 and takes no rows, so later groups keep their
            // positions.
            const int k = group(payment, "commission");
            threeCharges = threeCharges || k == 3;
            // For both one-row and spanning groups, the first row's first cell is the payment
            // date.
            if (k > 0) {
                EXPECT_EQ(page.String(table + "/TBODY/TR[" + std::to_string(firstRow) + "]/TD[1]"),
                          doc.String(payment + "/@date"));
            }
        }
        EXPECT_EQ(threeCharges, dateWithThreeCharges);
        // row − 1 rows were accounted for, so the table must hold no rows beyond the groups.
        EXPECT_EQ(page.Count(table + "/TBODY/TR"), row - 1);
        EXPECT_EQ(page.Count(table + "/TBODY/TR/TD[@rowspan]"), spans);
        EXPECT_EQ(page.Holds(table + "/TBODY/TR/TD[@rowspan='4']"), dateWithThreeCharges);
        // Every charged fee is named by its Id.
        const int fees = doc.Count("/credit/commissions/commission");
        // Charges refer to fees by a lowercase id attribute and the fee list uses Id. Fees never
        // charged are skipped, so only names that appear in the table are looked for.
        for (int id = 0; id < fees; ++id) {
            const std::string charged = "//commission[@id='" + std::to_string(id) + "']";
            if (!doc.Holds(charged)) continue;
            const std::string name = doc.String("/credit/commissions/commission[@Id='" +
                                                std::to_string(id) + "']/@Name");
            EXPECT_TRUE(
                page.Holds(table + "/TBODY/TR/TD[@class='result_l'][.=" + Quoted(name) + "]"))
                << name;
        }
    }

    void CheckVariantTable(const XmlTree& page, const std::string& table, const XmlTree& doc,
                           int columns) {
        EXPECT_TRUE(page.Holds(table + "[@align='center']"));
        EXPECT_EQ(page.Count(table + "/THEAD[@border='1']/TR/TH[@class='header']"), columns);
        const int variants = doc.Count("/credit/variant_set/variant");
        // At least two variants are required before checking that exactly one row is grey.
        ASSERT_GT(variants, 1);
        const std::string rows = table + "/TBODY/TR";
        EXPECT_EQ(page.Count(rows), variants);
        EXPECT_EQ(
            page.Count(rows + "[count(TD) = " + std::to_string(columns) +
                       "][count(TD[@class='result_w100']) = " + std::to_string(columns) + "]"),
            variants);
        // The single grey row is the variant marked base='base', and its first cell is that
        // variant's maturity.
        EXPECT_EQ(page.Count(rows + "[@style=" + Quoted(kGrey) + "]"), 1);
        EXPECT_EQ(page.String(rows + "[@style]/TD[1]"),
                  doc.String("/credit/variant_set/variant[@base='base']/@maturity_of_loan"));
        // The last cell of the last row must be the last variant's effective rate.
        EXPECT_EQ(page.String(rows + "[last()]/TD[last()]"),
                  doc.String("/credit/variant_set/variant[last()]/@effective_rate"));
    }

    void CheckHeading(const XmlTree& page, const std::string& paragraph, const std::string& lang,
                      const char* english) {
        // A heading is a paragraph whose text is bold; its wording is checked only in English.
        EXPECT_TRUE(page.Holds(paragraph + "/b")) << paragraph;
        if (lang == "EN") {
            EXPECT_EQ(page.String(paragraph + "/b"), english);
        }
    }

    // Fee names are text wherever they appear: never an element, always found as written.
    void CheckFeeNamesAreText(const std::string& page, const XmlTree& tree) {
        // The page holds no script containing "alert", and each name is the full text of some cell
        // while its raw bytes are escaped.
        EXPECT_FALSE(tree.Holds("//script[contains(., 'alert')]"));
        EXPECT_TRUE(tree.Holds("//TD[.=" + Quoted(kHostileName) + "]"));
        EXPECT_TRUE(tree.Holds("//TD[.=" + Quoted(kAmpersandName) + "]"));
        EXPECT_TRUE(Contains(page, "&lt;script&gt;alert(1)&lt;/script&gt;"));
        EXPECT_TRUE(Contains(page, "A &amp; B"));
    }

    LoanSession session{MakeDate(2009, 1, 15), PointSettings()};
};

TEST_P(ReportStructure, EveryReportInEveryLanguage) {
    const LoanCase& loan = GetParam();
    // Each language reapplies the setup after ApplyLanguage and then recalculates, so every
    // language works from freshly entered inputs.
    for (const std::string& lang : kLanguages) {
        session.ApplyLanguage(lang);
        loan.setup(session);
        session.Recalculate();
        ASSERT_TRUE(session.CalculationSucceeded()) << loan.name << " " << session.errorText();
        // hasFees decides the table counts of the print pages and the notice checks after the
        // loop.
        const bool hasFees = !session.commissions().empty();
        const bool hostile = hasFees && session.commissions()[0].Name == kHostileName;

        // The lambdas capture the session by reference, so each document is built from the state
        // left by the Recalculate above.
        const std::vector<std::pair<std::string, std::function<std::string()>>> kinds = {
            {"RESULT_XSL", [&] { return session.Document(Report::Result); }},
            {"COMMISSION_XSL", [&] { return session.Document(Report::FeeSummary); }},
            {"PAY_SHEDULE_XSL", [&] { return session.Document(Report::Schedule); }},
            {"PAY_COMMISSION_XSL", [&] { return session.Document(Report::FeePayments); }},
            {"VARIANT_SET_XSL", [&] { return session.Document(Report::Variants); }},
            {"PRINT_XSL", [&] { return session.PrintDocument(Report::WholeReport); }},
            {"PRINT_RESULT_XSL", [&] { return session.PrintDocument(Report::Result); }},
            {"PRINT_PAY_SHEDULE_XSL", [&] { return session.PrintDocument(Report::Schedule); }},
            {"PRINT_PAY_COMMISSION_XSL",
             [&] { return session.PrintDocument(Report::FeePayments); }},
        };
        for (const auto& [kind, build] : kinds) {
            SCOPED_TRACE("loan " + std::string(loan.name) + ", language " + lang + ", " + kind);
            const std::string document = build();
            const XmlTree doc(document);
            ASSERT_TRUE(doc.ok());
            // Only documents that carry a schedule are checked against the case's financed-fee
            // count.
            if (doc.Holds("/credit/pay_schedule")) {
                EXPECT_EQ(doc.Count("/credit/pay_schedule/incredit_commisions/commission"),
                          loan.financedFees);
            }
            // The page is rendered from the document's XML text together with the language and
            // stylesheet kind.
            const std::optional<std::string> rendered = RenderReport(document, lang, kind);
            ASSERT_TRUE(rendered.has_value());
            const std::string& page = *rendered;
            const XmlTree tree = XmlTree::FromPage(page);
            ASSERT_TRUE(tree.ok()) << page;
            CheckSkeleton(page, tree, lang, kind);
            // Fee-name checks run only on the five kinds whose pages are expected to show fee
            // names in table cells.
            if (hostile && kind != "RESULT_XSL" && kind != "PAY_SHEDULE_XSL" &&
                kind != "VARIANT_SET_XSL" && kind != "PRINT_PAY_SHEDULE_XSL") {
                CheckFeeNamesAreText(page, tree);
            }

            if (kind == "RESULT_XSL") {
                EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                // true: the report puts the value before the name.
                CheckParamTable(tree, "/page/TABLE[@class='result']", doc, true);
            } else if (kind == "COMMISSION_XSL") {
                EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                CheckFeeTable(tree, "/page/TABLE[@class='result']", doc);
            } else if (kind == "PAY_SHEDULE_XSL") {
                EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                CheckScheduleTable(tree, "/page/TABLE[@class='result']", doc, true,
                                   loan.groupTotals, lang);
            } else if (kind == "PAY_COMMISSION_XSL") {
                EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                CheckFeePaymentsTable(tree, "/page/TABLE[@class='result']", doc, true,
                                      loan.dateWithThreeCharges);
            } else if (kind == "VARIANT_SET_XSL") {
                EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                CheckVariantTable(tree, "/page/TABLE[@class='result']", doc, loan.variantColumns);
            } else if (kind == "PRINT_RESULT_XSL") {
                // The print terms page adds a second table for fee types only when there are fees.
                EXPECT_EQ(tree.Count("/page/TABLE"), hasFees ? 2 : 1);
                CheckHeading(tree, "/page/P[1]", lang, "Loan terms");
                EXPECT_EQ(tree.Count("/page/TABLE[1]/THEAD/TR/TH[@class='header']"), 2);
                CheckParamTable(tree, "/page/TABLE[1]", doc, false);
                if (hasFees) {
                    // The fee heading is located as the paragraph just before the second table,
                    // not by a fixed position.
                    CheckHeading(tree, "/page/TABLE[2]/preceding-sibling::P[1]", lang,
                                 "Types of fees");
                    CheckFeeTable(tree, "/page/TABLE[2]", doc);
                }
            } else if (kind == "PRINT_PAY_SHEDULE_XSL") {
                EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                CheckHeading(tree, "/page/P[1]", lang, "Loan repayment schedule");
                CheckScheduleTable(tree, "/page/TABLE[1]", doc, false, loan.groupTotals, lang);
            } else if (kind == "PRINT_PAY_COMMISSION_XSL") {
                if (hasFees) {
                    EXPECT_EQ(tree.Count("/page/TABLE"), 1);
                    CheckHeading(tree, "/page/P[1]", lang, "Commission fees");
                    CheckFeePaymentsTable(tree, "/page/TABLE[@class='result']", doc, false,
                                          loan.dateWithThreeCharges);
                } else {
                    // Without fees the page has no table, only a plain, non-bold paragraph.
                    EXPECT_EQ(tree.Count("/page/TABLE"), 0);
                    EXPECT_FALSE(tree.Holds("/page/P[1]/b"));
                    if (lang == "EN") {
                        EXPECT_EQ(tree.String("/page/P[1]"), "Commission fees are absent");
                    }
                }
            } else if (kind == "PRINT_XSL") {
                // Loan terms, types of fees, schedule, fee payments; never the variants.
                const int tables = hasFees ? 4 : 2;
                // With fees the tables are terms, fee types, schedule and fee payments; without
                // them only terms and schedule, so the schedule moves from table 3 to table 2.
                EXPECT_EQ(tree.Count("/page/TABLE"), tables);
                CheckParamTable(tree, "/page/TABLE[1]", doc, false);
                if (hasFees) CheckFeeTable(tree, "/page/TABLE[2]", doc);
                CheckScheduleTable(tree, "/page/TABLE[" + std::to_string(hasFees ? 3 : 2) + "]",
                                   doc, false, loan.groupTotals, lang);
                if (hasFees) {
                    CheckFeePaymentsTable(tree, "/page/TABLE[4][@class='result_cms']", doc, false,
                                          loan.dateWithThreeCharges);
                } else if (lang == "EN") {
                    // The notice is located as the last non-empty paragraph without bold text,
                    // which leaves out the bold headings.
                    EXPECT_EQ(tree.String("/page/P[not(b)][normalize-space(.)!=''][last()]"),
                              "Commission fees are absent");
                }
                EXPECT_EQ(tree.Count("//TABLE[@class='result_cms']"), hasFees ? 1 : 0);
                // No header names the effective rate, showing that the variants table never enters
                // the whole report.
                EXPECT_FALSE(tree.Holds("//TH[contains(., 'Effective interest rate')]"));
            }
        }

        // Without fees the two fee views show their notices instead of a report.
        if (!hasFees) {
            // The notice pages are compared whole against the message page built from the same
            // no-commission string.
            EXPECT_EQ(
                session.CommissionSummaryPage(),
                session.MessagePage(FeeSummaryNoticeBody(session.strings().TrStrNoCommission)));
            EXPECT_EQ(
                session.FeePaymentsPage(),
                session.MessagePage(FeePaymentsNoticeBody(session.strings().TrStrNoCommission)));
        }
    }
}

// The English description of each kind of fee, in the fee summary.
TEST_F(ReportStructure, FeeDescriptionsNameEveryFeature) {
    session.ApplyLanguage("EN");
    // The first case holds EveryKindOfFee, so each expected entry below maps to one of its six
    // fees.
    kLoans[0].setup(session);
    session.Recalculate();
    // This uses the session's own summary page rather than RenderReport.
    const std::optional<std::string> page = session.CommissionSummaryPage();
    ASSERT_TRUE(page.has_value());
    const XmlTree tree = XmlTree::FromPage(*page);
    // Fees 1 and 5 are checked in two parts, so the text between their parts is not fixed.
    const std::vector<std::pair<int, std::vector<std::string>>> expected = {
        {1,
         {"500.00 USD; charge onetime (when you make a loan)",
          "; payment is included in the loan amount."}},
        {2,
         {"0.10 % of the loan amount; minimum 100.00 USD; charge monthly (prior to the period)."}},
        {3,
         {"1.00 % of balance of principal; maximum 300.00 USD; charge quarterly (before the end "
          "of the period) with recalculation for the last period with an incomplete quantity "
          "of months."}},
        {4,
         {"2.00 % of amount of current loan payment; charge every half a year (prior to the "
          "period)."}},
        {5,
         {"0.30 % of purchase price; minimum 50.00 USD; maximum 1000.00 USD; charge yearly",
          "; the first payment is included in the loan amount."}},
        {6, {"200.00 USD; charge onetime (before the end of the loan)."}},
    };
    for (const auto& [fee, parts] : expected) {
        // Row 2 × fee is that fee's description row, the odd rows holding names.
        const std::string description =
            tree.String("(//TR)[" + std::to_string(2 * fee) + "]/TD[@class='result_cval']");
        for (const std::string& part : parts) {
            EXPECT_TRUE(Contains(description, part)) << "fee " << fee << ": " << description;
        }
    }
}

// Each case's name becomes its test name suffix, such as lump_sum_no_fees.
INSTANTIATE_TEST_SUITE_P(Loans, ReportStructure, ::testing::ValuesIn(kLoans),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vantrel::testing
