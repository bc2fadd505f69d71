// The comparison's and the charts' tables hold what the comparison document and the schedules
// show, cell by cell.
#include <gtest/gtest.h>

#include <numeric>

#include "SessionFixture.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"
#include "session/ExtraRepaymentForm.h"
#include "support/TableCells.h"

namespace vantrel::testing {
namespace {

class EarlyAndChartTablesTest : public SessionTest {
  protected:
    // Every test here starts from a 24 month loan that has already been calculated.
    EarlyAndChartTablesTest() {
        session.form().maturityText = "24";
        session.Recalculate();
    }

    // A one-off amount, or with `recurring` one every three months until the loan ends.
    ExtraRepayment Extra(const std::string& amount, Date from, bool recurring = false) {
        ExtraRepaymentFormState form = NewExtraRepaymentForm(from);
        form.amountText = amount;
        form.recurring = recurring;
        // Index 1 of the period list is taken here as every three months.
        form.everyMonthsIndex = recurring ? 1 : 0;
        return ReadExtraRepaymentForm(form, 0, session.strings(), ".");
    }

    // Renders a cell with the session's display settings, giving the same text the document's
    // attributes carry.
    std::string Text(const TableCell& cell) { return CellText(cell, session.display); }
};

TEST_F(EarlyAndChartTablesTest, EarlyRepaymentTableHoldsEveryValueOfTheComparisonSchedule) {
    session.extraRepayments().Set(
        {Extra("1000", MakeDate(2009, 6, 15)), Extra("150", MakeDate(2010, 1, 15), true)});
    // The extras must leave the calculation valid; otherwise the error text is printed.
    ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();

    // The table and the early repayment document come from the same calculation and are compared
    // row by row.
    const ReportTable table = session.Table(Report::EarlyRepayment);
    const std::vector<DocumentElement> payments =
        ElementsOf(session.EarlyRepaymentDocument(), "payment");
    ASSERT_EQ(table.headings.size(), 9u);
    EXPECT_EQ(table.headings[5], "Extra repayment");
    ASSERT_EQ(table.rows.size(), payments.size());
    // Attribute names in the table's column order, so column c is checked against attribute
    // columns[c].
    const char* columns[] = {"order", "date",       "repayment",   "interest",    "loan_repayment",
                             "extra", "commission", "outpayments", "loan_balance"};
    bool someExtra = false;
    for (size_t r = 0; r < payments.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        auto attribute = payments[r].attributes;
        const TableRow& row = table.rows[r];
        ASSERT_EQ(row.cells.size(), 9u);
        const bool last = r + 1 == payments.size();
        // Only the last row is the totals row.
        EXPECT_EQ(row.style, last ? RowStyle::Total : RowStyle::Plain);
        for (size_t c = 0; c < 9; ++c) {
            // The totals row's label covers order and date; its balance, which the document
            // carries, the page leaves empty.
            if (last && (c < 2 || c == 8)) continue;
            EXPECT_EQ(Text(row.cells[c]), attribute[columns[c]]) << columns[c];
        }
        // At least one row must carry an extra amount, so the comparison covers that column.
        someExtra = someExtra || !attribute["extra"].empty();
        if (last) {
            EXPECT_EQ(Text(row.cells[0]), "Total");
            EXPECT_EQ(row.cells[0].span, 2);
            EXPECT_EQ(row.cells[8].kind, CellKind::Empty);
        } else {
            EXPECT_EQ(row.cells[1].kind, CellKind::Date);
        }
    }
    EXPECT_TRUE(someExtra);
}

TEST_F(EarlyAndChartTablesTest, EarlyRepaymentTableIsRefusedWithoutExtraRepayments) {
    // This test sets no extra repayments, so there is nothing to compare and the table is refused.
    EXPECT_THROW(session.Table(Report::EarlyRepayment), std::runtime_error);
}

TEST_F(EarlyAndChartTablesTest, ChartDataFollowTheScheduleWithRunningCosts) {
    // All commissions are removed and the loan is recalculated before the chart table is built.
    session.SetCommissions({});
    session.Recalculate();
    const ReportTable table = session.Table(Report::Charts);
    const PaymentSchedule& schedule = session.state().schedule;
    ASSERT_EQ(table.headings.size(), 7u);
    ASSERT_EQ(table.rows.size(), schedule.size());
    double interest = 0, fees = 0;
    for (size_t r = 0; r < schedule.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const PaymentRow& payment = schedule[r];
        const std::vector<TableCell>& cells = table.rows[r].cells;
        ASSERT_EQ(cells.size(), 7u);
        // The running sums are rounded at each step, and that is what makes them equal the table's
        // cumulative columns 5 and 6 exactly.
        interest = RoundMoney(interest + payment.interest);
        fees = RoundMoney(fees + payment.commission);
        EXPECT_EQ(cells[0].date, payment.date);
        EXPECT_DOUBLE_EQ(cells[1].number, RoundMoney(payment.loan_balance));
        EXPECT_DOUBLE_EQ(cells[2].number, RoundMoney(payment.repayment));
        EXPECT_DOUBLE_EQ(cells[3].number, RoundMoney(payment.interest));
        EXPECT_DOUBLE_EQ(cells[4].number, RoundMoney(payment.commission));
        EXPECT_DOUBLE_EQ(cells[5].number, interest);
        EXPECT_DOUBLE_EQ(cells[6].number, fees);
    }
    // The last running interest equals the rounded total from ComputeTotals.
    EXPECT_DOUBLE_EQ(table.rows.back().cells[5].number,
                     RoundMoney(ComputeTotals(schedule).interest));
}

TEST_F(EarlyAndChartTablesTest, ChartDataWithExtrasAddTheLoanWithThemUntilItEnds) {
    // 2000 on 15 June 2009 and 150 every three months from 15 January 2010.
    session.extraRepayments().Set(
        {Extra("2000", MakeDate(2009, 6, 15)), Extra("150", MakeDate(2010, 1, 15), true)});
    const std::optional<EarlyRepaymentResult> early = session.EarlyRepayment();
    ASSERT_TRUE(early.has_value());
    const PaymentSchedule& with = early->state.schedule;
    const ReportTable table = session.Table(Report::Charts);
    // With extras, four columns follow the seven of the plain chart, and columns 7 to 10 describe
    // the schedule with the extra repayments.
    ASSERT_EQ(table.headings.size(), 11u);
    EXPECT_EQ(table.headings[1], "Balance (as scheduled)");
    EXPECT_EQ(table.headings[7], "Balance (with extra repayments)");
    EXPECT_EQ(table.headings[9], "Fees paid (with extra repayments)");
    EXPECT_EQ(table.headings[10], "Extra repayment");
    ASSERT_EQ(table.rows.size(), session.state().schedule.size());
    ASSERT_LT(with.size(), table.rows.size());  // the extra repayment shortens the loan
    double interest = 0, extra = 0;
    for (size_t r = 0; r < table.rows.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::vector<TableCell>& cells = table.rows[r].cells;
        ASSERT_EQ(cells.size(), 11u);
        // Rows after the shortened loan has ended leave those four columns empty.
        if (r >= with.size()) {
            for (size_t c = 7; c < 11; ++c) EXPECT_EQ(cells[c].kind, CellKind::Empty);
            continue;
        }
        interest = RoundMoney(interest + with[r].interest);
        EXPECT_EQ(with[r].date, cells[0].date);
        EXPECT_DOUBLE_EQ(cells[7].number, RoundMoney(with[r].loan_balance));
        EXPECT_DOUBLE_EQ(cells[8].number, interest);
        // early->extra holds the extra amount of each payment row, indexed like the rows.
        EXPECT_DOUBLE_EQ(cells[10].number, RoundMoney(early->extra[r]));
        extra += cells[10].number;
    }
    // The one-off amount on its payment date, and every recurring one until the loan ends.
    EXPECT_DOUBLE_EQ(table.rows[5].cells[10].number, 2000.0);
    EXPECT_EQ(Text(table.rows[5].cells[0]), "15/06/2009");
    EXPECT_DOUBLE_EQ(extra,
                     RoundMoney(std::accumulate(early->extra.begin(), early->extra.end(), 0.0)));
    // A sum above 2000 means at least one recurring 150 fell before the loan ended.
    EXPECT_GT(extra, 2000.0);
}

}  // namespace
}  // namespace vantrel::testing
