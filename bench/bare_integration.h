#pragma once

// The floor of the layered integrations: the same arithmetic as
// layeredMomentum and layeredMass, rounded to double at the same points, with
// no overflow checks, no per-ring hook and no view; in `extended` or in the
// extended type X given.

#include <type_traits>

#include "physics/layered_model.h"
#include "runtime/soft_extended.h"

namespace earth::bench {

// A stored sum of two doubles as the calculator takes it in X: in double
// arithmetic on the software type (storedSum).
template <class X>
double bareSum(double a, double b) {
    if constexpr (std::is_same_v<X, SoftExtended>)
        return storedSum(a, b, [](const X& sum) { return toDouble(sum); });
    else
        return toDouble(X(a) + b);
}

// sum over rings j >= first and i <= j of term(jj * jj - ii * ii, d)
template <class X, class Term>
double bareRingSum(int first, Rings& rings, Term term) {
    namespace L = layers;
    for (int j = first; j <= L::Re; ++j) {
        const int jj = 10 * j;
        const double d = L::density(j);
        double sum = 0;
        for (int i = 0; i <= j; ++i) {
            const int ii = 10 * i;
            sum = bareSum<X>(sum, term(jj * jj - ii * ii, d));
        }
        rings[j] = sum;
    }
    double total = 0;
    for (int j = first; j <= L::Re; ++j) total = bareSum<X>(total, rings[j]);
    return total;
}

template <class X = extended>
double bareIntegration(int first, Rings& rings) {
    const double Om = toDouble(2 * X(layers::pi) / 86400);
    const double C = toDouble(X(1e17) * (4 * X(layers::pi)) * Om);  // 1e17 is exact as a double
    return bareRingSum<X>(first, rings,
                          [C](int squares, double d) { return toDouble(X(squares) * C * d); });
}

template <class X = extended>
double bareMassIntegration(Rings& rings) {
    const double C = toDouble(X(1e14) * (4 * X(layers::pi)));
    return bareRingSum<X>(
        0, rings, [C](int squares, double d) { return toDouble(squareRoot(X(squares)) * C * d); });
}

}  // namespace earth::bench
