#pragma once

// The extended format in software: the x87 format's 64-bit significand, its
// 15-bit exponent range and its subnormals, every operation rounded to nearest
// with ties to even, in integer arithmetic (unsigned __int128). It is the
// calculator's extended type where the CPU has no 80-bit format (arm64, where
// long double is a 128-bit quad; WebAssembly), and it can be chosen on x86-64
// as well (EARTH_SOFT_EXTENDED) to test the same code there. Every operation
// gives the x87 format's bits (tests/runtime/test_extended_diff.cpp); a NaN is
// a NaN, whatever its sign and payload.
//
// A value is held normalised: sign * significand * 2^(exponent - 63) with the
// significand's top bit set, a subnormal one with an exponent below the
// smallest normal, 2^-16382. The common cases are inline; the rare ones
// (zeros, infinities, NaN, overflow, underflow) are in soft_extended.cpp.

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#if !defined(__SIZEOF_INT128__)
#error "the software extended type needs unsigned __int128 (g++, clang, Emscripten)"
#endif

namespace earth {

class SoftExtended;

}  // namespace earth

// numeric_limits<extended> is the same on every CPU.
template <>
class std::numeric_limits<earth::SoftExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = false;
    static constexpr std::float_denorm_style has_denorm = std::denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr std::float_round_style round_style = std::round_to_nearest;
    static constexpr bool is_iec559 = false;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;
    static earth::SoftExtended min();
    static earth::SoftExtended max();
    static earth::SoftExtended lowest();
    static earth::SoftExtended epsilon();
    static earth::SoftExtended round_error();
    static earth::SoftExtended infinity();
    static earth::SoftExtended quiet_NaN();
    static earth::SoftExtended denorm_min();
};

namespace earth {

class SoftExtended {
    using U128 = unsigned __int128;

public:
    static constexpr int kMinExponent = -16382;  // of the smallest normal value
    static constexpr int kMaxExponent = 16383;
    static constexpr int kMinSubnormalExponent = kMinExponent - 63;  // 2^-16445

    // +0
    constexpr SoftExtended() = default;
    // Integers up to 64 bits and doubles convert exactly, as into long double.
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) {
        if (value == 0) return;
        std::uint64_t magnitude = std::uint64_t(value);
        if constexpr (std::is_signed_v<Integer>) {
            m_negative = value < 0;
            if (m_negative) magnitude = 0 - magnitude;
        }
        const int shift = std::countl_zero(magnitude);
        m_significand = magnitude << shift;
        m_exponent = 63 - shift;
    }
    SoftExtended(double value);
    // A long double literal is a quad on arm64 and would be rounded twice: use
    // the _ext literal of runtime/extended.h.
    SoftExtended(long double) = delete;

    // sign * significand * 2^(exponent - 63), the significand's top bit set and
    // the exponent from kMinSubnormalExponent to kMaxExponent (below
    // kMinExponent, a subnormal value: as many low bits zero as it lacks).
    static SoftExtended fromParts(bool negative, std::uint64_t significand, int exponent);
    static SoftExtended infinity(bool negative);
    static SoftExtended quietNan();

    // The correctly rounded value of decimal text in C syntax:
    // [+-]digits[.digits][e[+-]digits], at least one digit before the exponent.
    // Infinity beyond the range, a subnormal value or zero below it.
    static SoftExtended fromDecimal(std::string_view text);

    bool isZero() const { return m_exponent == kZeroExponent; }
    bool isInfinite() const { return m_exponent == kSpecialExponent && m_significand == kTopBit; }
    bool isNan() const { return m_exponent == kSpecialExponent && m_significand != kTopBit; }
    bool isFiniteNonZero() const { return isRegular(); }
    bool negative() const { return m_negative; }
    // For a finite non-zero value only.
    std::uint64_t significand() const { return m_significand; }
    int exponent() const { return m_exponent; }

    // The nearest double, ties to even, subnormal doubles included; infinity
    // beyond the double range.
    double toDouble() const;
    // The same where it is a normal double below 2^1023 (finite however it
    // rounds), and outside(*this) for any other value: a caller that checks
    // what it stores checks only there. outside takes the value by value.
    template <class Outside>
    double toDoubleOr(Outside outside) const;
    // Truncated towards zero, as a cast of long double; the value must fit.
    explicit operator std::int64_t() const;

