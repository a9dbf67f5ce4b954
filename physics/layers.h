#pragma once

namespace earth {

// Rings of the layered Earth model: ring j stands for the radius 10 * j km.
inline constexpr int kLastRing = 640;
inline constexpr int kRingCount = kLastRing + 1;

}  // namespace earth

namespace earth::layers {

// The four-layer density model of the Earth, in g/cm3, by ring. A boundary ring
// belongs to the inner layer.
inline constexpr int h1 = 130;  // inner core up to 1300 km
inline constexpr int h2 = 350;  // outer core up to 3500 km
inline constexpr int h3 = 620;  // mantle up to 6200 km
inline constexpr double d1 = static_cast<double>(14.0L);
inline constexpr double d2 = static_cast<double>(12.0L);
inline constexpr double d3 = static_cast<double>(6.2L);
inline constexpr double d4 = static_cast<double>(3.2L);
inline constexpr int Re = kLastRing;

// The value of pi the integrations use (not the calculator's Pi).
inline constexpr double pi = static_cast<double>(3.141592323645L);

// The density of ring j, e.g. density(130) == 14.0, density(131) == 12.0.
constexpr double density(int ring) {
    if (ring <= h1) return d1;
    if (ring <= h2) return d2;
    if (ring <= h3) return d3;
    return d4;
}

}  // namespace earth::layers
