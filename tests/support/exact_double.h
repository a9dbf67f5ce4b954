#pragma once

#include <QByteArray>
#include <QTest>
#include <bit>
#include <charconv>
#include <cstdint>

namespace earth::testing {

// The shortest text of a double, for messages.
inline QByteArray doubleText(double value) {
    char digits[32];
    return QByteArray(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
}

}  // namespace earth::testing

// QCOMPARE compares doubles fuzzily; a stored value must be the very same double.
#define EARTH_COMPARE_EXACT(actual, expected)                                                     \
    do {                                                                                          \
        const double a_ = (actual), e_ = (expected);                                              \
        QVERIFY2(std::bit_cast<std::uint64_t>(a_) == std::bit_cast<std::uint64_t>(e_),            \
                 (#actual " is " + earth::testing::doubleText(a_) + ", expected " #expected " " + \
                  earth::testing::doubleText(e_))                                                 \
                     .constData());                                                               \
    } while (false)
