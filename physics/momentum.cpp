// The Earth's rotational angular momentum from the layered model.

#include "earth_form/earth_form.h"
#include "physics/rings.h"

namespace earth {

// First ring that turns when the liquid core is left out (3500 km).
constexpr int kFirstMantleRing = layers::h2;

void TEarth::MomClick(Sender) {
    const double Om = store(2 * static_cast<long double>(layers::pi) / 86400);
    const double C = store(1e17L * (4 * static_cast<long double>(layers::pi)) * Om);
    const int RS = m_view.isChecked(Option::RadioNC) ? kFirstMantleRing : 0;

    const double TM = sumRings(*this, RS, M, [C](int squares, double d) {
        return store(static_cast<long double>(squares) * C * d);
    });

    const QString text = Format(u"%7.2f", TM);
    assign(Field::Edit7, text);
    assign(Field::NowM, text);
    Momento = TM;
}

}  // namespace earth