    [[gnu::always_inline]] friend SoftExtended operator+(const SoftExtended& a,
                                                         const SoftExtended& b) {
        return add(a, b, b.m_negative);
    }
    [[gnu::always_inline]] friend SoftExtended operator-(const SoftExtended& a,
                                                         const SoftExtended& b) {
        return add(a, b, !b.m_negative);
    }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
        if (!(a.isRegular() && b.isRegular())) [[unlikely]]
            return multiplySpecial(a, b);
        return multiplyRegular(a.m_negative != b.m_negative, a.m_significand, a.m_exponent,
                               b.m_significand, b.m_exponent);
    }
    // A double operand, as most of them are (stored variables), read in place:
    // the same product as with the double converted, without the conversion's
    // cases. Only for double itself: an integer must not pass through a double.
    template <std::same_as<double> Double>
    friend SoftExtended operator*(const SoftExtended& a, Double b) {
        const auto bits = __builtin_bit_cast(std::uint64_t, b);
        const int field = int(bits >> 52) & 0x7FF;
        if (!(a.isRegular() && unsigned(field - 1) < 0x7FE)) [[unlikely]]
            return a * SoftExtended(double(b));
        return multiplyRegular(a.m_negative != bool(bits >> 63), a.m_significand, a.m_exponent,
                               bits << 11 | kTopBit, field - 1023);
    }
    template <std::same_as<double> Double>
    friend SoftExtended operator*(Double a, const SoftExtended& b) {
        return b * a;
    }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.m_negative != b.m_negative;
        if (!(a.isRegular() && b.isRegular())) [[unlikely]]
            return divideSpecial(a, b);
        // A quotient of 64 bits, its top bit set, and the remainder for the
        // rounding: below, at or above half a unit.
        const std::uint64_t d = b.m_significand;
        int exponent = a.m_exponent - b.m_exponent;
        const bool smaller = a.m_significand < d;
        const U128 dividend = smaller ? U128(a.m_significand) << 64 : U128(a.m_significand) << 63;
        exponent -= int(smaller);
        const std::uint64_t q = std::uint64_t(dividend / d);
        const std::uint64_t r = std::uint64_t(dividend - multiply(q, d));
        const std::uint64_t rest = r == 0 ? 0 : r < d - r ? 1 : r == d - r ? kTopBit : kTopBit | 1;
        return round(negative, U128(q) << 64 | rest, exponent);
    }
    friend SoftExtended operator-(SoftExtended a) {
        a.m_negative = !a.m_negative;
        return a;
    }

    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    // Comparisons with a NaN are false, except !=; +0 == -0.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        if (a.isNan() || b.isNan()) return false;
        return (a.m_exponent == b.m_exponent && a.m_significand == b.m_significand &&
                a.m_negative == b.m_negative) ||
               (a.isZero() && b.isZero());
    }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) { return less(a, b); }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return less(b, a); }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) {
        return less(a, b) || a == b;
    }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) {
        return less(b, a) || a == b;
    }

