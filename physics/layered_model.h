#pragma once

// The layered Earth model integrated ring by ring: the rotational angular
// momentum and the mass, with the mass that follows from the mean density.

#include <functional>

#include "physics/rings.h"

namespace earth {

// Runs once per ring before it is summed, with the number of rings reached so
// far: 641 times for the whole Earth, 291 without the core.
using RingHook = std::function<void(int ringsReached)>;

// First ring that turns when the liquid core is left out (3500 km).
inline constexpr int kFirstMantleRing = layers::h2;

// The Earth's angular momentum in the model's units, from ring `firstRing` (0
// for the whole Earth, kFirstMantleRing without the liquid core) to the
// surface. Writes each ring's sum into rings[firstRing..640], reads no other.
//   layeredMomentum(0, M, hook) formats as "1.63457005986981104E27" with "%7.2f"
double layeredMomentum(int firstRing, Rings& rings, const RingHook& onRing);

// The Earth's mass in kg from the layered model, always the whole Earth.
// Writes each ring's sum into rings[0..640].
//   layeredMass(S, hook) formats as "5.97010504825487738E24" with "%7.2f"
double layeredMass(Rings& rings, const RingHook& onRing);

// A sphere of radius 6378 km with the mean density 5.5 g/cm3, in kg.
double meanDensityMass();

}  // namespace earth
