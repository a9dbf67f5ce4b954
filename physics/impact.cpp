/*
 * Works out how an impact changes the Earth's rotation in stages: energy, its ratio to a reference
 * value, the asteroid's momentum, the Earth's, the momentum with the asteroid's added and
 * subtracted, and the day's length for each. impactOnRotation fills one Impact in that order and
 * calls onStep after each stage with the fields set so far; earthMomentum receives
 * wholeEarthMomentum() and returns the value actually used.
 */
#include "physics/impact.h"

#include "runtime/checked_math.h"

namespace earth {

double impactEnergy(double Pi, double Siz, double Den, double Vel) {
    // (1/12)·Pi·Siz³·Den·Vel² is (Pi/6)·Siz³·Den times Vel² halved; extended(1) keeps the whole
    // product in extended precision until the single store.
    return store(extended(1) / 12 * Pi * Siz * Siz * Siz * Den * Vel * Vel);
}

double referenceExplosion() {
    return store(1e13_ext * 9);
}

double explosionRatio(double Ene, double mc2) {
    return store(divide(Ene, mc2));
}

double asteroidMomentum(double Pi, double Siz, double Den, double Vel) {
    return store(1e5_ext *
                 (((1e3_ext * (extended(4) / 3 * Pi * Siz * Siz * Siz * Den)) * Vel) * 64));
}

double wholeEarthMomentum() {
    return store(1e27_ext * 1.63457_ext);
}

// Both ratios divide by the Earth's momentum: Momento 100 and Change 1 give RetioR 1.01 and RetioD
// 0.99.
MomentumAfter momentumAfter(double Momento, double Change) {
    MomentumAfter after{};
    after.AftR = store(extended(Momento) + Change);
    after.AftD = store(extended(Momento) - Change);
    after.RetioR = store(divide(after.AftR, Momento));
    after.RetioD = store(divide(after.AftD, Momento));
    return after;
}

extended forceFactor(double retio) {
    return extended(retio) * retio;
}

double dayLength() {
    return store(23.8488_ext);
}

// The new day is T/retio and the change is (T − hours)·3600 seconds: T = 24 and retio 1.01 give
// about 23.762 h, some 855 s shorter. A retio below 1 gives a longer day and a negative
// shorterBySeconds.
DayAfter dayAfter(double retio, double T) {
    DayAfter day{};
    day.hours = store(divide(1, retio) * T);
    day.shorterBySeconds = store((T - extended(day.hours)) * 3600);
    return day;
}

Impact impactOnRotation(double Pi, double Den, double Siz, double Vel,
                        const EarthMomentum& earthMomentum, const ImpactHook& onStep) {
    Impact v{};
    v.Den = Den;
    v.Siz = Siz;
    v.Vel = Vel;
    v.Ene = impactEnergy(Pi, Siz, Den, Vel);
    onStep(ImpactStep::Energy, v);
    v.mc2 = referenceExplosion();
    v.Meg = explosionRatio(v.Ene, v.mc2);
    onStep(ImpactStep::Ratio, v);
    v.Change = asteroidMomentum(Pi, Siz, Den, Vel);
    onStep(ImpactStep::AsteroidMomentum, v);
    v.Momento = earthMomentum(wholeEarthMomentum());
    onStep(ImpactStep::EarthMomentum, v);
    v.after = momentumAfter(v.Momento, v.Change);
    onStep(ImpactStep::After, v);
    v.T = dayLength();
    onStep(ImpactStep::DayLength, v);
    v.prograde = dayAfter(v.after.RetioR, v.T);
    v.retrograde = dayAfter(v.after.RetioD, v.T);
    onStep(ImpactStep::Days, v);
    return v;
}

// The short form ignores wholeEarthMomentum's value, uses the given Momento, and reports no steps.
Impact impactOnRotation(double Pi, double Den, double Siz, double Vel, double Momento) {
    return impactOnRotation(
        Pi, Den, Siz, Vel, [Momento](double) { return Momento; }, [](ImpactStep, const Impact&) {});
}

}  // namespace earth
