/*
 * Computes the values the command line prints by calling the window's physics functions and store
 * steps, so the numbers and the thrown errors match the window's. Each call builds its own ring
 * array and passes a hook that ignores progress, so no state is shared between calls.
 */
#include "cli/values.h"

#include "earth_form/earth_model.h"
#include "physics/layered_model.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"

namespace earth::cli {

namespace {

// The integrations report each ring to the window's progress bar; here nothing shows it.
const RingHook kNoProgress = [](int) {};

}  // namespace

Constants constants() {
    return {store(kStartPi), store(kStartGravity)};
}

double storedNumber(QStringView text) {
    return store(StrToFloat(toU16String(text)));
}

double impactMomento(bool liquidCore) {
    Rings M{};
    // With the liquid core, the momentum is integrated from kFirstMantleRing on, leaving the core
    // rings out; otherwise the whole-Earth constant is used.
    return liquidCore ? layeredMomentum(kFirstMantleRing, M, kNoProgress) : wholeEarthMomentum();
}

ImpactValues impactValues(double Pi, double Den, double Siz, double Vel, double Momento) {
    const Impact impact = impactOnRotation(Pi, Den, Siz, Vel, Momento);
    // Each force factor is computed from its after-impact ratio and then stored, once
    // impactOnRotation has returned.
    return {impact, store(forceFactor(impact.after.RetioR)),
            store(forceFactor(impact.after.RetioD))};
}

ImpactValues impactValues(double Pi, QStringView density, QStringView size, QStringView velocity,
                          double Momento) {
    // Three separate statements fix the reading order, because the evaluation order of arguments
    // inside one call is unspecified.
    const double Den = storedNumber(density);
    const double Siz = storedNumber(size);
    const double Vel = storedNumber(velocity);
    return impactValues(Pi, Den, Siz, Vel, Momento);
}

ModelValues modelValues(bool liquidCore) {
    Rings rings{};
    ModelValues v{};
    v.mass = layeredMass(rings, kNoProgress);
    v.meanDensityMass = meanDensityMass();
    // Start ring 0 integrates every ring, while kFirstMantleRing skips the liquid core.
    v.momentum = layeredMomentum(liquidCore ? kFirstMantleRing : 0, rings, kNoProgress);
    return v;
}

}  // namespace earth::cli
