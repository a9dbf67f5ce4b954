// Decimal text to and from SoftExtended, exactly: 128-bit integer arithmetic
// where the numbers fit (the calculator's own texts and values), exact big
// integers beyond.

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <string>

#include "runtime/big_unsigned.h"
#include "runtime/soft_extended.h"
#include "runtime/soft_extended_rounding.h"

namespace earth {

namespace {

using U128 = unsigned __int128;
using Rounding = SoftExtendedRounding;

// 5^k for k up to 27, the powers below 2^63.
constexpr int kMaxSmallPower = 27;
constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxSmallPower + 1> powers{};
    powers[0] = 1;
    for (int k = 1; k <= kMaxSmallPower; ++k)
        powers[std::size_t(k)] = powers[std::size_t(k - 1)] * 5;
    return powers;
}();

std::uint64_t powerOfFive(int k) {
    return kPowersOfFive[std::size_t(k)];
}

// Enough significant digits to tell every two neighbouring extended values
// apart, their midpoints included (a midpoint above 2^-16445 has at most
// 11,500 significant digits); the rest only counts as a non-zero tail.
constexpr std::size_t kKeptDigits = 11600;

// digits * 10^exponent, correctly rounded.
SoftExtended scaledDecimal(bool negative, const std::string& digits, std::int64_t exponent) {
    // Up to 19 digits and a power of five below 2^63: 128-bit arithmetic.
    if (digits.size() <= 19 && exponent >= -kMaxSmallPower && exponent <= kMaxSmallPower) {
        const std::uint64_t w = std::stoull(digits);
        if (exponent >= 0) {
            // w * 5^e * 2^e, exact in 128 bits
            return Rounding::round(negative, U128(w) * powerOfFive(int(exponent)), exponent, false);
        }
        // w / 5^k / 2^k: w moved to the top of 128 bits, a quotient of 65 bits
        // or more, the remainder telling whether anything is left.
        const int k = int(-exponent);
        const int shift = std::countl_zero(w) + 64;
        const U128 n = U128(w) << shift;
        const std::uint64_t p = powerOfFive(k);
        const U128 q = n / p;
        return Rounding::round(negative, q, -shift - k, n - q * p != 0);
    }
    const BigUnsigned d = BigUnsigned::fromDecimal(digits);
    if (exponent >= 0) {
        BigUnsigned n = d;
        n.multiplyByPowerOfFive(unsigned(exponent));
        return Rounding::round(negative, n, exponent, false);
    }
    // d / 5^k / 2^k with k = -exponent: a quotient of 65 bits or more.
    const unsigned k = unsigned(-exponent);
    const BigUnsigned p = BigUnsigned::powerOfFive(k);
    const std::int64_t shift = 65 + std::int64_t(p.bitLength()) - std::int64_t(d.bitLength());
    BigUnsigned q, r;
    if (shift >= 0)
        BigUnsigned::divide(d << unsigned(shift), p, q, r);
    else
        BigUnsigned::divide(d, p << unsigned(-shift), q, r);
    return Rounding::round(negative, q, -shift - std::int64_t(k), !r.isZero());
}

}  // namespace

SoftExtended SoftExtended::fromDecimal(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    // value = digits * 10^exponent
    std::string digits;
    std::int64_t exponent = 0;
    bool point = false;
    bool tail = false;  // a non-zero digit beyond the kept ones
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (digits.empty() && c == '0') {  // a leading zero
                if (point) --exponent;
            } else if (digits.size() < kKeptDigits) {
                digits += c;
                if (point) --exponent;
            } else {
                tail = tail || c != '0';
                if (!point) ++exponent;
            }
        } else {
            break;
        }
    }
    if (tail) {
        // Any digit from 1 up stands for the tail: the value stays strictly
        // between two numbers of the kept digits, and no rounding boundary lies
        // strictly between those.
        digits += '1';
        --exponent;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            negativeExponent = text[pos++] == '-';
        std::int64_t value = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos)
            value = std::min<std::int64_t>(value * 10 + (text[pos] - '0'), 1'000'000'000);
        exponent += negativeExponent ? -value : value;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }

    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const std::int64_t magnitude = std::int64_t(digits.size()) + exponent;
    if (digits.empty() || magnitude < -4960) {  // far below the smallest subnormal, 3.6E-4951
        SoftExtended zero;
        zero.m_negative = negative;
        return zero;
    }
    if (magnitude > 4934)  // far above the largest, 1.19E4932
        return infinity(negative);
    return scaledDecimal(negative, digits, exponent);
}

