#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

// One bank fee or insurance of a loan. A plain value record: copies are independent.
// Only the fields of the record's own ValueType carry meaning.
struct TCommission {
    std::string Name;              // UTF-8
    int32_t PaymentPeriod = 0;     // 0 once, 1 monthly, 2 quarterly, 3 half-yearly, 4 yearly
    int32_t PaymentBind = 0;       // 0 at the start of each period, 1 before its end
    bool ShortLastPeriod = false;  // a last period cut short by the loan's end is charged pro rata
    bool AddToCreditSize = false;  // the first charge is added to the loan amount
    int32_t ValueType = 0;         // 0 fixed amount, 1 percentage of a base
    double AbsValue = 0;           // fixed amount
    int32_t RelBaseValue = 0;      // 0 loan amount, 1 principal balance, 2 current payment, 3 price
    double RelValue = 0;           // percent (1.5 means 1.5 %)
    double RelMinValue = 0;        // 0: no lower limit
    double RelMaxValue = 0;        // 0: no upper limit

    bool operator==(const TCommission&) const = default;
};

// The fees of a loan in the user's order; a fee's position is its Id in every document.
using CommissionList = std::vector<TCommission>;

}  // namespace vantrel
