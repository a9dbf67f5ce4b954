#pragma once

// The extended format in software: Boost.Multiprecision's binary float with the
// x87 format's 64-bit significand and exponent range, every operation rounded to
// nearest with ties to even. It is the calculator's extended type where the CPU
// has no 80-bit format (arm64, where long double is a 128-bit quad), and it can
// be chosen on x86-64 as well (EARTH_SOFT_EXTENDED) to test the same code there.
//
// It differs from the x87 format only below its smallest normal value, 2^-16382
// (about 3.4E-4932): it has no subnormals and gives zero there. A stored double
// cannot tell the two apart: both round to zero.

#include <bit>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

namespace earth {

using SoftFloat = boost::multiprecision::number<
    boost::multiprecision::backends::cpp_bin_float<
        64, boost::multiprecision::backends::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

class SoftExtended;

}  // namespace earth

// The limits of Boost's type, as SoftExtended: numeric_limits<extended> is
// the same on every CPU (denorm_min is the smallest normal value here).
template <>
class std::numeric_limits<earth::SoftExtended> : public std::numeric_limits<earth::SoftFloat> {
public:
    static earth::SoftExtended min();
    static earth::SoftExtended max();
    static earth::SoftExtended lowest();
    static earth::SoftExtended epsilon();
    static earth::SoftExtended infinity();
    static earth::SoftExtended quiet_NaN();
    static earth::SoftExtended denorm_min();
};

namespace earth {

class SoftExtended {
public:
    using Float = SoftFloat;

    static constexpr int kMinExponent = -16382;
    static constexpr int kMaxExponent = 16383;

    SoftExtended() = default;
    // Integers up to 64 bits and doubles convert exactly, as into long double.
    template <std::integral Integer>
    SoftExtended(Integer value) : m_value(value) {}
    SoftExtended(double value);
    // A long double literal is a quad on arm64 and would be rounded twice: use
    // the _ext literal of runtime/extended.h.
    SoftExtended(long double) = delete;
    explicit SoftExtended(const Float& value) : m_value(value) {}

    // sign * significand * 2^(exponent - 63), the significand's top bit set and
    // the exponent from kMinExponent to kMaxExponent.
    static SoftExtended fromParts(bool negative, std::uint64_t significand, int exponent);

    // The correctly rounded value of decimal text in C syntax:
    // [+-]digits[.digits][e[+-]digits], at least one digit before the exponent.
    // Infinity beyond the range, zero below it.
    static SoftExtended fromDecimal(std::string_view text);

    const Float& value() const { return m_value; }

    bool isZero() const { return rawExponent() == Backend::exponent_zero; }
    bool isInfinite() const { return rawExponent() == Backend::exponent_infinity; }
    bool isNan() const { return rawExponent() == Backend::exponent_nan; }
    bool isFiniteNonZero() const { return rawExponent() <= kMaxExponent; }
    bool negative() const { return m_value.backend().sign(); }
    // For a finite non-zero value only.
    std::uint64_t significand() const;
    int exponent() const { return rawExponent(); }

    // The nearest double, ties to even, subnormal doubles included; infinity
    // beyond the double range.
    double toDouble() const;

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
        if (a.negative() != b.negative()) return difference(a, -b);
        return SoftExtended(a.m_value + b.m_value);
    }
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
        if (a.negative() == b.negative()) return difference(a, b);
        return SoftExtended(a.m_value - b.m_value);
    }
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
        return SoftExtended(a.m_value * b.m_value);
    }
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
        return SoftExtended(a.m_value / b.m_value);
    }
    friend SoftExtended operator-(const SoftExtended& a) { return SoftExtended(-a.m_value); }

    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    // Comparisons with a NaN are false, except !=.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        return a.m_value == b.m_value;
    }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) {
        return a.m_value < b.m_value;
    }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) {
        return a.m_value > b.m_value;
    }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) {
        return a.m_value <= b.m_value;
    }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) {
        return a.m_value >= b.m_value;
    }

private:
    using Backend = Float::backend_type;

    int rawExponent() const { return m_value.backend().exponent(); }

    // a - b for operands of the same sign, around two faults of Boost 1.74:
    // - it rounds wrongly when the exponents are exactly 65 apart (it keeps too
    //   few bits of the smaller operand): such differences are taken exactly
    //   in a wider format and rounded once;
    // - a difference below the smallest normal value comes out as +0, where
    //   the x87 format keeps its sign.
    static SoftExtended difference(const SoftExtended& a, const SoftExtended& b) {
        const int ea = a.rawExponent();
        const int eb = b.rawExponent();
        const bool bothFinite = ea <= kMaxExponent && eb <= kMaxExponent;
        if (bothFinite && (ea - eb == 65 || eb - ea == 65)) [[unlikely]]
            return exactDifference(a, b);
        SoftExtended result(a.m_value - b.m_value);
        if (result.isZero() && bothFinite && !(a == b)) [[unlikely]]
            result = SoftExtended(a < b ? -0.0 : 0.0);
        return result;
    }
    static SoftExtended exactDifference(const SoftExtended& a, const SoftExtended& b);

    Float m_value;
};

// The operations of runtime/extended.h for this type.

// Correctly rounded, as the x87 square root.
SoftExtended squareRoot(const SoftExtended& x);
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

}  // namespace earth

inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::min() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::min());
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::max() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::max());
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::lowest() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::lowest());
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::epsilon() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::epsilon());
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::infinity() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::infinity());
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::quiet_NaN() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::quiet_NaN());
}
inline earth::SoftExtended std::numeric_limits<earth::SoftExtended>::denorm_min() {
    return earth::SoftExtended(numeric_limits<earth::SoftFloat>::min());
}
