#include "documents/LoanConditionsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "engine/EarlyRepayment.h"
#include "engine/RateChangeRules.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "model/TimeUtils.h"

namespace vantrel {
namespace {

// Files always carry "," as decimal separator, whatever the user's regional settings.
constexpr std::string_view kFileDecimalSeparator = ",";

[[noreturn]] void Fail(std::string_view what, std::string_view why) {
    throw LoanFileError(std::string(what) + ": " + std::string(why));
}

double ReadNumber(std::string_view text, std::string_view what) {
    const std::optional<double> value = ParseDecimal(TrimBlanks(text), kFileDecimalSeparator);
    if (!value || !std::isfinite(*value)) Fail(what, "not a number");
    return *value;
}

// Amounts and percentages: a negative one would make the calculation meaningless.
double ReadNonNegativeNumber(std::string_view text, std::string_view what) {
    const double value = ReadNumber(text, what);
    if (value < 0) Fail(what, "out-of-range value");
    return value;
}

// Integers are read as they stand: no blanks around them.
int32_t ReadInteger(std::string_view text, std::string_view what) {
    const std::optional<int32_t> value = ParseInteger(text);
    if (!value) Fail(what, "not an integer");
    return *value;
}

int32_t ReadIntegerIn(std::string_view text, std::string_view what, int32_t low, int32_t high) {
    const int32_t value = ReadInteger(text, what);
    if (value < low || value > high) Fail(what, "out-of-range value");
    return value;
}

std::optional<int> ReadDigits(std::string_view text, size_t minDigits, size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The file's date format "d/m/yyyy" with "." as separator: 5.3.2008 (leading zeros allowed).
Date ReadDate(std::string_view text, std::string_view what) {
    text = TrimBlanks(text);
    const size_t first = text.find('.');
    const size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    if (second == std::string_view::npos) Fail(what, "not a date");
    const auto day = ReadDigits(text.substr(0, first), 1, 2);
    const auto month = ReadDigits(text.substr(first + 1, second - first - 1), 1, 2);
    const auto year = ReadDigits(text.substr(second + 1), 4, 4);
    if (!day || !month || !year || !IsValidCalendarDay(*year, *month, *day)) {
        Fail(what, "not a date");
    }
    return MakeDate(*year, *month, *day);
}

// Flags are integers; only 1 means true.
bool ReadFlag(const xmlNode* node, std::string_view name) {
    return ReadInteger(ReadRequiredAttribute(node, name), name) == 1;
}

// RelMinValue and RelMaxValue may be left out (no limit) but, when written, must hold a number.
double ReadOptionalLimit(const xmlNode* node, std::string_view name) {
    if (!FindAttribute(node, name)) return 0;
    return ReadNonNegativeNumber(ReadRequiredAttribute(node, name), name);
}

CommissionList ReadCommissions(const xmlNode* commissions) {
    CommissionList list;
    for (const xmlNode* child = commissions->children; child != nullptr; child = child->next) {
        // Every child counts, whatever its kind or name, except the layout between elements.
        if (IsBlankText(child)) continue;
        if (list.size() == kMaxFees) {
            Fail("commissions", "more than " + std::to_string(kMaxFees) + " fees");
        }
        list.push_back(ReadCommission(child));
    }
    return list;
}

ExtraRepayment ReadExtraRepayment(const xmlNode* node) {
    if (node->type != XML_ELEMENT_NODE || QualifiedName(node) != "extra_repayment") {
        Fail("extra_repayments", "an element other than extra_repayment");
    }
    ExtraRepayment extra;
    extra.kind = static_cast<ExtraRepaymentKind>(
        ReadIntegerIn(ReadRequiredAttribute(node, "Kind"), "Kind", 0, 1));
    extra.from = ReadDate(ReadRequiredAttribute(node, "From"), "From");
    // Rounded to cents as a typed amount is, so that the file saves what it opened with: an
    // amount that rounds to nothing would be saved as zero and refused when reopened, and one
    // that overflows when rounded is no amount at all.
    extra.amount = RoundMoney(ReadNumber(ReadRequiredAttribute(node, "Amount"), "Amount"));
    if (!std::isfinite(extra.amount) || !(extra.amount > 0)) Fail("Amount", "out-of-range value");
    extra.aim = static_cast<ExtraRepaymentAim>(
        ReadIntegerIn(ReadRequiredAttribute(node, "Aim"), "Aim", 0, 1));
    if (extra.kind == ExtraRepaymentKind::Recurring) {
        extra.everyMonths =
            ReadIntegerIn(ReadRequiredAttribute(node, "EveryMonths"), "EveryMonths", 1, 12);
        if (FindAttribute(node, "Until")) {
            extra.until = ReadDate(ReadRequiredAttribute(node, "Until"), "Until");
        }
    }
    return extra;
}

RateChange ReadRateChange(const xmlNode* node) {
    if (node->type != XML_ELEMENT_NODE || QualifiedName(node) != "rate_change") {
        Fail("rate_changes", "an element other than rate_change");
    }
    RateChange change;
    change.date = ReadDate(ReadRequiredAttribute(node, "Date"), "Date");
    // Percent rounded to hundredths, as the loan's own rate is typed and saved: what opens is
    // what Save writes.
    const double percent =
        RoundMoney(ReadNonNegativeNumber(ReadRequiredAttribute(node, "Rate"), "Rate"));
    if (!std::isfinite(percent)) Fail("Rate", "out-of-range value");
    change.rate = percent / 100;
    change.aim =
        static_cast<RateChangeAim>(ReadIntegerIn(ReadRequiredAttribute(node, "Aim"), "Aim", 0, 1));
    return change;
}

}  // namespace

RateChangeList ReadRateChanges(const xmlNode* list, Date creditDate, int32_t months) {
    RateChangeList changes;
    for (const xmlNode* child = list->children; child != nullptr; child = child->next) {
        if (IsBlankText(child)) continue;
        if (changes.size() == kMaxRateChanges) {
            Fail("rate_changes", "more than " + std::to_string(kMaxRateChanges) + " entries");
        }
        changes.push_back(ReadRateChange(child));
    }
    const std::optional<RateChangeProblem> problem =
        CheckRateChanges(changes, creditDate, AddMonths(creditDate, months));
    if (problem) {
        Fail("rate_change " + std::to_string(problem->index + 1), "out-of-range value");
    }
    return changes;
}

ExtraRepaymentList ReadExtraRepayments(const xmlNode* list, Date creditDate, int32_t months) {
    ExtraRepaymentList extras;
    for (const xmlNode* child = list->children; child != nullptr; child = child->next) {
        if (IsBlankText(child)) continue;
        if (extras.size() == kMaxExtraRepayments) Fail("extra_repayments", "too many entries");
        extras.push_back(ReadExtraRepayment(child));
    }
    // The dates, periods and ends the calculation would refuse are refused here already.
    const std::optional<ExtraRepaymentProblem> problem =
        FindExtraRepaymentProblem(extras, creditDate, months);
    if (problem) {
        Fail("extra_repayment " + std::to_string(problem->entry + 1), "out-of-range value");
    }
    return extras;
}

std::string ReadParamValue(const xmlNode* outParams, std::string_view id) {
    for (const xmlNode* child = outParams->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE || QualifiedName(child) != "param") continue;
        if (FindAttribute(child, "id") != id) continue;
        for (const char* name : {"progvalue", "value"}) {
            std::optional<std::string> text = FindAttribute(child, name);
            if (text && !text->empty()) return std::move(*text);
        }
    }
    return {};
}

std::string ReadRequiredAttribute(const xmlNode* node, std::string_view name) {
    std::optional<std::string> value = FindAttribute(node, name);
    if (!value) Fail(name, "missing");
    if (value->empty()) Fail(name, "empty");
    return std::move(*value);
}

TCommission ReadCommission(const xmlNode* node) {
    TCommission fee;
    fee.Name = ReadRequiredAttribute(node, "Name");
    if (!FeeNameFits(fee.Name)) {
        Fail("Name", "longer than " + std::to_string(kMaxFeeNameLength) + " characters");
    }
    fee.PaymentPeriod = ReadIntegerIn(ReadRequiredAttribute(node, "PaymentPeriod"), "PaymentPeriod",
                                      0, kFeePeriodCount - 1);
    fee.PaymentBind = ReadIntegerIn(ReadRequiredAttribute(node, "PaymentBind"), "PaymentBind", 0,
                                    kFeeBindingCount - 1);
    fee.ShortLastPeriod = ReadFlag(node, "ShortLastPeriod");
    fee.AddToCreditSize = ReadFlag(node, "AddToCreditSize");

    if (const xmlNode* fixed = FindChildNode(node, "type1")) {
        fee.ValueType = kFeeFixedAmount;
        fee.AbsValue = ReadNonNegativeNumber(ReadRequiredAttribute(fixed, "AbsValue"), "AbsValue");
        return fee;
    }
    const xmlNode* relative = FindChildNode(node, "type2");
    if (relative == nullptr) Fail("commission", "neither type1 nor type2");
    fee.ValueType = kFeePercentage;
    fee.RelBaseValue = ReadIntegerIn(ReadRequiredAttribute(relative, "RelBaseValue"),
                                     "RelBaseValue", 0, kFeeBaseCount - 1);
    fee.RelValue = ReadNonNegativeNumber(ReadRequiredAttribute(relative, "RelValue"), "RelValue");
    fee.RelMinValue = ReadOptionalLimit(relative, "RelMinValue");
    fee.RelMaxValue = ReadOptionalLimit(relative, "RelMaxValue");

    // A financed percentage fee must be a share of the purchase price: the loan amount is fixed
    // before the schedule exists, so the other bases would depend on the amount being computed.
    if (AsksToBeFinanced(fee) && fee.RelBaseValue != kFeeOfPrice) {
        Fail("commission", "a financed percentage fee must be based on the purchase price");
    }
    return fee;
}

LoanConditions ParseLoanConditions(std::string_view bytes) {
    XmlDocument doc;
    try {
        doc = ParseXmlSafely(bytes, kMaxLoanFileSize);
    } catch (const XmlRefusedError& refused) {
        throw LoanFileError(refused.what());
    }
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr || QualifiedName(root) != "credit") Fail("credit", "not the root element");
    const xmlNode* outParams = FindChildNode(root, "out_params");
    if (outParams == nullptr) Fail("out_params", "missing");

