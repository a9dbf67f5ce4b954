/*
 * Turns sweep, impact and model results into fixed arrays of named values for the CSV and JSON
 * writers. The order of the values is the order of the CSV columns and JSON members, so reordering
 * them changes every header and object a script reads.
 */
#include "cli/result_records.h"

#include "runtime/checked_math.h"

namespace earth::cli {

std::array<Value, 4> sweepRecord(const SweepRow& row) {
    return {{
        Value::of("period_h", row.T),
        Value::of("speed_m_s", row.v),
        Value::of("force_N", row.CF),
        Value::of("ratio", row.Retio),
    }};
}

std::array<Value, kImpactInputs + kImpactResults.size()> impactRecord(const ImpactValues& v,
                                                                      bool liquidCore) {
    // The list fills only the four inputs, and the remaining slots start as empty-named zeros
    // until the loop below overwrites every one.
    std::array<Value, kImpactInputs + kImpactResults.size()> record{{
        Value::of("density_g_cm3", v.Den),
        Value::of("diameter_m", v.Siz),
        Value::of("velocity_m_s", v.Vel),
        Value::ofFlag("liquid_core", liquidCore),
    }};
    for (std::size_t i = 0; i < kImpactResults.size(); ++i) {
        const ImpactResult& result = kImpactResults[i];
        // A result with a flag getter becomes a true/false value; any other result is passed
        // through store before it becomes a number.
        record[kImpactInputs + i] = result.flag ? Value::ofFlag(result.record, result.flag(v))
                                                : Value::of(result.record, store(result.value(v)));
    }
    return record;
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
