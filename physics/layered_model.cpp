/*
 * Feeds the layered model's two integrands to sumRings. Momentum weights each difference of
 * squares by a stored constant and the ring's density; mass weights the square root of that
 * difference. The mean-density mass is one stored product.
 */
#include "physics/layered_model.h"

namespace earth {

double layeredMomentum(int firstRing, Rings& rings, const RingHook& onRing) {
    // An angular speed for a day of 86,400 s.
    const double Om = store(2 * extended(layers::pi) / 86400);
    // C is built from the already stored Om, so each is rounded to double in turn.
    const double C = store(1e17_ext * (4 * extended(layers::pi)) * Om);
    return sumRings(
        firstRing, layers::Re, rings,
        [C](int squares, double d) { return store(extended(squares) * C * d); }, onRing);
}

double layeredMass(Rings& rings, const RingHook& onRing) {
    const double C = store(1e14_ext * (4 * extended(layers::pi)));
    return sumRings(
        0, layers::Re, rings,
        [C](int squares, double d) { return store(squareRoot(extended(squares)) * C * d); },
        onRing);
}

double meanDensityMass() {
    return store(1e3_ext *
                 ((1e18_ext * (extended(4) / 3 * layers::pi * 6.378_ext * 6.378_ext * 6.378_ext)) *
                  5.5_ext));
}

}  // namespace earth
