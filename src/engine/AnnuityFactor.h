#pragma once

#include "engine/IntegerPower.h"

namespace vantrel {

// The part of a loan that `months` equal payments at `monthlyRate` repay per unit of payment
// over the rate: 1 - (1 + m)^-n. The annuity payment is loan * m / factor and the loan amount
// of a payment is factor * (payment / m); both are written with this one factor so that the
// payment and the price solved from it agree.
inline double AnnuityFactor(double monthlyRate, int months) {
    return 1 - 1 / IntegerPower(1 + monthlyRate, months);
}

}  // namespace vantrel
