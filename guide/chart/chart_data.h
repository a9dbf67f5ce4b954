#pragma once

// What the chart shows, as numbers: the sweep's rows for one latitude and the
// period at which the centrifugal force equals gravity.

#include <array>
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

// The period in hours, between the sweep's first and last rows (0.1 h and
// 24 h), at which the sweep's ratio Retio is 1, or nothing when the ratio
// stays below 1 over that range (near the poles).
//
// From the formulas, Retio(T) = c^4 (40,000,000 / 3600 / T)^2 / R / g with
// c = cos(Pi Latitude / 180), so Retio = 1 at T = c^2 (40,000,000 / 3600) /
// sqrt(R g). That value is then refined on the sweep's own stored arithmetic
// until its ratio is 1 to within 1e-12.
//   crossingPeriod({3.141592, 9.80665, 0})  -> 1.40251387...
//   crossingPeriod({3.141592, 9.80665, 80}) -> nullopt
std::optional<double> crossingPeriod(const SweepInputs& inputs);

struct ChartData {
    SweepInputs inputs;
    std::array<SweepRow, kSweepRows> rows{};  // row k is the sweep's row k + 1
    std::optional<double> crossing;           // as crossingPeriod()
};

// The chart's numbers: the very rows the calculator's sweep stores.
ChartData chartData(const SweepInputs& inputs);

}  // namespace earth
