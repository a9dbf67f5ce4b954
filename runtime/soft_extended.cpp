#include "runtime/soft_extended.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

#include "runtime/soft_extended_rounding.h"

namespace earth {

namespace {

using U128 = unsigned __int128;

}  // namespace

SoftExtended SoftExtended::fromParts(bool negative, std::uint64_t significand, int exponent) {
    assert(significand & kTopBit);
    assert(exponent >= kMinSubnormalExponent && exponent <= kMaxExponent);
    SoftExtended result;
    result.m_significand = significand;
    result.m_exponent = exponent;
    result.m_negative = negative;
    return result;
}

SoftExtended SoftExtended::infinity(bool negative) {
    SoftExtended result;
    result.m_significand = kTopBit;
    result.m_exponent = kSpecialExponent;
    result.m_negative = negative;
    return result;
}

SoftExtended SoftExtended::quietNan() {
    SoftExtended result;
    result.m_significand = kTopBit | kTopBit >> 1;
    result.m_exponent = kSpecialExponent;
    return result;
}

SoftExtended SoftExtended::carried(bool negative, int exponent) {
    if (exponent + 1 > kMaxExponent) return infinity(negative);
    return fromParts(negative, kTopBit, exponent + 1);
}

SoftExtended SoftExtended::roundOutOfRange(bool negative, U128 r, int exponent) {
    if (exponent > kMaxExponent) return infinity(negative);
    // Below the normal range: rounded at the subnormal value's last bit, the
    // bits shifted out kept as a sticky lowest bit.
    const int shift = kMinExponent - exponent;
    if (shift >= 128) {
        r = 1;
    } else {
        const bool dropped = (r << (128 - shift)) != 0;
        r = r >> shift | U128(dropped);
    }
    std::uint64_t high = std::uint64_t(r >> 64);
    const std::uint64_t low = std::uint64_t(r);
    if (low > kTopBit || (low == kTopBit && (high & 1))) ++high;  // at most up to 2^63
    if (high == 0) {
        SoftExtended zero;
        zero.m_negative = negative;
        return zero;
    }
    const int normalise = std::countl_zero(high);
    return fromParts(negative, high << normalise, kMinExponent - normalise);
}

SoftExtended SoftExtended::addSpecial(SoftExtended a, SoftExtended b, bool bNegative) {
    if (a.isNan() || b.isNan()) return quietNan();
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isInfinite() && b.isInfinite() && a.m_negative != bNegative) return quietNan();
        return a.isInfinite() ? a : infinity(bNegative);
    }
    if (a.isZero() && b.isZero()) {
        SoftExtended zero;
        zero.m_negative = a.m_negative && bNegative;
        return zero;
    }
    if (a.isZero()) {
        SoftExtended result = b;
        result.m_negative = bNegative;
        return result;
    }
    return a;
}

SoftExtended SoftExtended::multiplySpecial(SoftExtended a, SoftExtended b) {
    const bool negative = a.m_negative != b.m_negative;
    if (a.isNan() || b.isNan()) return quietNan();
    if (a.isInfinite() || b.isInfinite()) {
        if (a.isZero() || b.isZero()) return quietNan();
        return infinity(negative);
    }
    SoftExtended zero;
    zero.m_negative = negative;
    return zero;
}

SoftExtended SoftExtended::divideSpecial(SoftExtended a, SoftExtended b) {
    const bool negative = a.m_negative != b.m_negative;
    if (a.isNan() || b.isNan()) return quietNan();
    if (a.isInfinite()) return b.isInfinite() ? quietNan() : infinity(negative);
    if (a.isZero()) {
        if (b.isZero()) return quietNan();
        SoftExtended zero;
        zero.m_negative = negative;
        return zero;
    }
    // a finite and non-zero
    if (b.isZero()) return infinity(negative);
    SoftExtended zero;  // a / infinity
    zero.m_negative = negative;
    return zero;
}

