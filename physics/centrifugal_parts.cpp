/*
 * Computes v²/R at the equator from the sweep's own row at cosine 1, then gives the parts at a
 * latitude by multiplying it by c and s, while the sweep's own CF comes straight from
 * sweepAtPeriod for comparison.
 */
#include "physics/centrifugal_parts.h"

#include "runtime/checked_math.h"

namespace earth {

namespace {

// v^2 / R at the equator for the period T, with the sweep's speed and radius.
extended equatorForce(double T, double g) {
    const SweepRow equator = sweepAtPeriod(T, extended(1), g);
    return divide(extended(equator.v) * equator.v, equator.R);
}

}  // namespace

// cos(x − 90°) equals sin x, so the sine comes from the same cosine routine: Latitude 90 gives cos
// 0 = 1.
extended latitudeSine(double Pi, double Latitude) {
    return cosine(Pi * (extended(Latitude) - 90) / 180);
}

CentrifugalParts centrifugalParts(double T, extended c, extended s, double g) {
    const extended equator = equatorForce(T, g);
    CentrifugalParts parts{};
    parts.equator = store(equator);
    parts.whole = store(c * equator);
    parts.vertical = store(c * (c * equator));
    parts.horizontal = store(s * (c * equator));
    parts.sweep = sweepAtPeriod(T, c, g).CF;
    return parts;
}

double verticalRatio(int i, extended c, double g) {
    const SweepRow row = sweepRow(i, c, g);
    return store(divide(c * (c * equatorForce(row.T, g)), g));
}

}  // namespace earth
