#pragma once

#include <array>

#include "earth_form/earth_form.h"
#include "physics/layers.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace earth {

// Sums the layered model ring by ring, from ring `first` to the surface.
//
// For ring j, each i from 0 to j contributes term(jj * jj - ii * ii, d), with
// jj = 10 j, ii = 10 i, the difference of squares in 32-bit integers and d the
// ring's density; term returns the stored double. Each ring's sum goes into
// rings[j], then the rings are added up in ascending order. The progress bar and
// the percentage label move once per ring.
template <class Term>
double sumRings(TEarth& earth, int first, std::array<double, kRingCount>& rings, Term term) {
    View& view = earth.view();
    double sum = 0;
    int p = 0;
    for (int j = first; j <= layers::Re; ++j) {
        const int jj = 10 * j;
        p = p + 1;
        view.setProgress(p);
        const double per = store(divide(p, view.progressMax()) * 100);
        earth.assign(Field::LabelP, Format(u"%3.2f", per));
        const double d = layers::density(j);
        for (int i = 0; i <= j; ++i) {
            const int ii = 10 * i;
            sum = store(sum + term(jj * jj - ii * ii, d));
        }
        rings[j] = sum;
        sum = 0;
    }
    for (int j = first; j <= layers::Re; ++j) sum = store(sum + rings[j]);
    return sum;
}

}  // namespace earth
