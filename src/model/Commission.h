#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One bank fee or insurance of a loan. A plain value record: copies are independent.
// Only the fields of the record's own ValueType carry meaning.
struct TCommission {
    std::string Name;  // UTF-8
    int32_t PaymentPeriod =
        0;                    // FeePeriod: 0 once, 1 monthly, 2 quarterly, 3 half-yearly, 4 yearly
    int32_t PaymentBind = 0;  // FeeBinding: 0 at the start of each period, 1 before its end
    bool ShortLastPeriod = false;  // a last period cut short by the loan's end is charged pro rata
    bool AddToCreditSize = false;  // the first charge is added to the loan amount
    int32_t ValueType = 0;         // FeeValueType: 0 fixed amount, 1 percentage of a base
    double AbsValue = 0;           // fixed amount
    int32_t RelBaseValue = 0;      // FeeBase: 0 loan amount, 1 balance, 2 current payment, 3 price
    double RelValue = 0;           // percent (1.5 means 1.5 %)
    double RelMinValue = 0;        // 0: no lower limit
    double RelMaxValue = 0;        // 0: no upper limit

    bool operator==(const TCommission&) const = default;
};

// The fees of a loan in the user's order; a fee's position is its Id in every document.
using CommissionList = std::vector<TCommission>;

// Limits no real loan reaches. Every page that lists the fees by payment date grows with their
// number times the length of their names, so a crafted file beyond them could take the program
// minutes and gigabytes; files, the fee dialog and the tool refuse more.
inline constexpr size_t kMaxFees = 100;
inline constexpr size_t kMaxFeeNameLength = 255;

// True when the UTF-8 `name` has at most kMaxFeeNameLength characters, counted as the fee
// dialog's name field counts them (UTF-16 code units: a character beyond U+FFFF, such as an
// emoji, counts twice), so that every name a file may hold fits the field unchanged.
inline bool FeeNameFits(std::string_view name) {
    size_t units = 0;
    for (const char byte : name) {
        const auto b = static_cast<unsigned char>(byte);
        // Continuation bytes (10xxxxxx) belong to the character before them; a four-byte
        // character (11110xxx) is two units.
        if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
    }
    return units <= kMaxFeeNameLength;
}

// The codes of the fee record's fields, as files and documents store them.

// PaymentPeriod: how often the fee is charged.
enum FeePeriod : int32_t {
    kFeeOnce = 0,
    kFeeMonthly = 1,
    kFeeQuarterly = 2,
    kFeeHalfYearly = 3,
    kFeeYearly = 4,
};
inline constexpr int32_t kFeePeriodCount = 5;

// PaymentBind: when in its period the fee is charged.
enum FeeBinding : int32_t {
    kFeeAtPeriodStart = 0,
    kFeeBeforePeriodEnd = 1,
};
inline constexpr int32_t kFeeBindingCount = 2;

// ValueType: a fixed amount or a percentage of a base.
enum FeeValueType : int32_t {
    kFeeFixedAmount = 0,
    kFeePercentage = 1,
};

// RelBaseValue: what a percentage fee is a percentage of.
enum FeeBase : int32_t {
    kFeeOfLoanAmount = 0,
    kFeeOfBalance = 1,  // the principal owed when the period starts
    kFeeOfPayment = 2,  // the loan payment due at the end of the period
    kFeeOfPrice = 3,    // the purchase price
};
inline constexpr int32_t kFeeBaseCount = 4;

inline bool IsFixedAmount(const TCommission& fee) {
    return fee.ValueType == kFeeFixedAmount;
}
inline bool IsPercentage(const TCommission& fee) {
    return !IsFixedAmount(fee);
}
inline bool IsDueAtPeriodStart(const TCommission& fee) {
    return fee.PaymentBind == kFeeAtPeriodStart;
}

// The user asked for the first charge to be added to the loan amount; it is so only when the
// fee is also charged at the start of its period.
inline bool AsksToBeFinanced(const TCommission& fee) {
    return fee.AddToCreditSize && IsDueAtPeriodStart(fee);
}

// The fee's first charge is part of the loan amount instead of a payment. The amount is needed
// before the schedule exists, so only fixed fees and percentages of the purchase price can be
// financed; a percentage of the loan amount, balance or payment (which the fee editor never
// produces) is charged like any other fee.
inline bool IsFinancedIntoLoan(const TCommission& fee) {
    return AsksToBeFinanced(fee) && (IsFixedAmount(fee) || fee.RelBaseValue == kFeeOfPrice);
}

// A financed fee whose first charge is a percentage of the purchase price: the one kind of
// financed fee whose amount depends on the price.
inline bool IsFinancedShareOfPrice(const TCommission& fee) {
    return AsksToBeFinanced(fee) && IsPercentage(fee) && fee.RelBaseValue == kFeeOfPrice;
}

}  // namespace vantrel
