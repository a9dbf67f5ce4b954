#include "runtime/extended.h"

#include <bit>
#include <cstring>

#include "runtime/soft_extended.h"

namespace earth {

// ---- the x87 format -------------------------------------------------------

#if defined(EARTH_X87_EXTENDED)

namespace {

// The x87 format in memory: the significand with its explicit top bit, then
// the sign and a 15-bit exponent biased by 16383 (0 for zeros and subnormals).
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
    if (field == 0) {  // subnormal: significand * 2^(-16382 - 63)
        const int shift = std::countl_zero(bits.significand);
        return SoftExtended::fromParts(negative, bits.significand << shift,
                                       SoftExtended::kMinExponent - shift);
    }
    return SoftExtended::fromParts(negative, bits.significand, field - 16383);
}

extended toHard(const SoftExtended& x) {
    if (!x.isFiniteNonZero()) return static_cast<extended>(x.toDouble());
    const bool subnormal = x.exponent() < SoftExtended::kMinExponent;
    const std::uint16_t field = subnormal ? 0 : std::uint16_t(x.exponent() + 16383);
    const std::uint16_t signAndExponent = std::uint16_t((x.negative() ? 0x8000 : 0) | field);
    const std::uint64_t significand =
        subnormal ? x.significand() >> (SoftExtended::kMinExponent - x.exponent())
                  : x.significand();
    extended result = 0;
    std::memcpy(&result, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

// glibc's cosl is not correctly rounded: the software cosine is, on every CPU.
extended cosine(extended x) {
    return toHard(cosine(toSoft(x)));
}

#endif

}  // namespace earth
