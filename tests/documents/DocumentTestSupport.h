/*
 * Sets up what the document tests share: a hand-filled English TrStrings and a fee-rate set built
 * on top of it, display settings with a point decimal, a splitter for CR LF documents, a substring
 * counter, and a loan state whose schedule is filled by hand rather than computed. Every helper is
 * inline and returns a new value, so each test changes only its own copy.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"
#include "model/Rounding.h"

namespace vantrel::document_test {

// The English report texts the writers use, set by hand so that these tests do not depend on
// the translation tables.
inline TrStrings EnglishStrings() {
    TrStrings s;
    s.TrStrXmlEncoding = "windows-1252";
    s.TrStrResultCurrency = "Currency";
    s.TrStrResultBaseValue = "Purchase price";
    s.TrStrResultRelativeNumber = "Down payment (%)";
    s.TrStrResultInitialValue = "Down payment";
    s.TrStrResultCreditValue = "Loan amount";
    s.TrStrResultMaturityOfLoan = "Loan term (months)";
    s.TrStrResultLoanInterestRate = "Annual interest rate (%)";
    s.TrStrResultLoanDisbursementMode = "Loan payment type";
    s.TrStrResultLdmAnnuity = "Annuity";
    s.TrStrResultLdmAVaried = "Differential";
    s.TrStrResultLdmAByTheFixedDate = "Lump-sum";
    s.TrStrResultLdmAProcentOnly = "Interests only";
    s.TrStrResultOpenDate = "Start date of loan";
    s.TrStrResultCloseDate = "Loan repayment date";
    s.TrStrResultOutpayments = "Total amount of payments";
    s.TrStrResultCreditCost = "Total loan cost";
    s.TrStrResultInterestPayment = "- total interest";
    s.TrStrResultCommissionPayment = "- total commission fees";
    s.TrStrResultAnnuityPaymentSize = "Annuity payment size";
    s.TrStrResultRepayment = "Monthly repayment of principal";
    s.TrStrResultInitialPayment = "Initial cost";
    s.TrStrResultEffectiveRate = "Effective interest rate (%)";
    s.TrStrMaturityOfLoanLet = "years";
    s.TrStrMaturityOfLoanGod = "year";
    s.TrStrMaturityOfLoanGoda = "years";
    s.TrStrMaturityOfLoanMec = "months";
    s.TrStrTotalFrom = "Total from ";
    s.TrStrTotalUpon = " to ";
    return s;
}

// EnglishStrings with the words of the fee-rate tables.
inline TrStrings FeeRateStrings() {
    // Starts from the English set, so the result labels shared with the other writers are filled
    // too.
    TrStrings s = EnglishStrings();
    s.TrStrSaveToFileFeeRates = "Vantrel - Fees and the effective rate";
    s.TrStrFeeRatesFee = "Fee";
    s.TrStrFeeRatesTotal = "Total";
    s.TrStrFeeRatesWithout = "Without";
    s.TrStrFeeRatesPoints = "Points";
    s.TrStrFeeRatesWithAll = "With all fees";
    s.TrStrFeeRatesWithNone = "Without any fee";
    s.TrStrFeeRatesNotComputable = "cannot be computed";
    s.TrStrFeeRatesNote = "Not additive.";
    return s;
}

inline DocumentFormatSettings PointDisplay() {
    // The three settings give a point decimal, a slash separator and day-first dates, so 1 June
    // 2009 appears as 01/06/2009 in the tests' expected texts.
    return {".", "/", "dd/mm/yyyy"};
}

// The document split at CR LF; a trailing CR LF gives no empty last line.
inline std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each pass copies up to the next CR LF, or to the end when none is left, and resumes two
    // characters later. For example, "a\r\nb\r\n" gives "a" and "b", an empty text gives no lines,
    // and a lone CR stays inside its line.
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        // When no CR LF was found, end is the text size, so start moves past it and the loop
        // stops.
        start = end + 2;
    }
    return lines;
}

inline size_t CountOf(std::string_view text, std::string_view what) {
    size_t count = 0;
    // Each search resumes one character after the last match, so overlapping matches count: "aa"
    // occurs twice in "aaa". An empty pattern matches at every position and counts the text size
    // plus one.
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// A loan of `payments` monthly rows from 15 January 2009, made by hand: 1000.00 principal and
// i / 100 interest on row i, no fees. Enough for the writers, which only read the schedule.
inline CalculationState HandMadeLoan(int payments) {
    CalculationState state;
    LoanInputs& loan = state.inputs;
    loan.CreditDate = MakeDate(2009, 1, 15);
    loan.MaturityOfLoan = payments;
    // The price and the credit are equal, so there is no down payment; two payments give 2000.00.
    loan.BaseValue = 1000.0 * payments;
    loan.CreditSize = loan.BaseValue;
    loan.LoanInterestRate = 0.12;
    // Row 0 is the start row, holding only the credit date and the whole balance, so the schedule
    // has payments + 1 rows.
    state.schedule.resize(static_cast<size_t>(payments) + 1);
    state.schedule[0].date = loan.CreditDate;
    state.schedule[0].loan_balance = loan.CreditSize;
    for (int i = 1; i <= payments; ++i) {
        PaymentRow& row = state.schedule[static_cast<size_t>(i)];
        row.order = i;
        row.date = AddMonths(loan.CreditDate, i);
        row.repayment = 1000;
        // With two payments the interest is 0.01 and 0.02, so the rows pay 1000.01 and 1000.02,
        // and the totals are 0.03 interest and 2000.03 paid.
        row.interest = i / 100.0;
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.outpayments = row.loan_repayment;
        row.loan_balance = 1000.0 * (payments - i);
    }
    return state;
}

}  // namespace vantrel::document_test
