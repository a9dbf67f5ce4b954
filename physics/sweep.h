#pragma once

// The centrifugal force sweep: for rotation periods from 0.1 h to 24.0 h, the
// surface speed at a latitude, the centrifugal force on 1 kg and its ratio to
// gravity.

#include <array>
#include <optional>

#include "runtime/extended.h"

namespace earth {

inline constexpr int kSweepRows = 240;

// One row of the sweep, each value as it is stored.
struct SweepRow {
    double T;      // the rotation period, h
    double R;      // the radius, m
    double v;      // the surface speed, m/s
    double CF;     // the centrifugal force on 1 kg, N
    double Retio;  // CF / g
};

// cos(Pi * Latitude / 180), correctly rounded in extended precision and never
// stored. It is the same value every time: a sweep takes it once.
extended latitudeCosine(double Pi, double Latitude);

// Row i (1 to 240) of the sweep, for the period i / 10 h, at the latitude whose
// cosine is c (latitudeCosine): the speed on a circle of 40,000 km reduced by
// the cosine, and a force that falls with the fourth power of it.
//   sweepRow(240, latitudeCosine(3.141592, 0), 9.80665)
//     -> {24, 6400000, 462.96..., 0.0334..., 0.0034...}
SweepRow sweepRow(int i, extended c, double g);
// The same, taking the cosine of the latitude itself: for a single row.
SweepRow sweepRow(int i, double Pi, double Latitude, double g);

// The same formulas for any period T in hours (a row's T is i / 10): what the
// sweep would store for that period. Throws EZeroDivide for T = 0.
SweepRow sweepAtPeriod(double T, extended c, double g);
SweepRow sweepAtPeriod(double T, double Pi, double Latitude, double g);

// The whole sweep at a latitude: row k is sweepRow(k + 1, ...), the rows the
// calculator stores one after the other.
using SweepRows = std::array<SweepRow, kSweepRows>;
SweepRows sweepRows(double Pi, double Latitude, double g);

// The period in hours, between the sweep's first and last rows (0.1 h and
// 24 h), at which the sweep's ratio Retio is 1, or nothing when the ratio
// stays below 1 over that range (near the poles).
//
// From the formulas, Retio(T) = c^4 (40,000,000 / 3600 / T)^2 / R / g with
// c = cos(Pi Latitude / 180), so Retio = 1 at T = c^2 (40,000,000 / 3600) /
// sqrt(R g). That value is then refined on the sweep's own stored arithmetic
// until its ratio is 1 to within 1e-12.
//   crossingPeriod(3.141592, 0, 9.80665)  -> 1.40251387...
//   crossingPeriod(3.141592, 80, 9.80665) -> nullopt
std::optional<double> crossingPeriod(double Pi, double Latitude, double g);

}  // namespace earth
