#pragma once

// The values the calculator stores, for the commands' CSV and JSON: the
// calculator's own formulas (physics/), so that a failure is the same failure
// at the same step.

#include <QStringView>
#include <array>

#include "physics/impact.h"
#include "physics/sweep.h"

namespace earth::cli {

// The constants start-up gives the calculator: the truncated Pi and gravity.
struct Constants {
    double Pi;
    double g;
};
Constants constants();

// A number typed into a field, as the calculator stores it.
// Throws EConvertError for text that is not a number, EOverflow beyond a double.
double storedNumber(QStringView text);

// The sweep's 240 rows at a latitude.
using earth::SweepRows;
using earth::sweepRows;

// The Earth's angular momentum the impact starts from: the whole Earth's
// constant, or the layered model's value without the liquid core.
double impactMomento(bool liquidCore);

// Everything the impact calculation stores, in the order it stores it
// (physics/impact.h), with the force factors, which the calculator formats
// from their extended values, stored as doubles: the only step the window
// does not have.
struct ImpactValues : Impact {
    double factorR, factorD;
};

// Throws what the impact calculation throws, at the same steps; then EOverflow
// when a force factor is beyond the double range (the window shows those).
//   impactValues(3.141592, 3.6, 50, 21200, 1.63457e27).Ene -> 52948391568000.008
ImpactValues impactValues(double Pi, double Den, double Siz, double Vel, double Momento);

// The same from the three field texts, read in the order the calculator reads
// them, so that the first bad one is the one reported.
ImpactValues impactValues(double Pi, QStringView density, QStringView size, QStringView velocity,
                          double Momento);

// The layered Earth model as the two model buttons compute it.
struct ModelValues {
    double momentum;         // Edit7: from ring 0, or from ring 350 without the core
    double mass;             // Edit8, kg
    double meanDensityMass;  // HEarth, kg
};
ModelValues modelValues(bool liquidCore);

}  // namespace earth::cli
