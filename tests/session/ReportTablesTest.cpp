// The spreadsheet tables hold exactly what the report documents of the same loan show.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "support/TableCells.h"

namespace vantrel::testing {
namespace {

// Copies `value` into both AbsValue and RelValue, so one helper serves both fixed-amount and
// percentage fees. The base defaults to the loan amount.
TCommission Fee(std::string name, int32_t period, bool financed, int32_t valueType, double value,
                int32_t base = kFeeOfLoanAmount) {
    TCommission fee;
    fee.Name = std::move(name);
    fee.PaymentPeriod = period;
    fee.AddToCreditSize = financed;
    fee.ValueType = valueType;
    fee.AbsValue = value;
    fee.RelValue = value;
    fee.RelBaseValue = base;
    return fee;
}

// Two fees financed into the loan, two charged monthly and one quarterly: dates with one,
// two and three charges.
CommissionList SeveralFees() {
    // The first name holds a comma and quotes, so the fee-payments table has to carry them through
    // exactly as the document writes them.
    return {Fee("Application, \"express\"", kFeeOnce, true, kFeeFixedAmount, 50),
            Fee("Valuation", kFeeOnce, true, kFeePercentage, 1, kFeeOfPrice),
            Fee("Account keeping", kFeeMonthly, false, kFeeFixedAmount, 20),
            Fee("Insurance", kFeeMonthly, false, kFeePercentage, 0.1, kFeeOfBalance),
            Fee("Quarterly check", kFeeQuarterly, false, kFeeFixedAmount, 15)};
}

// One schedule case: repayment type, term text, the session's groupPeriod, and whether SeveralFees
// is set.
struct LoanCase {
    const char* name;
    int type;
    const char* term;
    int group;
    bool fees;
};

class ScheduleTableTest : public SessionTest, public ::testing::WithParamInterface<LoanCase> {};

TEST_P(ScheduleTableTest, HoldsEveryValueOfTheScheduleDocument) {
    session.form().ApplyRepaymentType(GetParam().type);
    session.form().maturityText = GetParam().term;
    if (GetParam().fees) session.SetCommissions(SeveralFees());
    session.groupPeriod = GetParam().group;
    ASSERT_EQ(RecalculateMessage(), "");
    ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();

    // The table and the document come from the same calculated session, so each payment element
    // must match one table row in the same order.
    const ReportTable table = session.Table(Report::Schedule);
    const std::vector<DocumentElement> payments =
        ElementsOf(session.Document(Report::Schedule), "payment");
    ASSERT_EQ(table.headings.size(), 8u);
    ASSERT_EQ(table.rows.size(), payments.size());
    // The five amount attributes, in the order of table columns 2 to 6.
    const char* amounts[] = {"repayment", "interest", "loan_repayment", "commission",
                             "outpayments"};
    for (size_t r = 0; r < payments.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        auto attribute = payments[r].attributes;
        const TableRow& row = table.rows[r];
        ASSERT_EQ(row.cells.size(), 8u);
        // The last payment element is the overall total. Any other element carrying int_total is a
        // group total labelled with that attribute. Both kinds span the first two columns and
        // leave the balance cell empty.
        const bool last = r + 1 == payments.size();
        if (last || attribute.count("int_total")) {
            EXPECT_EQ(row.style, last ? RowStyle::Total : RowStyle::GroupTotal);
            EXPECT_EQ(CellText(row.cells[0], session.display),
                      last ? "Total" : attribute["int_total"]);
            EXPECT_EQ(row.cells[0].span, 2);
            EXPECT_EQ(row.cells[1].kind, CellKind::Empty);
            EXPECT_EQ(row.cells[7].kind, CellKind::Empty);
        } else {
            EXPECT_EQ(row.style, RowStyle::Plain);
            EXPECT_EQ(CellText(row.cells[0], session.display), attribute["order"]);
            EXPECT_EQ(row.cells[1].kind, CellKind::Date);
            EXPECT_EQ(CellText(row.cells[1], session.display), attribute["date"]);
            EXPECT_EQ(row.cells[7].kind, CellKind::Money);
            EXPECT_EQ(CellText(row.cells[7], session.display), attribute["loan_balance"]);
        }
        // Columns 2 to 6 hold amounts in every row kind, totals included.
        for (size_t a = 0; a < 5; ++a) {
            EXPECT_EQ(CellText(row.cells[2 + a], session.display), attribute[amounts[a]])
                << amounts[a];
        }
    }
}

// Terms are chosen so that groups divide unevenly: 14 by 3 leaves 2, 26 by 12 leaves 2, 37 by 6
// leaves 1, and 12 by 12 is exactly one group. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleTableTest,
    ::testing::Values(LoanCase{"AnnuityUngrouped", kAnnuity, "12", 0, false},
                      LoanCase{"AnnuityWithFeesByThree", kAnnuity, "14", 3, true},
                      LoanCase{"VariedByTwelveWithRemainder", kDifferentiated, "26", 12, true},
                      LoanCase{"LumpSumOneGroupLength", kLumpSum, "12", 12, false},
                      LoanCase{"InterestOnlyBySix", kInterestOnly, "37", 6, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SessionTest, FeePaymentsTableHasARowPerChargeAndTotalsWhereThePageHas) {
    session.form().maturityText = "6";
    session.SetCommissions(SeveralFees());
    ASSERT_EQ(RecalculateMessage(), "");
    const std::string document = session.Document(Report::FeePayments);
    const ReportTable table = session.Table(Report::FeePayments);
    ASSERT_EQ(table.headings,
              (std::vector<std::string>{"Payment date", "Amount", "Details of payment"}));

    // The rows the page shows, read from the document: the deducted fees first, then every
    // payment with charges; a total after several charges.
    std::vector<std::vector<std::string>> expected;
    // For each commission child it adds a row of date or label, amount and fee name; the name is
    // looked up by using the child's id as an index into the session's commission list. A lone
    // charge shows the element's total instead of its own value. Several charges are followed by a
    // Total row.
    const auto addCharges = [&](const DocumentElement& element, const std::string& when,
                                const std::string& total) {
        const auto& charges = element.children;
        for (const auto& charge : charges) {
            const std::string& name = session.commissions()[std::stoul(charge.at("id"))].Name;
            expected.push_back({when, charges.size() == 1 ? total : charge.at("value"), name});
        }
        if (charges.size() > 1) expected.push_back({when, total, "Total"});
    };
    // Financed fees come first, labelled as deducted rather than dated.
    for (const DocumentElement& financed : ElementsOf(document, "incredit_commisions")) {
        addCharges(financed, "Deducted from the loan amount", financed.attributes.at("value"));
    }
    for (const DocumentElement& payment : ElementsOf(document, "payment")) {
        addCharges(payment, payment.attributes.at("date"), payment.attributes.at("commission"));
    }

    std::vector<std::vector<std::string>> written;
    // Table rows are turned into text with the same formatting the document uses, so both sides
    // compare as strings.
    for (const TableRow& row : table.rows) {
        std::vector<std::string> cells;
        for (const TableCell& cell : row.cells) cells.push_back(CellText(cell, session.display));
        written.push_back(cells);
    }
    EXPECT_EQ(written, expected);
    // Dates with one, two and three charges, and the two financed fees with their total.
    EXPECT_GT(expected.size(), 6u * 3);
    // The first row is a financed fee, so its first cell is the text label. The last row is a
    // payment, so its first cell is a date.
    EXPECT_EQ(table.rows.front().cells[0].kind, CellKind::Text);
    EXPECT_EQ(table.rows.back().cells[0].kind, CellKind::Date);
}

// The default loan has no fees, so only the three headings are written.
TEST_F(SessionTest, FeePaymentsTableOfALoanWithoutFeesHasOnlyHeadings) {
    ASSERT_EQ(RecalculateMessage(), "");
    const ReportTable table = session.Table(Report::FeePayments);
    EXPECT_EQ(table.headings.size(), 3u);
    EXPECT_TRUE(table.rows.empty());
}

// One variants case: repayment type, whether a payment is typed instead of a price, percent or
// amount down payment, the down payment text, and the columns that depend on these.
struct VariantCase {
    const char* name;
    int type;
    bool paymentInput;
    bool percentDown;
    const char* down;
    std::vector<std::string> middleColumns;  // the attributes between the term and the totals
};

class VariantsTableTest : public SessionTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantsTableTest, HoldsEveryValueOfTheVariantsDocument) {
    const VariantCase& c = GetParam();
    session.form().ApplyRepaymentType(c.type);
    if (c.paymentInput) {
        session.form().SetValueMode(ValueMode::AnnuityValueInput);
        session.form().baseValueText = "700";
    }
    session.form().SetInitialMode(c.percentDown ? InitialMode::PercentInput : InitialMode::AmountInput);
    session.form().relativeNumberText = c.down;
    session.SetCommissions(SeveralFees());
    session.variantPeriod = 2;
    ASSERT_EQ(RecalculateMessage(), "");
    ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();

