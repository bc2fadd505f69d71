/*
 * Turns the report tool's command-line arguments into a ReportOptions value and builds its help
 * text. ParseReportOptions walks the arguments once. It hands each loan input to ReadLoanInput and
 * each other option to a small checker in the anonymous namespace: separator characters, the date
 * pattern, extra repayments, rate changes and numeric choices. Only after the loop does it check
 * how the options combine: batch, comparison, HTML and spreadsheet. Amounts and rates stay as
 * typed text, to be read later against the session's decimal format. Every refusal is a UsageError
 * whose message names the option.
 */
#include "report/ReportOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/AsciiText.h"
#include "engine/OfferComparison.h"
#include "localization/Currencies.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// One character, which may take several bytes in UTF-8.
std::string OneCharacter(const std::string& option, const std::string& text) {
    // An empty text gives a lead of 0, so the length below comes out as 1 and the empty check then
    // rejects the text.
    const auto lead = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    // The byte count comes from the UTF-8 lead byte: below 0x80 one byte, 0xF0 and above four,
    // 0xE0 to 0xEF three, anything else two. For example, "é" (C3 A9) gives 2 and is accepted,
    // while "ab" gives 1 against a size of 2 and is refused.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.empty() || text.size() != length) {
        throw UsageError(option + ": expected one character, got '" + text + "'");
    }
    return text;
}

// A separator: one character that cannot be part of the field it separates, so that the texts
// written with it read back. No separator is a digit or a blank; a number's separator is no
// sign either, while a date has no sign, so "-" and "+" separate dates as any punctuation does
// (15-01-2026).
enum class Separated { Numbers, Dates };

std::string SeparatorCharacter(const std::string& option, const std::string& text,
                               Separated separated) {
    // OneCharacter throws on empty text, so character[0] below always exists.
    const std::string character = OneCharacter(option, text);
    const auto c = static_cast<unsigned char>(character[0]);
    const bool sign = c == '+' || c == '-';
    // For a single byte, digits, whitespace and control characters count as blanks; of the
    // multi-byte characters, only the no-break space does.
    const bool digitOrBlank = character.size() == 1
                                  ? std::isdigit(c) || std::isspace(c) || std::iscntrl(c)
                                  : character == "\xC2\xA0";  // no-break space
    // Signs are refused only for numbers: "-" passes as a date separator but throws as a decimal
    // separator.
    if (digitOrBlank || (separated == Separated::Numbers && sign)) {
        throw UsageError(option +
                         (separated == Separated::Numbers
                              ? ": a digit, sign or blank cannot separate, got '"
                              : ": a digit or blank cannot separate, got '") +
                         text + "'");
    }
    return character;
}

// Pattern letters: d, dd, m, mm, yyyy; "/" and other punctuation stand as they are.
std::string CheckDatePattern(const std::string& pattern) {
    // Scans the pattern in runs of one repeated character. For example, "dd/mm/yyyy" gives the
    // runs dd(2), /(1), mm(2), /(1) and yyyy(4), all accepted. "yy", "ddd" and "dd/MM/yyyy" are
    // refused: the check is case-sensitive, so "M" counts as a foreign letter.
    size_t i = 0;
    bool hasLetter = false;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const bool letter = c == 'd' || c == 'm' || c == 'y';
        if (letter) {
            hasLetter = true;
            // A year must be exactly four letters; a day or month may be one or two.
            if ((c == 'y' && run != 4) || (c != 'y' && run > 2)) {
                throw UsageError("--short-date-format: invalid pattern '" + pattern + "'");
            }
        } else if (std::isalnum(static_cast<unsigned char>(c))) {
            throw UsageError("--short-date-format: invalid pattern '" + pattern + "'");
        }
        i += run;
    }
    // A pattern made only of punctuation, such as "//", has no day, month or year and is refused.
    if (!hasLetter) throw UsageError("--short-date-format: invalid pattern '" + pattern + "'");
    // Returned as given; the pattern is only checked here, never rewritten.
    return pattern;
}

