#pragma once

// Checked extended arithmetic. Every formula is evaluated in `extended`
// (runtime/extended.h) and rounded to double only where the result is stored in
// a variable; these helpers raise the run-time errors at exactly those points.

#include <cmath>
#include <type_traits>

#include "runtime/extended.h"

namespace earth {

[[noreturn]] void raiseStoreError(bool nan);
[[noreturn]] void raiseDivideError(bool invalid);

// A stored double that left the range raises the store's error. Decided from
// the double (a NaN stays a NaN), so the extended value need not outlive its
// conversion.
inline double checkedStore(double stored) {
    if (!std::isfinite(stored)) [[unlikely]]
        raiseStoreError(std::isnan(stored));
    return stored;
}

// store() and divide() for either extended type, to compare the two; the
// calculator uses store() and divide().
template <class X>
[[gnu::always_inline]] inline double storeAs(const X& value) {
    if constexpr (std::is_same_v<X, SoftExtended>)
        // A normal double below 2^1023 is in range: only the others are checked.
        return value.toDoubleOr([](X x) { return checkedStore(x.toDouble()); });
    else
        return checkedStore(toDouble(value));
}

template <class X>
X divideAs(const X& dividend, const X& divisor) {
    if (divisor == 0) [[unlikely]]
        raiseDivideError(dividend == 0 || isNan(dividend));
    return dividend / divisor;
}

// Rounds an extended value to the double it is stored in.
// Throws EOverflow when the rounded value leaves the double range and EInvalidOp
// for a NaN. Underflow and loss of precision raise nothing.
// The value is rounded once, to nearest even (a subnormal double included).
//   store(extended(1) / 3) -> 0.33333333333333331   store(1e309_ext) -> throws EOverflow
inline double store(extended value) {
    return storeAs(value);
}

// store(extended(a) + b) for two stored doubles: the running sums of the
// layered model. The software type takes it in double arithmetic (storedSum).
//   storeSum(0.1, 0.2) -> 0.30000000000000004
[[gnu::always_inline]] inline double storeSum(double a, double b) {
#if defined(EARTH_X87_EXTENDED)
    return store(extended(a) + b);
#else
    return storedSum(a, b, [](const extended& sum) { return store(sum); });
#endif
}

// Extended division that refuses a zero divisor.
// Throws EZeroDivide for x / 0 with x != 0 and EInvalidOp for 0 / 0.
//   divide(1, 4) -> 0.25   divide(1, 0) -> throws EZeroDivide
inline extended divide(extended dividend, extended divisor) {
    return divideAs(dividend, divisor);
}

}  // namespace earth
