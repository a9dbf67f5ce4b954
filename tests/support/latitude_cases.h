#pragma once

#include <QTest>

namespace earth::testing {

// Latitudes as typed into Lati: the equator, the edge cases of the sweep (the
// pole, beyond it, south), a fraction, an exponent and blanks around.
struct LatitudeCase {
    const char* name;
    const char16_t* latitude;
};

inline constexpr LatitudeCase kLatitudeCases[] = {
    {"equator", u"0"},     {"35 degrees", u"35"},       {"60 degrees", u"60"},
    {"pole", u"90"},       {"beyond the pole", u"120"}, {"south, a fraction", u"-45.5"},
    {"exponent", u"1e-3"}, {"blanks around", u" 12 "},
};

inline void addLatitudeCases() {
    QTest::addColumn<QString>("latitude");
    for (const LatitudeCase& c : kLatitudeCases)
        QTest::newRow(c.name) << QString::fromUtf16(c.latitude);
}

}  // namespace earth::testing