// "the documents schedule, fees, variants, early and chart": the tool's names of the table
// reports.
std::string TableDocumentNames() {
    // Keeps every row that can build a table, except those that need offers.
    std::vector<std::string_view> names;
    for (const ReportRow& row : ReportRows()) {
        // A comparison is written with --compare, not named by --document.
        if (row.buildTable != nullptr && !row.needs.offers) names.push_back(row.toolName);
    }
    std::string text = "the documents ";
    for (size_t i = 0; i < names.size(); ++i) {
        // Puts ", " between names and " and " before the last one: "a", "b", "c" becomes "a, b and
        // c". A single name gets no separator.
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Always returns at least one part. An empty text gives one empty part, "a::b" gives "a", "", "b",
// and a trailing colon gives a trailing empty part.
std::vector<std::string> SplitAtColons(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        // When no colon is left, colon is npos, so the count wraps to a huge value and substr
        // takes the rest of the text.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

// The dates of an extra repayment are read here (a malformed one is wrong usage); the amount
// stays as typed and is checked with the loan, like a field of the window.
ExtraRepaymentFormState ParseExtra(const std::string& option, const std::string& text,
                                   bool recurring) {
    std::vector<std::string> parts = SplitAtColons(text);
    ExtraRepaymentFormState form;
    form.recurring = recurring;
    // The aim is stripped only when at least three parts remain. In "2026-03-01:500:payment" it
    // sets lowerPayment and leaves two parts, whereas "2026-03-01:term" keeps "term" as its amount
    // text.
    if (parts.size() > 2 && (parts.back() == "term" || parts.back() == "payment")) {
        form.lowerPayment = parts.back() == "payment";
        parts.pop_back();
    }
    // Every date part goes through ParseIsoDay, and the error message quotes only the faulty part.
    const auto date = [&](const std::string& part) {
        const std::optional<Date> day = ParseIsoDay(part);
        if (!day) throw UsageError(option + ": expected a date YYYY-MM-DD, got '" + part + "'");
        return *day;
    };
    if (!recurring) {
        // After any aim is removed, a one-off repayment must be exactly DATE:AMOUNT.
        if (parts.size() != 2) {
            throw UsageError(option + ": expected DATE:AMOUNT[:term|payment], got '" + text + "'");
        }
        form.from = date(parts[0]);
        form.amountText = parts[1];
        return form;
    }
    // Three parts mean MONTHS:FROM:AMOUNT; four parts add UNTIL before the amount.
    if (parts.size() != 3 && parts.size() != 4) {
        throw UsageError(option + ": expected MONTHS:FROM[:UNTIL]:AMOUNT[:term|payment], got '" +
                         text + "'");
    }
    // ParseChoice refuses anything but 1, 3, 6 or 12, so the mapping below covers every value:
    // 1→0, 3→1, 6→2, 12→3. For example, 6 gives index 2.
    const int every = ParseChoice(option, parts[0], {1, 3, 6, 12});
    form.everyMonthsIndex = every == 1 ? 0 : every == 3 ? 1 : every == 6 ? 2 : 3;
    form.from = date(parts[1]);
    if (parts.size() == 4) {
        form.untilSet = true;
        form.until = date(parts[2]);
    }
    // The amount is the last part in both shapes and is not parsed here.
    form.amountText = parts.back();
    return form;
}

// What goes with --batch: the rows give the loans, the output is the batch's CSV.
bool GoesWithBatch(const std::string& option) {
    // --batch itself is in the list, so it never counts as an option that does not go with it.
    return option == "--batch" || option == "-o" || option == "--output" || option == "--lang" ||
           option == "--help" || option == "-h";
}

// A comparison reads its offers from their files: two to four of them, and nothing of one loan.
void CheckComparison(const ReportOptions& options, bool compare,
                     const std::vector<std::string>& files) {
    // This is reached through --document compare without --compare, since the caller runs these
    // checks for either one.
    if (!compare) throw UsageError("--document compare: give the offers with --compare FILE FILE");
    // Result is the default document, so an explicit --document result passes as well.
    if (options.document != Report::Result && options.document != Report::Compare) {
        throw UsageError("--compare: writes the comparison; --document cannot be combined");
    }
    if (options.print) throw UsageError("--compare: the comparison prints as its page");
    if (files.size() < 2 || files.size() > kMaxComparedOffers) {
        throw UsageError("--compare: expected two to four loan-conditions files, got " +
                         std::to_string(files.size()));
    }
    // --start is left out of this list, so it may still be given with a comparison.
    const bool loanInput = options.currency || options.value || options.downPayment ||
                           options.term || options.rate || options.repaymentType ||
                           options.feesFile || !options.extras.empty() ||
                           !options.rateChanges.empty();
    if (loanInput) {
        throw UsageError(
            "--compare: the offers are compared as their files hold them; loan "
            "inputs, --fees, extra repayments and rate changes do not apply");
    }
}

}  // namespace

// For example, "2027-03-01:4.5:term" gives the aim KeepTerm, after which "2027-03-01" and "4.5"
// remain. Without an aim, the default KeepPayment stays in place.
RateChangeOption ParseRateChangeOption(const std::string& text) {
    std::vector<std::string> parts = SplitAtColons(text);
    RateChangeOption change;
    // The whole value is kept so that later messages can quote it as the user wrote it.
    change.given = text;
    if (parts.size() == 3) {
        if (parts.back() != "payment" && parts.back() != "term") {
            throw UsageError("--rate-change: expected payment or term after the rate, got '" +
                             parts.back() + "'");
        }
        change.aim = parts.back() == "term" ? RateChangeAim::KeepTerm : RateChangeAim::KeepPayment;
        parts.pop_back();
    }
    // This also rejects four or more parts and an empty rate such as "2027-03-01:"; the rate
    // itself is read later with the loan.
    if (parts.size() != 2 || parts[1].empty()) {
        throw UsageError("--rate-change: expected DATE:RATE[:payment|term], got '" + text + "'");
    }
    const std::optional<Date> day = ParseIsoDay(parts[0]);
    if (!day) {
        throw UsageError("--rate-change: expected a date YYYY-MM-DD, got '" + parts[0] + "'");
    }
    change.date = *day;
    change.rateText = parts[1];
    return change;
}

ReportOptions ParseReportOptions(const std::vector<std::string>& arguments) {
    ReportOptions options;
    std::vector<std::string> positional;
    // Only the arguments seen at the top of the loop are recorded here; values consumed by value()
    // are skipped. So a positional loan file given with --batch is caught, but an option's value
    // never is.
    std::optional<std::string> notForBatch;  // the first option a batch does not take
    bool compare = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (!notForBatch && !GoesWithBatch(option)) notForBatch = option;
        // Advances i past the value, so the value is not read as an option on the next pass. If no
        // argument follows, it throws.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(option + ": missing value");
            return arguments[++i];
        };
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option.starts_with("--") && IsLoanInputName(option.substr(2))) {
            ReadLoanInput(option.substr(2), option, value(), options);
        } else if (option == "--batch") {
            options.batchFile = value();
        } else if (option == "--lang") {
            // Lowercased first, so "FR" is accepted and stored as "fr".
            const std::string code = ToLowerAscii(value());
            if (code != "en" && code != "fr" && code != "de" && code != "ru") {
                throw UsageError("--lang: expected en, fr, de or ru");
            }
            options.language = code;
        } else if (option == "--decimal-separator") {
            options.decimalSeparator = SeparatorCharacter(option, value(), Separated::Numbers);
        } else if (option == "--date-separator") {
            options.dateSeparator = SeparatorCharacter(option, value(), Separated::Dates);
        } else if (option == "--short-date-format") {
            options.shortDateFormat = CheckDatePattern(value());
        } else if (option == "--group") {
            options.groupPeriod = ParseChoice(option, value(), {0, 3, 6, 12, 36});
        } else if (option == "--variant-period") {
            options.variantPeriod = ParseChoice(option, value(), {1, 2, 3, 6});
        } else if (option == "--document") {
            const std::string kind = value();
            // "print:" is six characters long, so name is what follows it.
            if (kind.starts_with("print:")) {
                const std::string name = kind.substr(6);
                const std::optional<Report> report = ReportOfPrintStylesheet(name);
                if (!report) throw UsageError("--document: unknown print document '" + name + "'");
                options.document = *report;
                // print is reset in the else branch, so the last --document given decides both
                // fields.
                options.print = true;
            } else {
                const std::optional<Report> report = ReportOfToolName(kind);
                if (!report) throw UsageError("--document: unknown kind '" + kind + "'");
                options.document = *report;
                options.print = false;
            }
        } else if (option == "--extra") {
            options.extras.push_back(ParseExtra(option, value(), false));
        } else if (option == "--extra-every") {
            options.extras.push_back(ParseExtra(option, value(), true));
        } else if (option == "--rate-change") {
            options.rateChanges.push_back(ParseRateChangeOption(value()));
        } else if (option == "--compare") {
            // --compare takes no value of its own; the offer files come from the positional
            // arguments.
            compare = true;
        } else if (option == "--html") {
            options.html = true;
        } else if (option == "-o" || option == "--output") {
            options.output = value();
        } else if (option == "--format") {
            const std::string format = ToLowerAscii(value());
            if (format == "xlsx") {
                options.spreadsheet = SpreadsheetFormat::Xlsx;
            } else if (format == "csv") {
                options.spreadsheet = SpreadsheetFormat::Csv;
            } else {
                throw UsageError("--format: expected xlsx or csv, got '" + format + "'");
            }
        } else if (option.size() > 1 && option[0] == '-') {
            throw UsageError("unknown option " + option);
        } else {
            positional.push_back(option);
        }
    }
    // Checked after the loop, so --batch may come before or after the offending option.
    if (options.batchFile && notForBatch) {
        throw UsageError(
            "--batch: only -o and --lang go with it, the file's columns give the "
            "loans; got " +
            *notForBatch);
    }
    // Whichever of --compare or --document compare was given, the document ends as Compare.
    if (compare || options.document == Report::Compare) {
        CheckComparison(options, compare, positional);
        options.document = Report::Compare;
    }
    // Checked after the comparison step, since that step may replace the document.
    if (options.html && options.document == Report::LoanConditions) {
        throw UsageError("--html: the loan-conditions file is not shown in a view");
    }
    if (!options.html && !options.spreadsheet && options.document == Report::Charts) {
        throw UsageError(
            "--document chart: the charts are a page; add --html, or --format for their "
            "figures");
    }
    // A spreadsheet needs a table report that is not a print document and not HTML, and an xlsx
    // workbook also needs an -o file.
    if (options.spreadsheet) {
        if (options.print || !IsTableReport(options.document)) {
            throw UsageError("--format: only " + TableDocumentNames() + " are tables");
        }
        if (options.html) throw UsageError("--format: cannot be combined with --html");
        if (*options.spreadsheet == SpreadsheetFormat::Xlsx && !options.output) {
            throw UsageError("--format xlsx: a workbook is written to a file, give -o FILE");
        }
    }
    // In a comparison the positional arguments are the offer files, and loanFile stays unset.
    if (compare) {
        options.compareFiles = std::move(positional);
        return options;
    }
    // Outside a comparison, at most one positional argument is allowed, and it is the
    // loan-conditions file.
    if (positional.size() > 1) throw UsageError("more than one loan-conditions file given");
    if (!positional.empty()) options.loanFile = positional.front();
    return options;
}