private:
    static constexpr std::uint64_t kTopBit = std::uint64_t(1) << 63;
    // Exponents that no finite non-zero value has, chosen far apart.
    static constexpr int kZeroExponent = -0x20000;
    static constexpr int kSpecialExponent = 0x20000;  // infinities and NaN

    bool isRegular() const {
        return std::uint32_t(m_exponent - kMinSubnormalExponent) <=
               std::uint32_t(kMaxExponent - kMinSubnormalExponent);
    }

    // 128-bit products and shifts by a variable count. WebAssembly has 64-bit
    // integers only, and its compilers call a library function for each of
    // these; here they are spelt out in 64-bit operations instead.
    static U128 multiply(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
        const std::uint64_t al = std::uint32_t(a), ah = a >> 32;
        const std::uint64_t bl = std::uint32_t(b), bh = b >> 32;
        const std::uint64_t ll = al * bl, lh = al * bh, hl = ah * bl;
        const std::uint64_t middle = (ll >> 32) + std::uint32_t(lh) + std::uint32_t(hl);
        const std::uint64_t high = ah * bh + (lh >> 32) + (hl >> 32) + (middle >> 32);
        return U128(high) << 64 | (middle << 32 | std::uint32_t(ll));
#else
        return U128(a) * b;
#endif
    }
    // x << n and x >> n for n from 0 to 127.
    static U128 shiftLeft(U128 x, int n) {
#if defined(__wasm__)
        const std::uint64_t high = std::uint64_t(x >> 64), low = std::uint64_t(x);
        if (n >= 64) return U128(low << (n - 64)) << 64;
        if (n == 0) return x;
        return U128(high << n | low >> (64 - n)) << 64 | U128(low << n);
#else
        return x << n;
#endif
    }
    static U128 shiftRight(U128 x, int n) {
#if defined(__wasm__)
        const std::uint64_t high = std::uint64_t(x >> 64), low = std::uint64_t(x);
        if (n >= 64) return U128(high >> (n - 64));
        if (n == 0) return x;
        return U128(high >> n) << 64 | U128(low >> n | high << (64 - n));
#else
        return x >> n;
#endif
    }

    // |a| < |b| for finite or infinite values.
    static bool magnitudeLess(const SoftExtended& a, const SoftExtended& b) {
        return a.m_exponent < b.m_exponent ||
               (a.m_exponent == b.m_exponent && a.m_significand < b.m_significand);
    }
    static bool less(const SoftExtended& a, const SoftExtended& b) {
        if (a.isNan() || b.isNan()) return false;
        if (a.m_negative != b.m_negative) return a.m_negative && !(a.isZero() && b.isZero());
        return a.m_negative ? magnitudeLess(b, a) : magnitudeLess(a, b);
    }

    // sign * r * 2^(exponent - 127), r's top bit set, correctly rounded to 64
    // bits; r's lowest bit set stands for any bits beyond r ("sticky").
    static SoftExtended round(bool negative, U128 r, int exponent) {
        return round(negative, std::uint64_t(r >> 64), std::uint64_t(r), exponent);
    }
    // The same with r in two halves: 64-bit operations, which compilers keep in
    // registers better than 128-bit ones.
    static SoftExtended round(bool negative, std::uint64_t high, std::uint64_t low, int exponent) {
        if (exponent < kMinExponent || exponent > kMaxExponent) [[unlikely]]
            return roundOutOfRange(negative, U128(high) << 64 | low, exponent);
        // Without branches (which way a result rounds is a coin toss): half a
        // unit less one, plus one when the kept bits are odd, carries into
        // them just when the rest is above half, or at half and they are odd.
        std::uint64_t rest;
        high += std::uint64_t(__builtin_add_overflow(low, kTopBit - 1 + (high & 1), &rest));
        if (high == 0) [[unlikely]]
            return carried(negative, exponent);
        SoftExtended result;
        result.m_significand = high;
        result.m_exponent = exponent;
        result.m_negative = negative;
        return result;
    }
    static SoftExtended roundOutOfRange(bool negative, U128 r, int exponent);
    // toDouble() for zeros, infinities, NaN and values beyond the normal
    // doubles below 2^1023.
    // By value: a reference would keep the value in memory on the common path.
    static double toDoubleOutside(SoftExtended x);

    // The product of two finite non-zero values given by their parts.
    static SoftExtended multiplyRegular(bool negative, std::uint64_t a, int aExponent,
                                        std::uint64_t b, int bExponent) {
        const U128 product = multiply(a, b);  // 2^126 up to 2^128
        // Normalised without a branch: whether the product reaches 2^127 is a
        // coin toss.
        const std::uint64_t high = std::uint64_t(product >> 64), low = std::uint64_t(product);
        const std::uint64_t below = ~high >> 63;
        return round(negative, high << below | (low >> 63 & below), low << below,
                     aExponent + bExponent + 1 - int(below));
    }
    static SoftExtended carried(bool negative, int exponent);

    // a + b with b's sign taken as bNegative. Always inline: a call passes
    // both operands through memory.
    [[gnu::always_inline]] static SoftExtended add(const SoftExtended& a, const SoftExtended& b,
                                                   bool bNegative) {
        if (!(a.isRegular() && b.isRegular())) [[unlikely]]
            return addSpecial(a, b, bNegative);
        // The larger and the smaller magnitude as values, not as references
        // to one or the other: a reference chosen at run time keeps both
        // operands in memory.
        const bool swap = magnitudeLess(a, b);
        const std::uint64_t largeSignificand = swap ? b.m_significand : a.m_significand;
        const std::uint64_t smallSignificand = swap ? a.m_significand : b.m_significand;
        const int largeExponent = swap ? b.m_exponent : a.m_exponent;
        const int smallExponent = swap ? a.m_exponent : b.m_exponent;
        const bool largeNegative = swap ? bNegative : a.m_negative;
        const bool sameSign = a.m_negative == bNegative;
        // Both with 63 bits below them; what the shift drops is kept as a
        // sticky lowest bit, which is as good as the exact bits: the rounding
        // point is 62 bits or more above it.
        const U128 x = U128(largeSignificand) << 63;
        U128 y = U128(smallSignificand) << 63;
        const int gap = largeExponent - smallExponent;
        if (gap >= 128) {
            y = 1;
        } else if (gap > 0) {
            const bool dropped = gap > 63 && shiftLeft(y, 128 - gap) != 0;
            y = shiftRight(y, gap) | U128(dropped);
        }
        if (sameSign) {
            const U128 sum = x + y;
            const bool carry = sum >> 127;
            return round(largeNegative, carry ? sum : sum << 1, largeExponent + int(carry));
        }
        U128 difference = x - y;
        if (difference == 0) return SoftExtended();  // x - x is +0
        const int shift = countlZero(difference);
        return round(largeNegative, shiftLeft(difference, shift), largeExponent + 1 - shift);
    }

    static int countlZero(U128 x) {
        const std::uint64_t high = std::uint64_t(x >> 64);
        return high ? std::countl_zero(high) : 64 + std::countl_zero(std::uint64_t(x));
    }

    // The rare cases, out of line; by value, so that the common path keeps its
    // operands in registers.
    static SoftExtended addSpecial(SoftExtended a, SoftExtended b, bool bNegative);
    static SoftExtended multiplySpecial(SoftExtended a, SoftExtended b);
    static SoftExtended divideSpecial(SoftExtended a, SoftExtended b);

    static SoftExtended squareRootSpecial(SoftExtended x);
    static SoftExtended squareRootNearHalf(U128 M, std::uint64_t floorRoot, int exponent);

    friend class SoftExtendedRounding;
    friend SoftExtended squareRoot(const SoftExtended& x);

    std::uint64_t m_significand = 0;
    std::int32_t m_exponent = kZeroExponent;
    bool m_negative = false;
};

