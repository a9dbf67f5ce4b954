#pragma once

#include "physics/rings.h"
#include "runtime/extended.h"

namespace earth {

// The constants start-up gives the model: pi truncated to 3.141592, and the
// standard gravity as the force in N on 1 kg.
inline const extended kStartPi = 3.141592_ext;
inline const extended kStartGravity = 9.80665_ext;

// The calculator's model state: zero until start-up gives it its defaults.
struct EarthModel {
    double Pi = 0;        // the truncated 3.141592
    double g = 0;         // gravity, N on 1 kg
    double Latitude = 0;  // degrees
    double R = 0;         // radius of the sweep, m
    double T = 0;         // hours: sweep period, or the day length of the impact
    double v = 0;         // surface speed, m/s
    double CF = 0;        // centrifugal force on 1 kg, N
    double Retio = 0;     // CF / g
    double Den = 0;       // impactor density, g/cm3
    double Siz = 0;       // impactor diameter, m
    double Vel = 0;       // impactor speed, m/s
    double mc2 = 0;       // energy reference, J
    double Meg = 0;       // impact energy / mc2
    double Momento = 0;   // the Earth's angular momentum, layered-model units
    Rings M{};            // angular momentum of each ring
    Rings S{};            // mass of each ring
};

}  // namespace earth
