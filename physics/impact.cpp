#include "physics/impact.h"

#include "runtime/checked_math.h"

namespace earth {

double impactEnergy(double Pi, double Siz, double Den, double Vel) {
    return store(1.0L / 12 * Pi * Siz * Siz * Siz * Den * Vel * Vel);
}

double referenceExplosion() {
    return store(1e13L * 9);
}

double explosionRatio(double Ene, double mc2) {
    return store(divide(Ene, mc2));
}

double asteroidMomentum(double Pi, double Siz, double Den, double Vel) {
    return store(1e5L * (((1e3L * (4.0L / 3 * Pi * Siz * Siz * Siz * Den)) * Vel) * 64));
}

double wholeEarthMomentum() {
    return store(1e27L * 1.63457L);
}

MomentumAfter momentumAfter(double Momento, double Change) {
    MomentumAfter after{};
    after.AftR = store(static_cast<long double>(Momento) + Change);
    after.AftD = store(static_cast<long double>(Momento) - Change);
    after.RetioR = store(divide(after.AftR, Momento));
    after.RetioD = store(divide(after.AftD, Momento));
    return after;
}

long double forceFactor(double retio) {
    return static_cast<long double>(retio) * retio;
}

double dayLength() {
    return store(23.8488L);
}

DayAfter dayAfter(double retio, double T) {
    DayAfter day{};
    day.hours = store(divide(1, retio) * T);
    day.shorterBySeconds = store((T - static_cast<long double>(day.hours)) * 3600);
    return day;
}

}  // namespace earth
