#pragma once

// The floor of the angular momentum integration: the same arithmetic as
// layeredMomentum, rounded to double at the same points, with no overflow
// checks, no per-ring hook and no view.

#include "physics/layered_model.h"

namespace earth::bench {

inline double bareIntegration(int first, Rings& rings) {
    namespace L = layers;
    const double Om = static_cast<double>(2 * static_cast<long double>(L::pi) / 86400);
    const double C = static_cast<double>(1e17L * (4 * static_cast<long double>(L::pi)) * Om);
    for (int j = first; j <= L::Re; ++j) {
        const int jj = 10 * j;
        const double d = L::density(j);
        double sum = 0;
        for (int i = 0; i <= j; ++i) {
            const int ii = 10 * i;
            const double Mo =
                static_cast<double>(static_cast<long double>(jj * jj - ii * ii) * C * d);
            sum = static_cast<double>(static_cast<long double>(sum) + Mo);
        }
        rings[j] = sum;
    }
    double total = 0;
    for (int j = first; j <= L::Re; ++j)
        total = static_cast<double>(static_cast<long double>(total) + rings[j]);
    return total;
}

}  // namespace earth::bench