namespace {

// The codes the session offers, in its order: "USD, EUR, ...".
std::string CurrencyCodes() {
    std::string codes;
    for (const Currency& currency : BuiltInCurrencyList()) {
        // Puts ", " before every code but the first; an empty list gives an empty text.
        if (!codes.empty()) codes += ", ";
        codes += currency.code;
    }
    return codes;
}

}  // namespace

const char* ReportUsage() {
    // Built once, on the first call. Being static, the string outlives every caller, so the
    // returned pointer stays valid for the rest of the run.
    static const std::string usage = R"(Usage: vantrel-report [OPTIONS] [LOANFILE]
  or:  vantrel-report [OPTIONS] --compare FILE FILE [FILE FILE]
Computes a loan as the Vantrel window does and writes one report document.

Loan inputs (each replaces the text of a window field, as if typed):
  --currency CODE             selected currency ()" +
                                     CurrencyCodes() + R"()
  --base-value TEXT           purchase price
  --annuity-payment TEXT      wished monthly annuity payment (annuity type only)
  --down-percent TEXT         down payment in percent of the price
  --down-amount TEXT          down payment as an amount
  --term-months TEXT          term in months
  --term-years TEXT           term in years
  --rate TEXT                 annual interest rate in percent
  --type N                    repayment type: 0 annuity, 1 differentiated, 2 lump sum,
                              3 interest only
  --start YYYY-MM-DD          start date of the loan (default: today)
  --fees FILE                 take the fees of another loan-conditions file
  --extra DATE:AMOUNT[:AIM]   a one-off extra repayment (DATE as YYYY-MM-DD); repeatable
  --extra-every N:FROM[:UNTIL]:AMOUNT[:AIM]
                              an extra repayment every N months (1, 3, 6 or 12) from FROM
                              until UNTIL or the loan's end; repeatable. AIM is term (the
                              payment stays, the loan ends earlier; default) or payment
                              (the term stays, the payment is lowered). Both add to the
                              extra repayments of LOANFILE
  --rate-change DATE:RATE[:AIM]
                              a new annual rate in percent from DATE (YYYY-MM-DD) on;
                              repeatable, added to the rate changes of LOANFILE. AIM, for
                              annuities: payment (the payment stays, the term moves;
                              default) or term (the term stays, the payment is recomputed)
