#include "physics/impact.h"

#include "runtime/checked_math.h"

namespace earth {

double impactEnergy(double Pi, double Siz, double Den, double Vel) {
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

DayAfter dayAfter(double retio, double T) {
    DayAfter day{};
    day.hours = store(divide(1, retio) * T);
    day.shorterBySeconds = store((T - extended(day.hours)) * 3600);
    return day;
}

}  // namespace earth
