#pragma once

// Checked extended arithmetic. Every formula is evaluated in long double (the
// x87 80-bit format) and rounded to double only where the result is stored in
// a variable; these helpers raise the run-time errors at exactly those points.

#include <cmath>
#include <limits>

namespace earth {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculator needs the 80-bit extended format");

[[noreturn]] void raiseStoreError(long double value);
[[noreturn]] void raiseDivideError(long double dividend);

// Rounds an extended value to the double it is stored in.
// Throws EOverflow when the rounded value leaves the double range and EInvalidOp
// for a NaN. Underflow and loss of precision raise nothing.
//   store(1.0L / 3) -> 0.33333333333333331   store(1e309L) -> throws EOverflow
inline double store(long double value) {
    const double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) [[unlikely]]
        raiseStoreError(value);
    return stored;
}

// Extended division that refuses a zero divisor.
// Throws EZeroDivide for x / 0 with x != 0 and EInvalidOp for 0 / 0.
//   divide(1, 4) -> 0.25L   divide(1, 0) -> throws EZeroDivide
inline long double divide(long double dividend, long double divisor) {
    if (divisor == 0) [[unlikely]]
        raiseDivideError(dividend);
    return dividend / divisor;
}

}  // namespace earth
