// What the impact of an asteroid does to the Earth's rotation, on the panel.

#include "earth_form/earth_form.h"
#include "physics/impact.h"
#include "runtime/number_text.h"

namespace earth {

void TEarth::AsteroidCalcClick(Sender) {
    Den = readNumber(Field::EditDencity);
    Siz = readNumber(Field::EditSize);
    Vel = readNumber(Field::EditVelocity);

    const double Ene = impactEnergy(Pi, Siz, Den, Vel);
    assign(Field::energy, Format(u"%3.4f", Ene) + u" [J]");

    mc2 = referenceExplosion();
    Meg = explosionRatio(Ene, mc2);
    assign(Field::megaton, Format(u"%8.4f", Meg) + u"　倍（10kトン原爆との比)");

    const double Change = asteroidMomentum(Pi, Siz, Den, Vel);
    assign(Field::AsteroidM, Format(u"%9.4f", Change));

    Momento = wholeEarthMomentum();
    if (m_view.isChecked(Option::RadioNC)) MomClick();
    assign(Field::NowM, Format(u"%6.8f", Momento));

    const MomentumAfter after = momentumAfter(Momento, Change);
    const bool reversed = after.reversed();
    assign(Field::AfterMR, Format(u"%6.8f", after.AftR) + u"（順行）");
    assign(Field::AfterMD, Format(u"%6.8f", after.AftD) + (reversed ? u" (逆回転）" : u"（逆行）"));
    assign(Field::AfterCFR, Format(u"%8.6f", forceFactor(after.RetioR)) + u"  倍" + u"（順行）");
    assign(Field::afterCFD, Format(u"%8.6f", forceFactor(after.RetioD)) +
                                (reversed ? u" 倍(逆回転）" : u"  倍（逆行）"));

    T = dayLength();
    const DayAfter prograde = dayAfter(after.RetioR, T);
    const DayAfter retrograde = dayAfter(after.RetioD, T);

    assign(Field::LabelDayR, Format(u"%3.6f", prograde.hours) + u" 時間");
    assign(Field::LabelDifH, Format(u"%3.6f", prograde.shorterBySeconds) + u" 秒");
    assign(Field::LabelDayD,
           Format(u"%3.6f", retrograde.hours) + (reversed ? u" (逆回転）" : u" 時間"));
    assign(Field::LabelDifS, Format(u"%3.6f", retrograde.shorterBySeconds) + u" 秒");
}

}  // namespace earth
