#include "physics/sweep.h"

#include <cmath>

#include "runtime/checked_math.h"

namespace earth {

extended latitudeCosine(double Pi, double Latitude) {
    return cosine(Pi * extended(Latitude) / 180);
}

SweepRow sweepRow(int i, extended c, double g) {
    return sweepAtPeriod(store(divide(i, 10)), c, g);
}

SweepRow sweepRow(int i, double Pi, double Latitude, double g) {
    return sweepRow(i, latitudeCosine(Pi, Latitude), g);
}

SweepRow sweepAtPeriod(double T, double Pi, double Latitude, double g) {
    return sweepAtPeriod(T, latitudeCosine(Pi, Latitude), g);
}

SweepRow sweepAtPeriod(double T, extended c, double g) {
    SweepRow row{};
    row.T = T;
    row.R = 6400000;
    // The formula takes the cosine three times; each is the same value.
    row.v = store(c * divide(divide(40000000, row.T), 3600));
    row.CF = store(c * (c * divide(extended(row.v) * row.v, row.R)));
    row.Retio = store(divide(row.CF, g));
    return row;
}

SweepRows sweepRows(double Pi, double Latitude, double g) {
    SweepRows rows{};
    const extended c = latitudeCosine(Pi, Latitude);
    for (int i = 1; i <= kSweepRows; ++i) rows[std::size_t(i - 1)] = sweepRow(i, c, g);
    return rows;
}

namespace {

extended clamped(extended T, double low, double high) {
    if (T < low) return low;
    if (high < T) return high;
    return T;
}

}  // namespace

std::optional<double> crossingPeriod(double Pi, double Latitude, double g) {
    const extended c = latitudeCosine(Pi, Latitude);
    const SweepRow first = sweepRow(1, c, g);
    const SweepRow last = sweepRow(kSweepRows, c, g);
    const auto ratioAt = [&](double T) { return sweepAtPeriod(T, c, g).Retio; };
    // The ratio falls as the period grows: it crosses 1 in the range only if
    // it starts at or above 1 and ends at or below it.
    if (first.Retio < 1 || last.Retio > 1) return std::nullopt;

    extended T = c * c * (40000000_ext / 3600) / squareRoot(extended(first.R) * g);
    // The ratio goes as 1 / T^2, so T sqrt(ratio) is where it would be 1; a
    // step or two absorbs the rounding of the stored values.
    for (int step = 0; step < 8; ++step) {
        T = clamped(T, first.T, last.T);
        const double ratio = ratioAt(toDouble(T));
        if (std::fabs(ratio - 1) <= 1e-12) break;
        T = T * squareRoot(extended(ratio));
    }
    return toDouble(clamped(T, first.T, last.T));
}

}  // namespace earth