Display:
  --lang en|fr|de|ru          interface language (default en)
  --decimal-separator C       decimal separator (default: the user's locale)
  --date-separator C          date separator (default: the user's locale)
  --short-date-format PATTERN date pattern with d, dd, m, mm, yyyy and "/"
  --group N                   schedule grouping: 0, 3, 6, 12 or 36 months (default 0)
  --variant-period N          months between variant terms: 1, 2, 3 or 6 (default 1)
Output:
  --document KIND             result, commission, schedule, fees, variants, conditions,
                              about (the About page), or print:NAME with NAME one of
                              PRINT_XSL, PRINT_RESULT_XSL, PRINT_PAY_SHEDULE_XSL,
                              PRINT_PAY_COMMISSION_XSL, VARIANT_SET_XSL,
                              PRINT_EARLY_REPAYMENT_XSL; chart: the charts of the loan
                              (with --html, or their figures with --format); early:
                              without and with the extra repayments; fee-rates: what
                              each fee adds to the effective rate
  --html                      write the HTML page the view shows instead of the XML
                              document, in the character set its meta element names (as
                              an HTML export); a failed calculation writes the error page
                              and exits with 2; not for conditions
  -o FILE                     write to FILE (replaced atomically) instead of standard output
  --help                      show this text
  --format xlsx|csv           write the table of the schedule, fees, variants, early,
                              chart (the charts' figures) or fee-rates document as a
                              spreadsheet: an Excel workbook (needs -o), or CSV (RFC
                              4180, UTF-8, ISO dates, "." as decimal separator)
  --batch LOANS.csv           price every loan of a CSV file instead (a header row naming
                              loan inputs without their dashes, such as base-value, rate,
                              type or fees, then one loan per row; an empty cell leaves
                              the input out, numbers have "." as decimal separator, a fee
                              file is named from the CSV file's folder) and write the
                              rows as CSV with loan-amount, regular-payment,
                              last-payment-date, total-interest, total-fees, total-paid,
                              effective-rate and error, which names the column of a row
                              that was refused
  --compare FILE FILE [FILE FILE]
                              compare two to four offers, each a loan-conditions file
                              computed as the window opens it, side by side; with --html
                              its page, with --format its table. A file that cannot be
                              read or a loan that is refused keeps its column with the
                              reason, the others are still compared (exit status 0)

Exit status: 0 success, 1 invalid input, 2 calculation refused or failed,
3 loan-conditions file not opened, 64 wrong usage, 66 batch file not read,
70 page not rendered, 74 output not written.
)";
    return usage.c_str();
}

}  // namespace vantrel
