/*
 * Turns the text of the tool's loan options into LoanInputOptions and puts them into a session's
 * form. The same code serves command-line options and batch columns: shownName and dashes only
 * choose how an option is named in messages. ReadLoanInput stores the texts and checks only the
 * type and the start date. ApplyLoanInputs checks the currency and the annuity payment against the
 * form.
 */
#include "report/LoanInputOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "session/LoanSession.h"

namespace vantrel {
namespace {

Date ParseStartDate(const std::string& shownName, const std::string& text) {
    const std::optional<Date> day = ParseIsoDay(text);
    if (!day) throw UsageError(shownName + ": expected a date YYYY-MM-DD, got '" + text + "'");
    const Date start = *day;
    // A later start date would put some payment dates past the year 9999. The message writes the
    // latest allowed day as YYYY-MM-DD.
    if (start > LatestStartDate()) {
        const CalendarDay latest = ToCalendarDay(LatestStartDate());
        char latestText[16];
        std::snprintf(latestText, sizeof latestText, "%04d-%02d-%02d", latest.year, latest.month,
                      latest.day);
        throw UsageError(shownName + ": the latest start date is " + latestText +
                         ", so that every payment date is before the year 10000");
    }
    return start;
}

}  // namespace

std::string FileFailureReason(const std::string& file, const std::string& reason) {
    // The file's name is not written twice: reason "a.csv: not found" for file "a.csv" stays as it
    // is, and reason "not found" becomes "a.csv: not found".
    if (file.empty() || reason.starts_with(file + ": ")) return reason;
    return file + ": " + reason;
}

int ParseChoice(const std::string& option, const std::string& text,
                std::initializer_list<int> allowed) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in the allowed list. Leading blanks, a plus sign, trailing
    // characters and out-of-range digits are all refused.
    if (error != std::errc() || end != text.data() + text.size() ||
        std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        throw UsageError(option + ": invalid value '" + text + "'");
    }
    return value;
}

std::optional<Date> ParseIsoDay(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The text must be exactly ten characters. If the trailing %c matched, sscanf would count 4,
    // so only a text that ends with the day gives 3.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 ||
        !IsValidCalendarDay(y, m, d)) {
        return std::nullopt;
    }
    return MakeDate(y, m, d);
}

bool IsLoanInputName(std::string_view name) {
    return std::find(std::begin(kLoanInputNames), std::end(kLoanInputNames), name) !=
           std::end(kLoanInputNames);
}

// name chooses the field and shownName is how messages refer to it. Mode 0 and mode 1 mark which
// of the two columns or options gave the field's text.
void ReadLoanInput(std::string_view name, const std::string& shownName, const std::string& text,
                   LoanInputOptions& inputs) {
    if (name == "currency") {
        inputs.currency = text;
    } else if (name == "base-value") {
        inputs.value = ModedText{text, 0};
    } else if (name == "annuity-payment") {
        inputs.value = ModedText{text, 1};
    } else if (name == "down-percent") {
        inputs.downPayment = ModedText{text, 0};
    } else if (name == "down-amount") {
        inputs.downPayment = ModedText{text, 1};
    } else if (name == "term-months") {
        inputs.term = ModedText{text, 0};
    } else if (name == "term-years") {
        inputs.term = ModedText{text, 1};
    } else if (name == "rate") {
        inputs.rate = text;
    } else if (name == "type") {
        inputs.repaymentType = ParseChoice(shownName, text, {0, 1, 2, 3});
    } else if (name == "start") {
        inputs.start = ParseStartDate(shownName, text);
    } else if (name == "fees") {
        inputs.feesFile = text;
    } else {
        // A name outside the handled list is a programming error, not a usage error.
        throw std::logic_error("not a loan input: " + std::string(name));
    }
}

void ApplyLoanInputs(const LoanInputOptions& inputs, LoanSession& session,
                     std::string_view dashes) {
    const std::string prefix(dashes);
    LoanForm& form = session.form();
    // The repayment type is applied first, so that the annuity-payment check below sees the type
    // given with it.
    if (inputs.repaymentType) form.ApplyRepaymentType(*inputs.repaymentType);
    if (inputs.currency && !form.SelectCurrency(*inputs.currency)) {
        throw UsageError(prefix + "currency: unknown currency code '" + *inputs.currency + "'");
    }
    if (inputs.value) {
        if (inputs.value->mode == 1 && form.repaymentTypeIndex != kAnnuity) {
            throw UsageError(prefix + "annuity-payment needs the annuity repayment type (" +
                             prefix + "type 0)");
        }
        form.baseValueText = inputs.value->text;
        // Any mode other than 1 is taken as the first mode.
        form.SetValueMode(inputs.value->mode == 1 ? ValueMode::AnnuityValueInput
                                                  : ValueMode::BaseValueInput);
    }
    if (inputs.downPayment) {
        form.relativeNumberText = inputs.downPayment->text;
        form.SetInitialMode(inputs.downPayment->mode == 1 ? InitialMode::AmountInput
                                                          : InitialMode::PercentInput);
    }
    if (inputs.term) {
        form.maturityText = inputs.term->text;
        form.SetTimeMode(inputs.term->mode == 1 ? TimeMode::YearsInput : TimeMode::MonthsInput);
    }
    if (inputs.rate) form.rateText = *inputs.rate;
    if (inputs.start) form.openDate = *inputs.start;
}

}  // namespace vantrel