    LoanConditions conditions;
    conditions.currencyCode = std::string(TrimBlanks(ReadParamValue(outParams, "Currency")));
    conditions.baseValue =
        ReadNonNegativeNumber(ReadParamValue(outParams, "BaseValue"), "BaseValue");
    // The InitialValue -1 (the writer's mark, an amount always has decimals) says that the down
    // payment was entered in percent. The window takes negative down payments, so the amount
    // or the percentage may be negative.
    const std::string initialText = ReadParamValue(outParams, "InitialValue");
    if (TrimBlanks(initialText) != "-1") {
        conditions.downPaymentMode = InitialMode::AmountInput;
        conditions.downPayment = ReadNumber(initialText, "InitialValue");
    } else {
        conditions.downPaymentMode = InitialMode::PercentInput;
        conditions.downPayment =
            ReadNumber(ReadParamValue(outParams, "RelativeNumber"), "RelativeNumber");
    }
    conditions.maturityOfLoan =
        ReadIntegerIn(ReadParamValue(outParams, "MaturityOfLoan"), "MaturityOfLoan", 1, INT32_MAX);
    conditions.loanInterestRate =
        ReadNonNegativeNumber(ReadParamValue(outParams, "LoanInterestRate"), "LoanInterestRate");
    conditions.loanDisbursementMode = static_cast<uint8_t>(ReadIntegerIn(
        ReadParamValue(outParams, "LoanDisbursementMode"), "LoanDisbursementMode", 0, 3));
    conditions.creditDate = ReadDate(ReadParamValue(outParams, "CreditDate"), "CreditDate");

