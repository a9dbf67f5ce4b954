#include "cli/result_records.h"

namespace earth::cli {

std::array<Value, 4> sweepRecord(const SweepRow& row) {
    return {{
        Value::of("period_h", row.T),
        Value::of("speed_m_s", row.v),
        Value::of("force_N", row.CF),
        Value::of("ratio", row.Retio),
    }};
}

std::array<Value, 19> impactRecord(const ImpactValues& v, bool liquidCore) {
    return {{
        Value::of("density_g_cm3", v.Den),
        Value::of("diameter_m", v.Siz),
        Value::of("velocity_m_s", v.Vel),
        Value::ofFlag("liquid_core", liquidCore),
        Value::of("energy_J", v.Ene),
        Value::of("explosion_ratio", v.Meg),
        Value::of("asteroid_momentum", v.Change),
        Value::of("momentum_now", v.Momento),
        Value::of("momentum_prograde", v.after.AftR),
        Value::of("momentum_retrograde", v.after.AftD),
        Value::of("momentum_ratio_prograde", v.after.RetioR),
        Value::of("momentum_ratio_retrograde", v.after.RetioD),
        Value::ofFlag("reversed", v.after.reversed()),
        Value::of("force_factor_prograde", v.factorR),
        Value::of("force_factor_retrograde", v.factorD),
        Value::of("day_prograde_h", v.prograde.hours),
        Value::of("day_change_prograde_s", v.prograde.shorterBySeconds),
        Value::of("day_retrograde_h", v.retrograde.hours),
        Value::of("day_change_retrograde_s", v.retrograde.shorterBySeconds),
    }};
}

std::array<Value, 4> modelRecord(const ModelValues& v, bool liquidCore) {
    return {{
        Value::ofFlag("liquid_core", liquidCore),
        Value::of("angular_momentum", v.momentum),
        Value::of("mass_kg", v.mass),
        Value::of("mean_density_mass_kg", v.meanDensityMass),
    }};
}

}  // namespace earth::cli
