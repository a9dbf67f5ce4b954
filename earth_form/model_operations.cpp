// The layered Earth model: the angular momentum and the mass, ring by ring.

#include "earth_form/earth_form.h"
#include "physics/layered_model.h"
#include "runtime/number_text.h"

namespace earth {

void TEarth::showRingProgress(int ringsReached) {
    m_view.setProgress(ringsReached);
    // The percentage of the bar's range: ringsReached 3 with a progressMax of 12 gives 25, shown
    // as "25.00".
    const double per = store(divide(ringsReached, m_view.progressMax()) * 100);
    assign(Field::LabelP, Format(u"%3.2f", per));
}

void TEarth::MomClick(Sender) {
    // With the RadioNC option checked, the sum starts at the first mantle ring; otherwise it
    // starts at ring 0.
    const int RS = m_view.isChecked(Option::RadioNC) ? kFirstMantleRing : 0;
    const double TM = layeredMomentum(RS, M, [this](int p) { showRingProgress(p); });

    const std::u16string text = Format(u"%7.2f", TM);
    // The same text goes to the model's field and to the impact panel's current-momentum label.
    assign(Field::Edit7, text);
    assign(Field::NowM, text);
    Momento = TM;
}

void TEarth::MasClick(Sender) {
    // The bar starts from zero before the mass sum reports its rings.
    m_view.setProgress(0);
    const double T = layeredMass(S, [this](int p) { showRingProgress(p); });
    const double HE = meanDensityMass();
    assign(Field::HEarth, u"平均質量" + Format(u"%3.2f", HE));
    assign(Field::Edit8, Format(u"%7.2f", T));
}

}  // namespace earth
