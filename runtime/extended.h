#pragma once

// The calculator's extended type. Every formula is evaluated in it: a binary
// float with a 64-bit significand and the exponent range of the x87 80-bit
// format, rounding each operation to nearest with ties to even. That is
// `long double` on x86-64, and SoftExtended (runtime/soft_extended.h) on any
// other CPU or when EARTH_SOFT_EXTENDED is defined. Both give the same bits for
// every operation used here, so every text comes out the same on every CPU.
//
// Write formulas with `extended`, decimal constants with the _ext literal
// (`1.63457_ext`), cosine() and squareRoot(); store results with store()
// (runtime/checked_math.h).

#include <cfloat>
#include <cmath>

#if !defined(EARTH_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && \
    LDBL_MIN_EXP == -16381
// `extended` is long double in the x87 format.
#define EARTH_X87_EXTENDED 1
#else
#include "runtime/soft_extended.h"
#endif

namespace earth {

#if defined(EARTH_X87_EXTENDED)

using extended = long double;

// constexpr where the compiler itself evaluates extended arithmetic: constants
// of the formulas built from _ext literals and toDouble() are then folded.
#define EARTH_EXTENDED_CONSTEXPR constexpr

// The x87 square root is correctly rounded.
inline extended squareRoot(extended x) {
    return std::sqrt(x);
}
inline bool isNan(extended x) {
    return std::isnan(x);
}
inline bool isInfinite(extended x) {
    return std::isinf(x);
}
inline bool signBit(extended x) {
    return std::signbit(x);
}
inline extended magnitude(extended x) {
    return std::fabs(x);
}
// The x87 store rounds once, to nearest even, subnormal doubles included.
constexpr double toDouble(extended x) {
    return static_cast<double>(x);
}

// `1.63457_ext`: the decimal constant correctly rounded to extended on every
// CPU. (A `1.63457L` literal is a 113-bit quad on arm64, and rounding that
// again can miss by one unit.)
inline namespace literals {
constexpr extended operator""_ext(long double value) {
    return value;
}
constexpr extended operator""_ext(unsigned long long value) {
    return static_cast<extended>(value);
}
}  // namespace literals

// The same value in the software type, to compare the two, and back: exact,
// subnormal values included.
class SoftExtended;
SoftExtended toSoft(extended x);
extended toHard(const SoftExtended& x);

#else

using extended = SoftExtended;

#define EARTH_EXTENDED_CONSTEXPR

inline namespace literals {
template <char... Text>
const SoftExtended& operator""_ext() {
    static constexpr char text[] = {Text..., '\0'};
    static const SoftExtended value = SoftExtended::fromDecimal(text);
    return value;
}
}  // namespace literals

#endif

// The cosine, correctly rounded to the 64-bit significand: computed with more
// bits and rounded once, the same on every CPU. NaN for infinities and NaN.
//   cosine(0) -> 1   cosine(1) -> 0.540302305868139717
extended cosine(extended x);

}  // namespace earth
