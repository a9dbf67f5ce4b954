#pragma once

// The results as records with plain English names, for CSV and JSON.

#include <array>

#include "cli/records.h"
#include "cli/values.h"
#include "earth_form/impact_results.h"

namespace earth::cli {

// period_h, speed_m_s, force_N, ratio.
std::array<Value, 4> sweepRecord(const SweepRow& row);

// The inputs (density_g_cm3, diameter_m, velocity_m_s, liquid_core), then
// every result of the impact by its record name (earth_form/impact_results.h:
// energy_J, explosion_ratio, ..., day_change_retrograde_s), each as a double.
inline constexpr std::size_t kImpactInputs = 4;
std::array<Value, kImpactInputs + kImpactResults.size()> impactRecord(const ImpactValues& values,
                                                                      bool liquidCore);

// liquid_core, angular_momentum, mass_kg, mean_density_mass_kg.
std::array<Value, 4> modelRecord(const ModelValues& values, bool liquidCore);

}  // namespace earth::cli
