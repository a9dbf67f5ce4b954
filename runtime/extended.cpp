#include "runtime/extended.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/soft_extended.h"

namespace earth {

namespace {

namespace mp = boost::multiprecision;

// std::bit_cast, which Emscripten's C++ library does not have yet.
template <class To, class From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

using Float = SoftExtended::Float;

// A wider binary float for exact or more precise intermediate results.
template <unsigned Bits>
using Wide = mp::number<mp::backends::cpp_bin_float<Bits, mp::backends::digit_base_2>, mp::et_off>;

constexpr std::uint64_t kTopBit = std::uint64_t(1) << 63;

}  // namespace

// ---- SoftExtended ---------------------------------------------------------

SoftExtended::SoftExtended(double value) {
    const auto bits = bitCast<std::uint64_t>(value);
    const bool negative = bits >> 63;
    const int field = int(bits >> 52) & 0x7FF;
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (field == 0x7FF) {  // infinity or NaN
        m_value = Float(value);
    } else if (field == 0 && fraction == 0) {
        if (negative) m_value = -m_value;
    } else if (field == 0) {  // subnormal: normal here
        const int shift = std::countl_zero(fraction);
        *this = fromParts(negative, fraction << shift, -1074 + 63 - shift);
    } else {
        *this = fromParts(negative, (fraction | std::uint64_t(1) << 52) << 11, field - 1023);
    }
}

SoftExtended SoftExtended::fromParts(bool negative, std::uint64_t significand, int exponent) {
    assert(significand & kTopBit);
    assert(exponent >= kMinExponent && exponent <= kMaxExponent);
    SoftExtended result;
    Backend& backend = result.m_value.backend();
    backend.bits() = static_cast<unsigned long long>(significand);
    backend.exponent() = static_cast<std::int16_t>(exponent);
    backend.sign() = negative;
    return result;
}

std::uint64_t SoftExtended::significand() const {
    const auto& bits = m_value.backend().bits();
    if constexpr (sizeof(mp::limb_type) >= sizeof(std::uint64_t)) {
        return bits.limbs()[0];
    } else {
        const std::uint64_t high = bits.size() > 1 ? bits.limbs()[1] : 0;
        return std::uint64_t(bits.limbs()[0]) | high << 32;
    }
}

double SoftExtended::toDouble() const {
    if (!isFiniteNonZero()) return m_value.convert_to<double>();  // zeros, infinities, NaN
    const std::uint64_t sign = std::uint64_t(negative()) << 63;
    const int e = exponent();
    if (e > 1023) return bitCast<double>(sign | std::uint64_t(0x7FF) << 52);
    // Bits of the significand that do not fit: 11 for a normal double, more
    // for a subnormal one.
    const int dropped = e >= -1022 ? 11 : 11 + (-1022 - e);
    if (dropped > 64) return bitCast<double>(sign);  // below half the smallest subnormal
    const std::uint64_t m = significand();
    std::uint64_t kept = dropped == 64 ? 0 : m >> dropped;
    const std::uint64_t rest = dropped == 64 ? m : m & ((std::uint64_t(1) << dropped) - 1);
    const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    // A carry out of the significand moves into the exponent field by itself,
    // up to infinity.
    const std::uint64_t bits =
        e >= -1022 ? (std::uint64_t(e + 1023) << 52) + (kept - (std::uint64_t(1) << 52)) : kept;
    return bitCast<double>(sign | bits);
}

SoftExtended SoftExtended::exactDifference(const SoftExtended& a, const SoftExtended& b) {
    using Exact = Wide<192>;  // holds the 64 + 65 bits of the difference
    return SoftExtended(Float(Exact(a.m_value) - Exact(b.m_value)));
}

// ---- decimal text ---------------------------------------------------------

namespace {

// Enough significant digits to tell every two neighbouring extended values
// apart, their midpoints included (a midpoint above 2^-16382 has at most
// 11,515 significant digits); the rest only counts as a non-zero tail.
constexpr std::size_t kKeptDigits = 11600;

// Rounds q * 2^exponent, plus less than one unit of q when `inexact`, to 64
// bits, ties to even. q has at least 64 bits.
SoftExtended roundToExtended(bool negative, mp::cpp_int q, std::int64_t exponent, bool inexact) {
    const int extra = int(msb(q)) - 63;
    std::uint64_t kept = 0;
    if (extra > 0) {
        const mp::cpp_int dropped = q & ((mp::cpp_int(1) << extra) - 1);
        const mp::cpp_int half = mp::cpp_int(1) << (extra - 1);
        kept = static_cast<std::uint64_t>(q >> extra);
        exponent += extra;
        if (dropped > half || (dropped == half && (inexact || (kept & 1)))) {
            if (++kept == 0) {  // carried out of 64 bits
                kept = kTopBit;
                ++exponent;
            }
        }
    } else {
        kept = static_cast<std::uint64_t>(q);  // exact: inexact is false here
    }
    // kept * 2^exponent = kept * 2^-63 * 2^(exponent + 63)
    const std::int64_t e = exponent + 63;
    if (e > SoftExtended::kMaxExponent)
        return negative ? -SoftExtended(INFINITY) : SoftExtended(INFINITY);
    if (e < SoftExtended::kMinExponent) return SoftExtended(negative ? -0.0 : 0.0);
    return SoftExtended::fromParts(negative, kept, int(e));
}

// digits * 10^exponent, correctly rounded, in exact integer arithmetic.
// (Boost 1.74's own reading can miss an exact midpoint.)
SoftExtended scaledDecimal(bool negative, const std::string& digits, std::int64_t exponent) {
    const mp::cpp_int d(digits);
    if (exponent >= 0) {
        mp::cpp_int n = d * mp::pow(mp::cpp_int(10), unsigned(exponent));
        const std::int64_t top = std::int64_t(msb(n));
        if (top < 63) return roundToExtended(negative, n << (63 - top), top - 63, false);
        return roundToExtended(negative, std::move(n), 0, false);
    }
    // d / 5^k / 2^k with k = -exponent: a quotient of 65 or 66 bits, the
    // remainder telling whether anything is left.
    const unsigned k = unsigned(-exponent);
    const mp::cpp_int p = mp::pow(mp::cpp_int(5), k);
    const std::int64_t shift = 65 + std::int64_t(msb(p)) - std::int64_t(msb(d));
    mp::cpp_int q, r;
    if (shift >= 0)
        divide_qr(mp::cpp_int(d << unsigned(shift)), p, q, r);
    else
        divide_qr(d, mp::cpp_int(p << unsigned(-shift)), q, r);
    return roundToExtended(negative, std::move(q), -shift - std::int64_t(k), r != 0);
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
    if (digits.empty() || magnitude < -4940)  // far below the smallest normal value, 3.4E-4932
        return SoftExtended(negative ? -0.0 : 0.0);
    if (magnitude > 4934)  // far above the largest, 1.19E4932
        return negative ? -SoftExtended(INFINITY) : SoftExtended(INFINITY);
    return scaledDecimal(negative, digits, exponent);
}

// ---- square root and cosine -----------------------------------------------

#if defined(__SIZEOF_INT128__)

// The integer square root of the 64-bit significand widened to 128 bits,
// rounded once: as correct as Boost's and many times faster.
SoftExtended squareRoot(const SoftExtended& x) {
    if (x.isZero() || isNan(x)) return x;
    if (x.negative()) return SoftExtended(std::numeric_limits<Float>::quiet_NaN());
    if (x.isInfinite()) return x;
    using U128 = unsigned __int128;
    // x = m * 2^t = M * 2^(2h), with M = m * 2^64 or m * 2^63 in [2^126, 2^128).
    const std::int64_t t = std::int64_t(x.exponent()) - 63;
    const int widen = t % 2 == 0 ? 64 : 63;
    const U128 M = U128(x.significand()) << widen;
    const std::int64_t h = (t - widen) / 2;
    // s = floor(sqrt(M)), in [2^63, 2^64): a double estimate good to 53 bits,
    // corrected by (M - s^2) / 2s, which a double holds to a unit, then exact.
    const double estimate = std::sqrt(static_cast<double>(M));
    std::uint64_t s = estimate >= 0x1p64 ? ~std::uint64_t(0) : std::uint64_t(estimate);
    const U128 square = U128(s) * s;
    const double residual =
        square <= M ? static_cast<double>(M - square) : -static_cast<double>(square - M);
    s += std::int64_t(residual / (2 * static_cast<double>(s)));
    while (U128(s) * s > M) --s;
    while (s != ~std::uint64_t(0) && U128(s + 1) * (s + 1) <= M) ++s;
    // Round up when M - s^2 > s, that is when sqrt(M) > s + 1/2; no ties.
    std::int64_t exponent = 63 + h;
    if (M - U128(s) * s > s) {
        if (++s == 0) {
            s = kTopBit;
            ++exponent;
        }
    }
    return SoftExtended::fromParts(false, s, int(exponent));
}

#else

SoftExtended squareRoot(const SoftExtended& x) {
    return SoftExtended(sqrt(x.value()));
}

#endif

namespace {

// pi to the precision of F, computed when first asked for. (Boost.Math's
// constants for these types are computed while the program loads, for each
// type the program names: at 16,640 bits that was most of a second of every
// start, whether the program ever took a cosine or not.)
template <class F>
const F& piTo() {
    static const F pi(mp::default_ops::get_constant_pi<typename F::backend_type>());
    return pi;
}

// The Taylor coefficients (-1)^k / (2k + first)! of the cosine (first = 0) or
// of sin(r) / r (first = 1), as many as |r| <= pi/4 needs to reach 2^-(Bits + 4).
template <unsigned Bits>
std::vector<Wide<Bits>> seriesCoefficients(int first) {
    using F = Wide<Bits>;
    const F limit = ldexp(F(1), -int(Bits) - 4);
    const F quarterPi = piTo<F>() / 4;
    std::vector<F> coefficients;
    F coefficient = 1;  // 1 / (2k + first)!
    F power = 1;        // (pi/4)^2k
    for (int k = 0;; ++k) {
        coefficients.push_back(k % 2 ? -coefficient : coefficient);
        if (coefficient * power < limit) break;  // the terms left are smaller still
        coefficient /= (2 * k + first + 1) * (2 * k + first + 2);
        power *= quarterPi * quarterPi;
    }
    return coefficients;
}

// sum of c[k] * r2^k by Horner's rule
template <class F>
F horner(const std::vector<F>& c, const F& r2) {
    F sum = c.back();
    for (auto k = c.size() - 1; k-- > 0;) sum = sum * r2 + c[k];
    return sum;
}

struct Rounded {
    Float value;
    bool certain;  // every value within the error bound rounds to it
};

// One try at the correctly rounded cosine: reduces |x| by multiples of pi/2
// with ReductionBits (enough for the exponent of x) and evaluates the series
// with SeriesBits.
template <unsigned ReductionBits, unsigned SeriesBits>
Rounded tryCosine(const Float& x) {
    using R = Wide<ReductionBits>;
    using F = Wide<SeriesBits>;
    static const R twoOverPi = R(2) / piTo<R>();
    static const F halfPi = piTo<F>() / 2;
    static const std::vector<F> cosCoefficients = seriesCoefficients<SeriesBits>(0);
    static const std::vector<F> sinCoefficients = seriesCoefficients<SeriesBits>(1);

    // |x| = (k + f) pi/2 with |f| <= 1/2; y carries a relative error of at
    // most 2^(2 - ReductionBits) (the constant and the product), f = y - k is exact.
    const R y = R(abs(x)) * twoOverPi;
    const R k = round(y);
    const R f = y - k;
    if (f == 0) return {Float(0), false};  // too few bits to see how far x is from k pi/2
    const int quadrant = (k - 4 * floor(ldexp(k, -2))).template convert_to<int>();

    const F r = F(f) * halfPi;
    const F r2 = r * r;
    F c = quadrant % 2 == 0 ? horner(cosCoefficients, r2) : r * horner(sinCoefficients, r2);
    if (quadrant == 1 || quadrant == 2) c = -c;

    // Relative error: the reduction's, below |y| / |f| * 2^(2 - ReductionBits),
    // and a generous bound for the series and the roundings of r (a few units
    // of 2^-SeriesBits).
    const int ey = y.backend().exponent();
    const int ef = f.backend().exponent();
    const F error =
        ldexp(F(1), ey + 1 - ef + 2 - int(ReductionBits)) + ldexp(F(1), 10 - int(SeriesBits));
    const F margin = abs(c) * error;
    const Float low(c - margin);
    const Float high(c + margin);
    return {Float(c), low == high};
}

// The first try almost always decides; the second carries over 250 bits
// beyond the 64 kept, far more than the closest a cosine of a 64-bit argument
// comes to a rounding boundary.
template <unsigned ReductionBits>
Float cosineForRange(const Float& x) {
    const Rounded first = tryCosine<ReductionBits, 128>(x);
    if (first.certain) return first.value;
    const Rounded second = tryCosine<ReductionBits + 256, 320>(x);
    assert(second.certain);
    return second.value;
}

}  // namespace

SoftExtended cosine(SoftExtended x) {
    if (x.isZero()) return 1;
    if (!x.isFiniteNonZero()) return SoftExtended(std::numeric_limits<Float>::quiet_NaN());
    // The reduction needs the bits of x's integer part, 64 more for its
    // fraction and 128 more for the result's.
    const int e = x.exponent();
    // Arguments beyond 2^64 take the slow path of the whole exponent range.
    if (e < 64) return SoftExtended(cosineForRange<256>(x.value()));
    return SoftExtended(cosineForRange<16640>(x.value()));
}

// ---- the x87 format -------------------------------------------------------

#if defined(EARTH_X87_EXTENDED)

namespace {

// The x87 format in memory: the significand with its explicit top bit, then
// the sign and a 15-bit exponent biased by 16383.
struct X87Bits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

X87Bits bitsOf(extended x) {
    X87Bits bits;
    std::memcpy(&bits.significand, &x, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return bits;
}

}  // namespace

SoftExtended toSoft(extended x) {
    const X87Bits bits = bitsOf(x);
    const bool negative = bits.signAndExponent >> 15;
    const int field = bits.signAndExponent & 0x7FFF;
    if (field == 0x7FFF || x == 0) return SoftExtended(static_cast<double>(x));  // keeps the sign
    if (field == 0) return SoftExtended(negative ? -0.0 : 0.0);  // subnormal: zero here
    return SoftExtended::fromParts(negative, bits.significand, field - 16383);
}

extended toHard(const SoftExtended& x) {
    if (!x.isFiniteNonZero()) return static_cast<extended>(x.toDouble());
    const std::uint16_t signAndExponent =
        std::uint16_t((x.negative() ? 0x8000 : 0) | (x.exponent() + 16383));
    const std::uint64_t significand = x.significand();
    extended result = 0;
    std::memcpy(&result, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

extended cosine(extended x) {
    return toHard(cosine(toSoft(x)));
}

#endif

}  // namespace earth