namespace {

// floor(x * 10^p) for x = m * 2^t and whether the rest is below, at or above
// half a unit.
enum class Rest { zero, belowHalf, half, aboveHalf };

struct Scaled {
    std::uint64_t n = 0;
    Rest rest = Rest::zero;
    bool tooLarge = false;  // n does not fit 64 bits
};

constexpr Scaled kTooLarge{0, Rest::zero, true};

template <class Number>
Rest restOf(const Number& r, const Number& half) {
    if (r == Number(0)) return Rest::zero;
    if (r < half) return Rest::belowHalf;
    return r == half ? Rest::half : Rest::aboveHalf;
}

// v * 2^-s, s > 0
Scaled shiftedDown(U128 v, int s) {
    if (s >= 128) return {0, v == 0 ? Rest::zero : Rest::belowHalf};
    const U128 mask = (U128(1) << s) - 1;
    const U128 r = v & mask;
    const U128 n = v >> s;
    const Rest rest = r == 0 ? Rest::zero : restOf(r, U128(1) << (s - 1));
    if (n >> 64) return kTooLarge;
    return {std::uint64_t(n), rest};
}

Scaled fromBig(const BigUnsigned& n, Rest rest) {
    if (n.bitLength() > 64) return kTooLarge;
    return {n.toUint64(), rest};
}

Scaled scaledByPowerOfTen(std::uint64_t m, int t, int p) {
    if (p >= 0 && p <= kMaxSmallPower) {
        // m * 5^p * 2^(t + p)
        const U128 a = U128(m) * powerOfFive(p);
        const int shift = t + p;
        if (shift <= 0) return shiftedDown(a, -shift);
        if (shift < 64 && !(a >> (64 - shift))) return {std::uint64_t(a) << shift, Rest::zero};
        return kTooLarge;
    }
    if (p < 0 && p >= -kMaxSmallPower) {
        // m * 2^(t - k) / 5^k
        const int k = -p;
        const int shift = t - k;
        if (shift >= 0 && shift < 64) {
            const U128 n = U128(m) << shift;
            const std::uint64_t d = powerOfFive(k);
            const U128 q = n / d;
            const std::uint64_t r = std::uint64_t(n - q * d);
            const Rest rest = r == 0       ? Rest::zero
                              : r < d - r  ? Rest::belowHalf
                              : r == d - r ? Rest::half
                                           : Rest::aboveHalf;
            if (q >> 64) return kTooLarge;
            return {std::uint64_t(q), rest};
        }
        if (shift < 0 && shift > -64) {
            const U128 d = U128(powerOfFive(k)) << -shift;
            const U128 q = m / d;
            const U128 r = m - q * d;
            const Rest rest = r == 0       ? Rest::zero
                              : r < d - r  ? Rest::belowHalf
                              : r == d - r ? Rest::half
                                           : Rest::aboveHalf;
            return {std::uint64_t(q), rest};
        }
    }
    // Exact big integers.
    if (p >= 0) {
        BigUnsigned a(m);
        a.multiplyByPowerOfFive(unsigned(p));
        const int shift = t + p;
        if (shift >= 0) return fromBig(a << unsigned(shift), Rest::zero);
        const unsigned s = unsigned(-shift);
        const BigUnsigned n = a >> s;
        Rest rest = Rest::zero;
        if (a.bit(s - 1))
            rest = a.anyBitBelow(s - 1) ? Rest::aboveHalf : Rest::half;
        else if (a.anyBitBelow(s - 1))
            rest = Rest::belowHalf;
        return fromBig(n, rest);
    }
    const unsigned k = unsigned(-p);
    const int shift = t - int(k);
    BigUnsigned n(m);
    BigUnsigned d = BigUnsigned::powerOfFive(k);
    if (shift >= 0)
        n <<= unsigned(shift);
    else
        d <<= unsigned(-shift);
    BigUnsigned q, r;
    BigUnsigned::divide(n, d, q, r);
    Rest rest = Rest::zero;
    if (!r.isZero()) {
        const int c = compare(r << 1, d);
        rest = c < 0 ? Rest::belowHalf : c == 0 ? Rest::half : Rest::aboveHalf;
    }
    return fromBig(q, rest);
}

}  // namespace

DecimalDigits leadingDecimalDigits(const SoftExtended& x, int count) {
    assert(x.isFiniteNonZero() && count >= 1 && count <= 19);
    std::uint64_t low = 1;  // 10^(count - 1)
    for (int i = 1; i < count; ++i) low *= 10;
    const std::uint64_t high = low * 10;
    const std::uint64_t m = x.significand();
    const int t = x.exponent() - 63;
    // x in [2^e, 2^(e + 1)): its decimal exponent is this or one more.
    int exponent = int(std::floor(x.exponent() * 0.30102999566398119521));
    Scaled s{};
    for (;;) {
        s = scaledByPowerOfTen(m, t, count - 1 - exponent);
        if (s.tooLarge || s.n >= high) {
            ++exponent;
        } else if (s.n < low) {
            --exponent;
        } else {
            break;
        }
    }
    std::uint64_t n = s.n;
    if (s.rest == Rest::aboveHalf || (s.rest == Rest::half && (n & 1))) ++n;
    if (n == high) {
        n = low;
        ++exponent;
    }
    DecimalDigits result{};
    result.exponent = exponent;
    for (int i = count; i-- > 0;) {
        result.digits[i] = char('0' + n % 10);
        n /= 10;
    }
    return result;
}

}  // namespace earth
