#include "physics/layered_model.h"

#include <cmath>

namespace earth {

double layeredMomentum(int firstRing, Rings& rings, const RingHook& onRing) {
    // An angular speed for a day of 86,400 s.
    const double Om = store(2 * static_cast<long double>(layers::pi) / 86400);
    const double C = store(1e17L * (4 * static_cast<long double>(layers::pi)) * Om);
    return sumRings(
        firstRing, layers::Re, rings,
        [C](int squares, double d) { return store(static_cast<long double>(squares) * C * d); },
        onRing);
}

double layeredMass(Rings& rings, const RingHook& onRing) {
    const double C = store(1e14L * (4 * static_cast<long double>(layers::pi)));
    return sumRings(
        0, layers::Re, rings,
        [C](int squares, double d) {
            return store(std::sqrt(static_cast<long double>(squares)) * C * d);
        },
        onRing);
}

double meanDensityMass() {
    return store(1e3L * ((1e18L * (4.0L / 3 * layers::pi * 6.378L * 6.378L * 6.378L)) * 5.5L));
}

}  // namespace earth
