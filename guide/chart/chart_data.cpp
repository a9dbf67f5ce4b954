#include "guide/chart/chart_data.h"

#include <algorithm>
#include <cmath>

namespace earth {

namespace {

double ratioAt(double T, const SweepInputs& in) {
    return sweepAtPeriod(T, in.Pi, in.Latitude, in.g).Retio;
}

}  // namespace

std::optional<double> crossingPeriod(const SweepInputs& in) {
    const double first = sweepRow(1, in.Pi, in.Latitude, in.g).T;
    const double last = sweepRow(kSweepRows, in.Pi, in.Latitude, in.g).T;
    // The ratio falls as the period grows: it crosses 1 in the range only if
    // it starts at or above 1 and ends at or below it.
    if (ratioAt(first, in) < 1 || ratioAt(last, in) > 1) return std::nullopt;

    const extended c = latitudeCosine(in.Pi, in.Latitude);
    const extended R = sweepRow(1, in.Pi, in.Latitude, in.g).R;
    extended T = c * c * (40000000_ext / 3600) / squareRoot(R * extended(in.g));
    // The ratio goes as 1 / T^2, so T sqrt(ratio) is where it would be 1; a
    // step or two absorbs the rounding of the stored values.
    for (int step = 0; step < 8; ++step) {
        T = std::clamp<extended>(T, first, last);
        const double ratio = ratioAt(toDouble(T), in);
        if (std::fabs(ratio - 1) <= 1e-12) break;
        T *= squareRoot(extended(ratio));
    }
    return toDouble(std::clamp<extended>(T, first, last));
}

ChartData chartData(const SweepInputs& inputs) {
    ChartData data;
    data.inputs = inputs;
    for (int i = 1; i <= kSweepRows; ++i)
        data.rows[i - 1] = sweepRow(i, inputs.Pi, inputs.Latitude, inputs.g);
    data.crossing = crossingPeriod(inputs);
    return data;
}

}  // namespace earth
