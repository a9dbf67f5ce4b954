// The Earth's mass from the layered model, beside the mass from the mean density.

#include <cmath>

#include "earth_form/earth_form.h"
#include "physics/rings.h"

namespace earth {

void TEarth::MasClick(Sender) {
    const double C = store(1e14L * (4 * static_cast<long double>(layers::pi)));
    m_view.setProgress(0);

    const double total = sumRings(*this, 0, S, [C](int squares, double d) {
        return store(std::sqrt(static_cast<long double>(squares)) * C * d);
    });

    // A sphere of radius 6378 km with the mean density 5.5 g/cm3.
    const double HE =
        store(1e3L * ((1e18L * (4.0L / 3 * layers::pi * 6.378L * 6.378L * 6.378L)) * 5.5L));
    assign(Field::HEarth, QStringLiteral("平均質量") + Format(u"%3.2f", HE));
    assign(Field::Edit8, Format(u"%7.2f", total));
}

}  // namespace earth