    const xmlNode* commissions = FindChildNode(root, "commissions");
    if (commissions == nullptr) Fail("commissions", "missing");
    conditions.commissions = ReadCommissions(commissions);
    // Optional: files without extra repayments have no such element.
    if (const xmlNode* extras = FindChildNode(root, "extra_repayments")) {
        conditions.extras =
            ReadExtraRepayments(extras, conditions.creditDate, conditions.maturityOfLoan);
    }
    // Optional as well: files of a loan with one fixed rate have no such element.
    if (const xmlNode* changes = FindChildNode(root, "rate_changes")) {
        conditions.rateChanges =
            ReadRateChanges(changes, conditions.creditDate, conditions.maturityOfLoan);
    }
    return conditions;
}

LoanConditions ReadLoanConditionsFile(const std::string& path) {
    // Non-blocking so that a named pipe cannot stall the open; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) Fail(path, std::generic_category().message(errno));
    std::string bytes;
    int error = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = EINVAL;
    } else {
        // One byte more than allowed tells a file at the limit from a larger one, whatever
        // the file's size said a moment ago. The buffer starts at the size the file has and
        // grows only if the file grows meanwhile: a small file costs no large buffer.
        constexpr size_t kReadLimit = kMaxLoanFileSize + 1;
        const size_t announced = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
        bytes.resize(std::min(announced + 1, kReadLimit));
        size_t filled = 0;
        while (filled < kReadLimit) {
            if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, kReadLimit));
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            if (got <= 0) break;
            filled += static_cast<size_t>(got);
        }
        bytes.resize(filled);
    }
    ::close(fd);
    if (error != 0) Fail(path, std::generic_category().message(error));
    if (bytes.size() > kMaxLoanFileSize) Fail(path, "file too large");
    return ParseLoanConditions(bytes);
}

}  // namespace vantrel
