#pragma once

// What the impact of an asteroid does to the Earth's rotation, one quantity at
// a time, so that a caller can show each result before the next one can fail.
// Every function returns the value as it is stored and throws the run-time
// errors of runtime/checked_math.h (EOverflow when a stored value leaves the
// double range, EZeroDivide for a division by zero).

#include <functional>

#include "runtime/extended.h"

namespace earth {

// The kinetic energy of a sphere of diameter Siz, density Den and speed Vel, J.
//   impactEnergy(3.141592, 1, 1, 1) -> 0.2617993333...
double impactEnergy(double Pi, double Siz, double Den, double Vel);

// The reference explosion, 9 * 10^13 J, and the energy as a multiple of it.
double referenceExplosion();
double explosionRatio(double Ene, double mc2);

// The asteroid's angular momentum about the Earth's axis: a mass of
// 1000 * (4/3) pi Siz^3 Den, times the speed, times a lever arm of 6400 km.
double asteroidMomentum(double Pi, double Siz, double Den, double Vel);

// The Earth's angular momentum the impact uses for the whole Earth,
// 1.63457 * 10^27 in the layered model's units.
double wholeEarthMomentum();

// The Earth's angular momentum after a prograde (R) and a retrograde (D) hit,
// and their ratios to the present one.
struct MomentumAfter {
    double AftR;
    double AftD;
    double RetioR;
    double RetioD;

    // A retrograde hit would turn the Earth backwards (zero does not).
    bool reversed() const { return AftD < 0; }
};
MomentumAfter momentumAfter(double Momento, double Change);

// The factor by which the centrifugal force changes: the square of the
// angular momentum ratio, in extended precision and never stored.
extended forceFactor(double retio);

// The day length, in hours, that the impact starts from: 23.8488.
double dayLength();

// The new day for an angular momentum ratio, in hours, and how much shorter
// than T it is, in seconds.
struct DayAfter {
    double hours;
    double shorterBySeconds;
};
DayAfter dayAfter(double retio, double T);

// Everything the impact calculation computes, in the order it computes it.
struct Impact {
    double Den, Siz, Vel;  // the asteroid: g/cm3, m (diameter), m/s
    double Ene;            // the impact energy, J
    double mc2;            // the reference explosion, J
    double Meg;            // Ene / mc2
    double Change;         // the asteroid's angular momentum
    double Momento;        // the Earth's angular momentum before the hit
    MomentumAfter after;
    double T;  // the day length the new days are measured from, h
    DayAfter prograde, retrograde;
};

// The steps of the calculation. After each step the hook sees the values that
// step computed (and every earlier one); later members are still zero.
enum class ImpactStep {
    Energy,            // Ene
    Ratio,             // mc2, Meg
    AsteroidMomentum,  // Change
    EarthMomentum,     // Momento
    After,             // after
    DayLength,         // T
    Days,              // prograde, retrograde
};
using ImpactHook = std::function<void(ImpactStep, const Impact&)>;

// Where the Earth's angular momentum comes from: called once, after the
// asteroid's momentum, with wholeEarthMomentum(); returns the value the
// impact uses (the same, or another model's, such as the Earth without its
// liquid core). Whatever it does happens before the EarthMomentum step.
using EarthMomentum = std::function<double(double wholeEarth)>;

// The impact of an asteroid of density Den, diameter Siz and speed Vel, with
// the calculator's Pi, step by step: onStep runs after each step, so that a
// caller can show each result before the next step can fail. Throws what the
// functions above throw, at the step that throws it.
// With the start-up values (3.6, 50, 21200, the whole Earth) prograde.hours
// is 23.8487962..., "23.848796" with "%3.6f".
Impact impactOnRotation(double Pi, double Den, double Siz, double Vel,
                        const EarthMomentum& earthMomentum, const ImpactHook& onStep);

// The same with a known Earth's angular momentum and nobody watching.
Impact impactOnRotation(double Pi, double Den, double Siz, double Vel, double Momento);

}  // namespace earth
