#pragma once

// Rounding wide exact results to SoftExtended: for the type's own slow paths
// (decimal text, the cosine), not for the calculator.

#include <cstdint>

#include "runtime/big_unsigned.h"
#include "runtime/soft_extended.h"

namespace earth {

class SoftExtendedRounding {
public:
    using U128 = unsigned __int128;

    // sign * v * 2^exponent, v != 0, correctly rounded; `inexact` adds less
    // than one unit of v, and then v must have at least 65 bits.
    static SoftExtended round(bool negative, U128 v, std::int64_t exponent, bool inexact);
    static SoftExtended round(bool negative, const BigUnsigned& v, std::int64_t exponent,
                              bool inexact);
};

}  // namespace earth
