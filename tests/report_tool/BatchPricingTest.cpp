// The batch pricing against the tool's own steps for one loan, and its refusals.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/CsvReader.h"
#include "documents/LoanFiguresRow.h"
#include "presentation/CsvFields.h"
#include "presentation/MessagePage.h"
#include "report/BatchPricing.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// Every loan input name becomes a column, in the order of kLoanInputNames. Column() looks up an
// index here.
const std::vector<std::string> kHeader(std::begin(kLoanInputNames), std::end(kLoanInputNames));
// The fixed "today" makes results independent of the day the test runs.
const Date kToday = MakeDate(2026, 5, 20);

BatchSettings Settings() {
    BatchSettings settings;
    settings.today = kToday;
    // Fee files named in the "fees" column are looked up in this folder.
    settings.folder = std::string(VANTREL_TEST_DATA) + "/loanfiles";
    return settings;
}

size_t Column(std::string_view name) {
    // A name not in the header yields kHeader.size().
    return static_cast<size_t>(std::find(kHeader.begin(), kHeader.end(), name) - kHeader.begin());
}

std::string FiguresText(const std::vector<TableCell>& cells) {
    // A comma follows every cell, including the last. Both sides are built the same way, so their
    // texts compare directly.
    std::string text;
    for (const TableCell& cell : cells) {
        AppendCsvCell(text, cell);
        text += ',';
    }
    return text;
}

// One loan as the tool computes it from its options (main.cpp's steps): the figures as CSV
// text, or "refused" when the tool would not write a result.
std::string SingleRun(const std::vector<std::string>& cells) {
    LoanInputOptions options;
    // A blank cell is skipped, as if the option were not given. The option name is given its "--"
    // prefix for messages.
    for (size_t i = 0; i < kHeader.size(); ++i) {
        if (!cells[i].empty()) ReadLoanInput(kHeader[i], "--" + kHeader[i], cells[i], options);
    }
    // Without a start option the loan starts on kToday, as in the batch settings.
    LoanSession session(options.start ? *options.start : kToday, DocumentFormatSettings{});
    session.ApplyLanguage("en");
    if (options.feesFile) {
        // The fee file is resolved under the same folder that Settings() gives the batch.
        session.SetCommissions(session.files().ReadFees(std::string(VANTREL_TEST_DATA) +
                                                        "/loanfiles/" + *options.feesFile));
    }
    ApplyLoanInputs(options, session, "--");
    // A ValidationError and a calculation that does not succeed both mean the tool writes no
    // result.
    try {
        session.Recalculate();
    } catch (const ValidationError&) {
        return "refused";
    }
    if (!session.CalculationSucceeded()) return "refused";
    return FiguresText(LoanFiguresCells(session.state()));
}

// Random loans of every repayment type and input form, each priced in a batch and alone.
TEST(BatchPricing, RowsEqualSingleRunsOfTheTool) {
    // A fixed seed makes the 300 loans the same on every run.
    std::mt19937 random(20261217);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const BatchPricer pricer(kHeader, Settings());
    int computed = 0;
    for (int loan = 0; loan < 300; ++loan) {
        std::vector<std::string> cells(kHeader.size());
        const int type = pick(0, 3);
        // One time in five a type-0 loan leaves the type blank, so a missing type column is priced
        // too.
        cells[Column("type")] = pick(0, 4) == 0 && type == 0 ? "" : std::to_string(type);
        if (type == 0 && pick(0, 2) == 0) {
            // An annuity payment is given only with type 0, and as a fraction ending in ".5".
            cells[Column("annuity-payment")] = std::to_string(pick(200, 5000)) + ".5";
        } else if (pick(0, 5) > 0) {
            // Otherwise a price is given five times in six, so some rows lack both price and
            // payment.
            cells[Column("base-value")] = std::to_string(pick(1000, 900000));
        }
        if (pick(0, 1) == 0) {
            // The loan gets a down-payment percentage, an amount, or neither.
            cells[Column("down-percent")] = std::to_string(pick(0, 60)) + ".25";
        } else if (pick(0, 1) == 0) {
            cells[Column("down-amount")] = std::to_string(pick(0, 500));
        }
        if (pick(0, 1) == 0) {
            // Up to 370 months reaches past 360, the limit refused in TermTooLong.
            cells[Column("term-months")] = std::to_string(pick(1, 370));
        } else if (pick(0, 3) > 0) {
            cells[Column("term-years")] = std::to_string(pick(1, 31));
        }
        // This gives rates from 0 to 25.00 in steps of 0.01.
        if (pick(0, 5) > 0) cells[Column("rate")] = std::to_string(pick(0, 2500) / 100.0);
        if (pick(0, 4) > 0) {
            char start[16];
            // Days stop at 28 so that every generated date exists. Years run well past 2026.
            std::snprintf(start, sizeof start, "%04d-%02d-%02d", pick(1990, 2060), pick(1, 12),
                          pick(1, 28));
            cells[Column("start")] = start;
        }
        // The empty choice and lower-case "usd" are in the mix too.
        const char* currencies[] = {"", "EUR", "usd", "RUB"};
        cells[Column("currency")] = currencies[pick(0, 3)];
        if (pick(0, 3) == 0) cells[Column("fees")] = "example.crd";

        const BatchRowResult batch = pricer.Price(cells);
        const std::string single = SingleRun(cells);
        SCOPED_TRACE("loan " + std::to_string(loan) + ": " + batch.error);
        // When the tool alone refuses a loan, the batch row must have no figures and a non-empty
        // error.
        if (single == "refused") {
            EXPECT_TRUE(batch.figures.empty());
            EXPECT_FALSE(batch.error.empty());
        } else {
            ++computed;
            EXPECT_EQ(FiguresText(batch.figures), single);
            EXPECT_EQ(batch.error, "");
        }
    }
    EXPECT_GT(computed, 150);  // the data must mostly price, or it tests the refusals only
}

