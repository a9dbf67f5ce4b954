/*
 * Gathers the chart's numbers for one latitude: the sweep rows and the period at which the
 * centrifugal force equals gravity.
 */
#include "guide/chart/chart_data.h"

namespace earth {

std::optional<double> crossingPeriod(const SweepInputs& in) {
    return crossingPeriod(in.Pi, in.Latitude, in.g);
}

ChartData chartData(const SweepInputs& inputs) {
    ChartData data;
    data.inputs = inputs;
    data.rows = sweepRows(inputs.Pi, inputs.Latitude, inputs.g);
    data.crossing = crossingPeriod(inputs);
    return data;
}

}  // namespace earth
