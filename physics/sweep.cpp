#include "physics/sweep.h"

#include <cmath>

#include "runtime/checked_math.h"

namespace earth {

long double latitudeCosine(double Pi, double Latitude) {
    return std::cos(Pi * static_cast<long double>(Latitude) / 180);
}

SweepRow sweepRow(int i, double Pi, double Latitude, double g) {
    return sweepAtPeriod(store(divide(i, 10)), Pi, Latitude, g);
}

SweepRow sweepAtPeriod(double T, double Pi, double Latitude, double g) {
    SweepRow row{};
    row.T = T;
    row.R = 6400000;
    // The cosine is evaluated afresh for each use, as the formula reads.
    const auto c = [=] { return latitudeCosine(Pi, Latitude); };
    row.v = store(c() * divide(divide(40000000, row.T), 3600));
    row.CF = store(c() * (c() * divide(static_cast<long double>(row.v) * row.v, row.R)));
    row.Retio = store(divide(row.CF, g));
    return row;
}

}  // namespace earth
