#pragma once

#include "runtime/extended.h"

namespace earth {

// Rings of the layered Earth model: ring j stands for the radius 10 * j km.
inline constexpr int kLastRing = 640;
inline constexpr int kRingCount = kLastRing + 1;

}  // namespace earth

namespace earth::layers {

// The four-layer density model of the Earth, in g/cm3, by ring. A boundary ring
// belongs to the inner layer. Each decimal constant is held as a double
// variable holds it: the extended constant, rounded to double.
inline constexpr int h1 = 130;  // inner core up to 1300 km
inline constexpr int h2 = 350;  // outer core up to 3500 km
inline constexpr int h3 = 620;  // mantle up to 6200 km
inline EARTH_EXTENDED_CONSTEXPR const double d1 = toDouble(14.0_ext);
inline EARTH_EXTENDED_CONSTEXPR const double d2 = toDouble(12.0_ext);
inline EARTH_EXTENDED_CONSTEXPR const double d3 = toDouble(6.2_ext);
inline EARTH_EXTENDED_CONSTEXPR const double d4 = toDouble(3.2_ext);
inline constexpr int Re = kLastRing;

// The value of pi the integrations use (not the calculator's Pi).
inline EARTH_EXTENDED_CONSTEXPR const double pi = toDouble(3.141592323645_ext);

// The density of ring j, e.g. density(130) == 14.0, density(131) == 12.0.
EARTH_EXTENDED_CONSTEXPR inline double density(int ring) {
    if (ring <= h1) return d1;
    if (ring <= h2) return d2;
    if (ring <= h3) return d3;
    return d4;
}

}  // namespace earth::layers
