#include "engine/RateFollower.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

int RateFollower::MonthsToRepay(double balance, double payment, double annualRate, int paidRows) {
    const int most = std::max(kMaxLoanMonths - paidRows, 1);
    const double monthlyRate = annualRate / 12;
    double months = most;
    if (monthlyRate == 0) {
        months = balance / payment;
    } else if (const double share = balance * monthlyRate / payment; share < 1) {
        // The n of the annuity formula: payment = balance * m / (1 - (1 + m)^-n).
        months = -std::log1p(-share) / std::log1p(monthlyRate);
    }
    // A whole number of months computed in floating point can come out a hair above itself.
    const double whole = std::ceil(months - 1e-9);
    if (!std::isfinite(whole) || whole > most) return most;
    return std::max(static_cast<int>(whole), 1);
}

}  // namespace vantrel