struct BadRowCase {
    const char* name;
    // Each pair holds a column name and its cell text. All other cells stay blank.
    std::vector<std::pair<std::string, std::string>> cells;
    std::string errorStart;
};

class BatchBadRow : public ::testing::TestWithParam<BadRowCase> {};

TEST_P(BatchBadRow, NamesTheColumn) {
    std::vector<std::string> cells(kHeader.size());
    for (const auto& [name, text] : GetParam().cells) cells[Column(name)] = text;
    const BatchRowResult result = BatchPricer(kHeader, Settings()).Price(cells);
    EXPECT_TRUE(result.figures.empty());
    // The error starts with the column or columns at fault.
    EXPECT_TRUE(result.error.starts_with(GetParam().errorStart)) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, BatchBadRow,
    ::testing::Values(
        BadRowCase{"TextInTheRate", {{"rate", "six"}}, "rate: "},
        BadRowCase{"BlankPrice", {{"base-value", " "}}, "base-value: "},
        BadRowCase{"TextInTheYears", {{"term-years", "2x"}}, "term-years: "},
        BadRowCase{"DownAmountText", {{"down-amount", "1,5"}}, "down-amount: "},
        BadRowCase{"UnknownType", {{"type", "4"}}, "type: invalid value '4'"},
        BadRowCase{"NoSuchDay", {{"start", "2026-02-30"}}, "start: expected a date"},
        BadRowCase{"StartTooLate", {{"start", "9999-01-01"}}, "start: the latest start date"},
        BadRowCase{"UnknownCurrency", {{"currency", "XYZ"}}, "currency: unknown currency"},
        BadRowCase{"PaymentOfDifferentiatedLoan",
                   {{"annuity-payment", "500"}, {"type", "1"}},
                   "annuity-payment needs the annuity repayment type (type 0)"},
        BadRowCase{"PriceAndPayment",
                   {{"base-value", "1000"}, {"annuity-payment", "50"}},
                   "base-value, annuity-payment: "},
        BadRowCase{"UnreadableFeeFile", {{"fees", "no-such-file.crd"}}, "fees: "},
        BadRowCase{"FeeFileNotALoan", {{"fees", "root-not-credit.crd"}}, "fees: "},
        BadRowCase{"DownPaymentIsThePrice", {{"down-percent", "100"}}, "down-percent: "},
        BadRowCase{"DownAmountAbovePrice",
                   {{"base-value", "1000"}, {"down-amount", "2000"}},
                   "down-amount: "},
        BadRowCase{"TermTooLong", {{"term-months", "361"}}, "term-months: "}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(BatchPricing, GoesOnAfterARefusedRow) {
    std::istringstream input(
        "base-value,rate,start\n1000,5,2026-01-01\n1000,x,2026-01-01\n2000,5,2026-01-01\n");
    std::string out;
    // The output callback collects the written text, and progress reports are ignored.
    const size_t rows = RunBatch(
        *input.rdbuf(), Settings(), [&](std::string_view text) { out += text; }, [](size_t) {});
    // The returned count is the data rows, refused ones included.
    EXPECT_EQ(rows, 3u);
    std::istringstream written(out);
    CsvReader reader(*written.rdbuf());
    std::vector<std::vector<std::string>> records;
    for (std::vector<std::string> record; reader.Next(record);) records.push_back(record);
    // There are four records: the header and the three rows, the refused one among them.
    ASSERT_EQ(records.size(), 4u);
    // Each record holds the three input columns followed by every result column.
    for (const auto& record : records) ASSERT_EQ(record.size(), 3u + std::size(kBatchResultNames));
    // Column 3 is the first result column, loan-amount.
    EXPECT_EQ(records[1][3], "1000.00");
    EXPECT_EQ(records[2][3], "");
    // A refused row has empty figures and its reason in the last column. The later row is still
    // priced.
    EXPECT_TRUE(records[2].back().starts_with("rate: ")) << records[2].back();
    EXPECT_EQ(records[3][3], "2000.00");
    EXPECT_EQ(records[3].back(), "");
}

TEST(BatchPricing, RefusesUnknownAndRepeatedColumns) {
    try {
        BatchPricer({"rate", "colour", "base-value", "size"}, Settings());
        FAIL() << "unknown columns were accepted";
    } catch (const BatchColumnsError& error) {
        // All unknown columns are named together, quoted, in the order of the header.
        EXPECT_NE(std::string(error.what()).find("'colour', 'size'"), std::string::npos);
    }
    EXPECT_THROW(BatchPricer({"rate", "rate"}, Settings()), BatchColumnsError);
}

}  // namespace
}  // namespace vantrel
