#include "physics/sweep.h"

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

}  // namespace earth
