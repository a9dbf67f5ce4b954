#pragma once

// What the chart shows, as numbers: the sweep's rows for one latitude and the
// period at which the centrifugal force equals gravity.

#include <optional>

#include "physics/sweep.h"

namespace earth {

// The sweep's constants and the latitude, as the calculator holds them.
struct SweepInputs {
    double Pi = 0;
    double g = 0;
    double Latitude = 0;

    friend bool operator==(const SweepInputs&, const SweepInputs&) = default;
};

// The period at which the sweep's ratio is 1 (physics/sweep.h), or nothing.
std::optional<double> crossingPeriod(const SweepInputs& inputs);

struct ChartData {
    SweepInputs inputs;
    SweepRows rows{};                // row k is the sweep's row k + 1
    std::optional<double> crossing;  // as crossingPeriod()
};

// The chart's numbers: the very rows the calculator's sweep stores.
ChartData chartData(const SweepInputs& inputs);

}  // namespace earth