// The operations of runtime/extended.h for this type.

// Correctly rounded, as the x87 square root.
inline SoftExtended squareRoot(const SoftExtended& x);
// Correctly rounded to the 64-bit significand.
SoftExtended cosine(SoftExtended x);

inline bool isNan(const SoftExtended& x) {
    return x.isNan();
}
inline bool isInfinite(const SoftExtended& x) {
    return x.isInfinite();
}
inline bool signBit(const SoftExtended& x) {
    return x.negative();
}
inline SoftExtended magnitude(const SoftExtended& x) {
    return x.negative() ? -x : x;
}
inline double toDouble(const SoftExtended& x) {
    return x.toDouble();
}

// The leading significant decimal digits of a finite non-zero magnitude,
// correctly rounded with ties to even, as "%.*Le" gives them:
// x = d[0].d[1]d[2]... * 10^exponent. count from 1 to 19.
struct DecimalDigits {
    char digits[19];
    int exponent;
};
DecimalDigits leadingDecimalDigits(const SoftExtended& magnitude, int count);

// std::bit_cast is spelt __builtin_bit_cast: Emscripten's C++ library lacks it.
inline SoftExtended::SoftExtended(double value) {
    const auto bits = __builtin_bit_cast(std::uint64_t, value);
    m_negative = bits >> 63;
    const int field = int(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (unsigned(field - 1) < 0x7FE) [[likely]] {  // normal
        m_significand = (fraction | std::uint64_t(1) << 52) << 11;
        m_exponent = field - 1023;
    } else if (field == 0x7FF) {
        m_exponent = kSpecialExponent;
        m_significand = fraction == 0 ? kTopBit : kTopBit | kTopBit >> 1;
        if (fraction != 0) m_negative = false;
    } else if (field == 0 && fraction == 0) {
        // a zero, with its sign
    } else {  // subnormal: normal here
        const int shift = std::countl_zero(fraction);
        m_significand = fraction << shift;
        m_exponent = -1074 + 63 - shift;
    }
}

inline double SoftExtended::toDouble() const {
    return toDoubleOr([](SoftExtended x) { return toDoubleOutside(x); });
}

template <class Outside>
[[gnu::always_inline]] inline double SoftExtended::toDoubleOr(Outside outside) const {
    if (std::uint32_t(m_exponent + 960) > 1982) [[unlikely]]
        return outside(*this);
    // The CPU's own conversion of a 64-bit integer rounds to nearest even: of
    // the significand halved, its last bit kept as a sticky bit (the rounding
    // point is 10 bits above it), then scaled exactly by a signed power of two.
    // From 2^-960 the scale is a normal double, and below 2^1023 the result is
    // finite however it rounds.
    const double half = double(std::int64_t(m_significand >> 1 | (m_significand & 1)));
    const double scale = __builtin_bit_cast(
        double, std::uint64_t(m_negative) << 63 | std::uint64_t(m_exponent - 62 + 1023) << 52);
    return half * scale;
}

// store(a + b) for two doubles a and b, with the sum rounded to the 64-bit
// significand and then to double as the x87 format does, taken in double
// arithmetic: the sum in double s and its exact error e (a + b = s + e,
// Knuth's two-sum). The two roundings give s, as one rounding would, unless
// the first lands on the half-way point between s and a neighbour and ties to
// even choose the neighbour, which needs |e| within half a 64-bit unit of half
// a double unit. Those sums (one in 2048 or so), sums outside the middle of the
// double range (whose units the two formats do not share), infinities and NaN
// go to store(SoftExtended(a) + SoftExtended(b)), which checks what it stores.
template <class Store>
[[gnu::always_inline]] inline double storedSum(double a, double b, Store store) {
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    constexpr std::uint64_t kMagnitude = ~(std::uint64_t(1) << 63);
    const std::uint64_t sBits = __builtin_bit_cast(std::uint64_t, s) & kMagnitude;
    const std::uint64_t eBits = __builtin_bit_cast(std::uint64_t, e) & kMagnitude;
    // For s from 2^-959 up to the largest double: its unit is 2^(E - 52) with
    // E its exponent, on either side when s is not a power of two, and the
    // 64-bit unit is 2^-11 of that, g. Half a unit less g / 2 is
    // 2^(E - 53) - 2^(E - 64); positive doubles order as their bits.
    const std::uint64_t nearHalf = (sBits & std::uint64_t(0x7FF) << 52) -
                                   (std::uint64_t(54) << 52) + (std::uint64_t(0x3FF) << 42);
    // One branch, almost never taken: |e| that close to half a unit, an
    // infinity or NaN from an overflow inside the two-sum, s outside that range.
    if ((sBits - (std::uint64_t(64) << 52) >= (std::uint64_t(0x7FF - 64) << 52)) |
        (eBits >= nearHalf)) [[unlikely]]
        return store(SoftExtended(a) + SoftExtended(b));
    return s;
}

// The square root of the significand widened to 128 bits, M, rounded to 64
// bits: round(sqrt(M)). A double estimate s0 of the top 53 bits, within 2^13
// of sqrt(M); one Newton step from the exact remainder M - s0^2, taken in
// double with 40 bits below the unit, whose error stays below 2^-35 (the
// estimate's error squared over 2 s0 is 2^-38, the doubles' roundings up to
// 2^-37). That decides the rounding unless sqrt(M) lies within 2^-24 of a
// half unit (once in 2^23 roots): then the last unit is settled exactly.
inline SoftExtended squareRoot(const SoftExtended& x) {
    using U128 = unsigned __int128;
    using I128 = __int128;
    if (!x.isFiniteNonZero() || x.negative()) [[unlikely]]
        return SoftExtended::squareRootSpecial(x);
    // x = m * 2^t = M * 2^(2h), with M = m * 2^64 or m * 2^63 in [2^126, 2^128).
    const int t = x.m_exponent - 63;
    const int odd = t & 1;
    const std::uint64_t m = x.m_significand;
    // Without a branch on odd, a coin toss for the integers of the mass loop.
    const U128 M = U128(m >> odd) << 64 | ((m << 63) & (0 - std::uint64_t(odd)));
    const int h = (t - 64 + odd) >> 1;  // even: the shift divides exactly
    // M's top 53 bits, exactly, and their root, a multiple of 2^11 in [2^63, 2^64].
    // Built from its bits, m >> 11 times 2^74 or 2^75: shorter than a conversion
    // and a product on the way to the square root.
    constexpr std::uint64_t kFraction = (std::uint64_t(1) << 52) - 1;
    const double A =
        __builtin_bit_cast(double, (m >> 11 & kFraction) | std::uint64_t(1023 + 127 - odd) << 52);
    const double halfInverseSquare = 0x1p55 / A;  // beside the square root, not after it
    // A is positive: without this the compiler keeps a test for a negative
    // one (to set errno), which slows the whole chain.
    if (!(A > 0)) __builtin_unreachable();
    const double root = std::sqrt(A);
    const double halfInverse = root * halfInverseSquare;  // 2^56 / 2 root: units 2^-40 after >> 16
    // The estimate as an integer; exact. root is below 2^64: A is at most
    // 2^128 - 2^75, whose root 2^64 - 2^10 - 2^-45 rounds down to 2^64 - 2^11.
    // Its bits from 2^63 up are 1086 in the exponent field and the 52 bits
    // below the top bit.
    const std::uint64_t s0 = __builtin_bit_cast(std::uint64_t, root) << 11 | SoftExtended::kTopBit;
    const I128 r = I128(M - SoftExtended::multiply(s0, s0));  // |r| < 2^78
    // (sqrt(M) - s0 + 1/2 + 2^14) * 2^40, from 2^53 to 2^55; truncated towards
    // zero before the bias is added, which costs at most one unit of 2^-40.
    constexpr std::int64_t kBias = std::int64_t(1) << 14;
    constexpr std::int64_t kUnit = std::int64_t(1) << 40;
    const std::int64_t v =
        std::int64_t(double(std::int64_t(r >> 16)) * halfInverse) + (2 * kBias + 1) * (kUnit / 2);
    const std::int64_t fraction = v & (kUnit - 1);
    constexpr std::int64_t kMargin = std::int64_t(1) << 16;  // 2^-24
    if (((fraction + kMargin) & (kUnit - 1)) < 2 * kMargin) [[unlikely]]
        return SoftExtended::squareRootNearHalf(
            M, s0 + std::uint64_t(((v - kUnit / 2) >> 40) - kBias), 63 + h);
    std::uint64_t s = s0 + std::uint64_t((v >> 40) - kBias);
    int exponent = 63 + h;
    if (s == 0) [[unlikely]] {  // rounded up to 2^64
        s = SoftExtended::kTopBit;
        ++exponent;
    }
    SoftExtended result;
    result.m_significand = s;
    result.m_exponent = exponent;
    return result;
}

}  // namespace earth

inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::min() {
    return earth::SoftExtended::fromParts(false, std::uint64_t(1) << 63,
                                          earth::SoftExtended::kMinExponent);
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::max() {
    return earth::SoftExtended::fromParts(false, ~std::uint64_t(0),
                                          earth::SoftExtended::kMaxExponent);
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::lowest() {
    return -max();
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::epsilon() {
    return earth::SoftExtended::fromParts(false, std::uint64_t(1) << 63, -63);
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::round_error() {
    return earth::SoftExtended::fromParts(false, std::uint64_t(1) << 63, -1);
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::infinity() {
    return earth::SoftExtended::infinity(false);
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::quiet_NaN() {
    return earth::SoftExtended::quietNan();
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::denorm_min() {
    return earth::SoftExtended::fromParts(false, std::uint64_t(1) << 63,
                                          earth::SoftExtended::kMinSubnormalExponent);
}
