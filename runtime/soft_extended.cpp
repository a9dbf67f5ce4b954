#include "runtime/soft_extended.h"

#include <cassert>
#include <cmath>

#include "runtime/soft_extended_rounding.h"

namespace earth {

namespace {

using U128 = unsigned __int128;

constexpr std::uint64_t kTopBit = std::uint64_t(1) << 63;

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

SoftExtended SoftExtended::addSpecial(const SoftExtended& a, const SoftExtended& b,
                                      bool bNegative) {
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

SoftExtended SoftExtended::multiplySpecial(const SoftExtended& a, const SoftExtended& b) {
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

SoftExtended SoftExtended::divideSpecial(const SoftExtended& a, const SoftExtended& b) {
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

// The integer square root of the 64-bit significand widened to 128 bits,
// rounded once: a double estimate, one Newton step in integers, the last unit
// set exactly.
SoftExtended squareRoot(const SoftExtended& x) {
    if (!x.isFiniteNonZero() || x.negative()) [[unlikely]] {
        if (x.isZero() || x.isNan()) return x;
        if (x.negative()) return SoftExtended::quietNan();
        return x;  // +infinity
    }
    using I128 = __int128;
    // x = m * 2^t = M * 2^(2h), with M = m * 2^64 or m * 2^63 in [2^126, 2^128).
    const std::int64_t t = std::int64_t(x.exponent()) - 63;
    const int odd = int(t & 1);
    const std::uint64_t m = x.significand();
    const U128 M = odd ? U128(m) << 63 : U128(m) << 64;
    const std::int64_t h = (t - 64 + odd) / 2;
    // sqrt(M) = sqrt(m / 2^odd) * 2^32, good to 52 bits: s within 2^13 of it.
    const double scaled = static_cast<double>(m) * (odd ? 0.5 : 1.0);
    const double halfInverseSquare = 0.5 / scaled;  // beside the square root, not after it
    const double root = std::sqrt(scaled);
    const double halfInverse = root * halfInverseSquare;  // 1 / 2 root
    std::uint64_t s = root >= 0x1p32 ? ~std::uint64_t(0) : std::uint64_t(root * 0x1p32);
    // One Newton step, s += (M - s^2) / 2s: then within a unit of floor(sqrt(M))
    // (2^32 / 2s is halfInverse / 2^32).
    I128 r = I128(M - SoftExtended::multiply(s, s));
    s += std::uint64_t(
        std::int64_t(double(std::int64_t(r >> 32)) * halfInverse));  // (r / 2^32) * (2^32 / 2s)
    // The last unit exactly, without branches (the way it goes is a coin toss):
    // s = floor(sqrt(M)), r = M - s^2 from 0 to 2s.
    r = I128(M - SoftExtended::multiply(s, s));
    const std::uint64_t over = std::uint64_t(U128(r) >> 127);  // r < 0
    s -= over;
    r += -I128(over) & (2 * I128(s) + 1);
    const std::uint64_t under = std::uint64_t(U128(2 * I128(s) - r) >> 127);  // r > 2s
    r -= -I128(under) & (2 * I128(s) + 1);
    s += under;
    // Round up when r > s, that is when sqrt(M) > s + 1/2; no ties.
    std::int64_t exponent = 63 + h;
    s += std::uint64_t(U128(I128(s) - r) >> 127);
    if (s == 0) [[unlikely]] {
        s = kTopBit;
        ++exponent;
    }
    return SoftExtended::fromParts(false, s, int(exponent));
}

}  // namespace earth
