#pragma once

// The results as records with plain English names, for CSV and JSON.

#include <array>

#include "cli/records.h"
#include "cli/values.h"

namespace earth::cli {

// period_h, speed_m_s, force_N, ratio.
std::array<Value, 4> sweepRecord(const SweepRow& row);

// The inputs (density_g_cm3, diameter_m, velocity_m_s, liquid_core), then
// every value the impact stores: energy_J, explosion_ratio, asteroid_momentum,
// momentum_now, momentum_prograde, momentum_retrograde, the two momentum
// ratios, reversed (a retrograde hit turns the Earth backwards), the force
// factors, and the new day and how much shorter it is, each way.
std::array<Value, 19> impactRecord(const ImpactValues& values, bool liquidCore);

// liquid_core, angular_momentum, mass_kg, mean_density_mass_kg.
std::array<Value, 4> modelRecord(const ModelValues& values, bool liquidCore);

}  // namespace earth::cli
