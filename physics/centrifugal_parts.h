#pragma once

// The centrifugal force as it really acts, beside the sweep's: on a sphere
// turning once in T hours, a point at latitude phi goes round a circle of
// radius R cos(phi), and the force on 1 kg points away from the axis. Its part
// against gravity falls with cos^2(phi), its part along the ground with
// cos(phi) sin(phi); the sweep's CF falls with cos^4(phi). All with the
// sweep's own constants (the 40,000 km circle and R = 6,400,000 m), so that
// the two stand side by side.

#include "physics/sweep.h"

namespace earth {

// The centrifugal force on 1 kg, N, at the period T (h) and the latitude whose
// cosine is c and sine s, split into its parts, with the sweep's value beside.
struct CentrifugalParts {
    double equator;     // at the equator: v^2 / R with the equator's speed
    double whole;       // away from the axis: equator * c
    double vertical;    // its part against gravity: equator * c^2
    double horizontal;  // its part along the ground, towards the equator: equator * c * s
    double sweep;       // the sweep's CF: equator * c^4
};
//   centrifugalParts(24, latitudeCosine(3.141592, 60), latitudeSine(3.141592, 60), 9.80665)
//     -> {0.0335, 0.0167, 0.0084, 0.0145, 0.0021}
CentrifugalParts centrifugalParts(double T, extended c, extended s, double g);

// sin(Pi * Latitude / 180) with the program's Pi, as cos(Pi (Latitude - 90) / 180).
extended latitudeSine(double Pi, double Latitude);

// The ratio to gravity of the part against gravity, for row i (1 to 240) of
// the sweep: the chart's comparison line beside the sweep's Retio.
//   verticalRatio(240, latitudeCosine(3.141592, 60), 9.80665) -> 0.000854 (Retio 0.000213)
double verticalRatio(int i, extended c, double g);

}  // namespace earth