    const ReportTable table = session.Table(Report::Variants);
    const std::vector<DocumentElement> variants =
        ElementsOf(session.Document(Report::Variants), "variant");
    // Expected columns are the term, then the case's middle columns, then the six totals. Their
    // count must equal the headings.
    std::vector<std::string> columns = {"maturity_of_loan"};
    columns.insert(columns.end(), c.middleColumns.begin(), c.middleColumns.end());
    for (const char* total : {"total_interest", "total_loan_repayment", "total_commission",
                              "total_outpayments", "total_cost", "effective_rate"}) {
        columns.push_back(total);
    }
    ASSERT_EQ(table.headings.size(), columns.size());
    ASSERT_EQ(table.rows.size(), variants.size());
    int highlighted = 0;
    for (size_t r = 0; r < variants.size(); ++r) {
        SCOPED_TRACE("variant " + std::to_string(r));
        const auto& attribute = variants[r].attributes;
        // Exactly one variant carries a `base` attribute, and only that row is highlighted.
        const bool base = attribute.count("base") > 0;
        highlighted += base;
        EXPECT_EQ(table.rows[r].style, base ? RowStyle::Highlighted : RowStyle::Plain);
        for (size_t c2 = 0; c2 < columns.size(); ++c2) {
            EXPECT_EQ(CellText(table.rows[r].cells[c2], session.display), attribute.at(columns[c2]))
                << columns[c2];
        }
    }
    EXPECT_EQ(highlighted, 1);
}

// With a typed payment and a percent down payment, the table shows base_value, initial_value and
// credit_size. With an amount down payment, initial_value is left out.
INSTANTIATE_TEST_SUITE_P(
    Loans, VariantsTableTest,
    ::testing::Values(VariantCase{"AnnuityFromPrice", kAnnuity, false, true, "0", {"annuity"}},
                      VariantCase{"AnnuityFromPaymentPercentDown",
                                  kAnnuity,
                                  true,
                                  true,
                                  "20",
                                  {"base_value", "initial_value", "credit_size"}},
                      VariantCase{"AnnuityFromPaymentAmountDown",
                                  kAnnuity,
                                  true,
                                  false,
                                  "1000",
                                  {"base_value", "credit_size"}},
                      VariantCase{"Varied", kDifferentiated, false, true, "10", {"varied"}},
                      VariantCase{"LumpSum", kLumpSum, false, true, "0", {}},
                      VariantCase{"InterestOnly", kInterestOnly, false, true, "0", {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SessionTest, TablesTakeTheirTitlesFromTheExportNames) {
    ASSERT_EQ(RecalculateMessage(), "");
    EXPECT_EQ(session.Table(Report::Schedule).title, "Loan repayment schedule");
    EXPECT_EQ(session.Table(Report::FeePayments).title, "Commission fees");
    EXPECT_EQ(session.Table(Report::Variants).title, "Loan repayment options");
}

}  // namespace
}  // namespace vantrel::testing