double SoftExtended::toDoubleOutside(SoftExtended x) {
    const std::uint64_t sign = std::uint64_t(x.m_negative) << 63;
    if (x.isZero()) return __builtin_bit_cast(double, sign);
    if (x.isNan()) return std::numeric_limits<double>::quiet_NaN();
    const int e = x.m_exponent;
    if (e > 1023)
        return __builtin_bit_cast(double, sign | std::uint64_t(0x7FF) << 52);  // infinity too
    // Bits of the significand that do not fit: 11 for a normal double, more
    // for a subnormal one.
    const int dropped = e >= -1022 ? 11 : 11 + (-1022 - e);
    if (dropped > 64) return __builtin_bit_cast(double, sign);  // below half the smallest subnormal
    const std::uint64_t m = x.m_significand;
    std::uint64_t kept = dropped == 64 ? 0 : m >> dropped;
    const std::uint64_t rest = dropped == 64 ? m : m & ((std::uint64_t(1) << dropped) - 1);
    const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
    kept += std::uint64_t(rest > half) | (std::uint64_t(rest == half) & kept);
    // A carry out of the significand moves into the exponent field by itself,
    // up to infinity.
    const std::uint64_t bits =
        e >= -1022 ? (std::uint64_t(e + 1023) << 52) + (kept - (std::uint64_t(1) << 52)) : kept;
    return __builtin_bit_cast(double, sign | bits);
}

SoftExtended::operator std::int64_t() const {
    if (!isRegular() || m_exponent < 0) return 0;
    assert(m_exponent <= 63);
    const std::uint64_t magnitude = m_significand >> (63 - m_exponent);
    return m_negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

// ---- rounding wide results ------------------------------------------------

SoftExtended SoftExtendedRounding::round(bool negative, U128 v, std::int64_t exponent,
                                         bool inexact) {
    assert(v != 0);
    const int shift = SoftExtended::countlZero(v);
    const std::int64_t top = exponent + 127 - shift;  // v's top bit stands for 2^top
    if (top > SoftExtended::kMaxExponent) return SoftExtended::infinity(negative);
    // Far below the smallest subnormal value: the rounding sees a sticky bit.
    const std::int64_t low = SoftExtended::kMinSubnormalExponent - 2;
    return SoftExtended::round(negative, v << shift | U128(inexact), int(std::max(top, low)));
}

SoftExtended SoftExtendedRounding::round(bool negative, const BigUnsigned& v, std::int64_t exponent,
                                         bool inexact) {
    const unsigned length = v.bitLength();
    if (length <= 128) {
        const U128 value = U128(v.bitsFrom(64)) << 64 | v.bitsFrom(0);
        return round(negative, value, exponent, inexact);
    }
    // The top 128 bits, the rest as a sticky bit.
    const unsigned from = length - 128;
    const U128 top = U128(v.bitsFrom(from + 64)) << 64 | v.bitsFrom(from);
    return round(negative, top, exponent + std::int64_t(from), inexact || v.anyBitBelow(from));
}

// ---- square root ----------------------------------------------------------

SoftExtended SoftExtended::squareRootSpecial(SoftExtended x) {
    if (x.isZero() || x.isNan()) return x;
    if (x.negative()) return quietNan();
    return x;  // +infinity
}

// sqrt(M) within 2^-24 of floorRoot + 1/2, so floorRoot = floor(sqrt(M)); the
// last unit from the exact remainder. Still settled for an estimate a unit off.
SoftExtended SoftExtended::squareRootNearHalf(U128 M, std::uint64_t s, int exponent) {
    using I128 = __int128;
    I128 r = I128(M - multiply(s, s));
    if (r < 0) {
        --s;
        r += 2 * I128(s) + 1;
    } else if (r > 2 * I128(s)) {
        r -= 2 * I128(s) + 1;
        ++s;
    }
    // s = floor(sqrt(M)), r = M - s^2 from 0 to 2s. Round up when r > s, that
    // is when sqrt(M) > s + 1/2; no ties.
    if (r > I128(s)) ++s;
    if (s == 0) {
        s = kTopBit;
        ++exponent;
    }
    return fromParts(false, s, exponent);
}

}  // namespace earth
