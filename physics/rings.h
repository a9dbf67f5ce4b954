#pragma once

#include <array>

#include "physics/layers.h"
#include "runtime/checked_math.h"

namespace earth {

// One stored sum per ring of the layered model.
using Rings = std::array<double, kRingCount>;

// Sums the layered model ring by ring, from ring `first` to ring `last`.
//
// Before ring j is summed, onRing(p) runs with p the number of rings reached so
// far (1 for the first). Each i from 0 to j then contributes
// term(jj * jj - ii * ii, d), with jj = 10 j, ii = 10 i, the difference of
// squares in 32-bit integers and d the ring's density; term returns the stored
// double, and the running sum is stored after each term. Each ring's sum goes
// into rings[j]; then the rings are added up in ascending order, stored at each
// step, and the total is returned. Rings outside first..last are not touched.
// Throws EOverflow when a stored sum leaves the double range.
template <class Term, class OnRing>
double sumRings(int first, int last, Rings& rings, Term term, OnRing onRing) {
    double sum = 0;
    int p = 0;
    for (int j = first; j <= last; ++j) {
        const int jj = 10 * j;
        p = p + 1;
        onRing(p);
        const double d = layers::density(j);
        for (int i = 0; i <= j; ++i) {
            const int ii = 10 * i;
            sum = storeSum(sum, term(jj * jj - ii * ii, d));
        }
        rings[std::size_t(j)] = sum;
        sum = 0;
    }
    for (int j = first; j <= last; ++j) sum = storeSum(sum, rings[j]);
    return sum;
}

}  // namespace earth
