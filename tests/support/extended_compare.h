#pragma once

// Comparing the x87 format with SoftExtended: the same value, the same stored
// double, the same outcome of a parse.

#include <QString>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "runtime/checked_math.h"
#include "runtime/extended.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "runtime/soft_extended.h"

namespace earth::testing {

#if !defined(EARTH_X87_EXTENDED)
#error "comparing the two extended types needs the x87 format"
#endif

// The same value: equal bits, the sign of zero and subnormal values counted;
// NaN matching NaN, whatever its sign and payload.
inline bool sameExtended(long double hard, const SoftExtended& soft) {
    if (std::isnan(hard)) return soft.isNan();
    const long double back = toHard(soft);
    return std::memcmp(&back, &hard, 10) == 0;
}

// A valid x87 value from 10 bytes (zeros, subnormals, normals, infinities,
// NaN); nothing for the encodings the CPU treats as special operands
// (unnormals, pseudo-denormals).
inline std::optional<long double> x87FromBytes(const unsigned char* bytes) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const bool topBit = significand >> 63;
    const int field = signAndExponent & 0x7FFF;
    if (field == 0 ? topBit : !topBit) return std::nullopt;
    long double value = 0;
    std::memcpy(&value, bytes, 10);
    return value;
}

// The stored double, or nothing for an overflow; EInvalidOp passes through.
template <class X>
std::optional<double> storedOrOverflow(const X& value) {
    try {
        return storeAs(value);
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

// StrToFloat on one type as a long double, or nothing for a conversion error.
template <class X>
std::optional<long double> parsedAs(const QString& text) {
    try {
        if constexpr (std::is_same_v<X, long double>)
            return StrToFloatAs<long double>(toU16String(text));
        else
            return toHard(StrToFloatAs<SoftExtended>(toU16String(text)));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// Both types read the text alike: both fail, or both give the same value.
inline bool sameParse(const QString& text) {
    const std::optional<long double> hard = parsedAs<long double>(text);
    const std::optional<long double> soft = parsedAs<SoftExtended>(text);
    if (hard.has_value() != soft.has_value()) return false;
    return !hard || sameExtended(*hard, toSoft(*soft));
}

}  // namespace earth::testing
