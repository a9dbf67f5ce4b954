// What the impact of an asteroid does to the Earth's rotation, on the panel.

#include "earth_form/earth_form.h"
#include "earth_form/impact_results.h"
#include "physics/impact.h"

namespace earth {

void TEarth::AsteroidCalcClick(Sender) {
    Den = readNumber(Field::EditDencity);
    Siz = readNumber(Field::EditSize);
    Vel = readNumber(Field::EditVelocity);

    // Without the liquid core, the layered model replaces the whole Earth's
    // angular momentum before the impact goes on with it.
    const auto earthMomentum = [this](double wholeEarth) {
        Momento = wholeEarth;
        if (m_view.isChecked(Option::RadioNC)) MomClick();
        return Momento;
    };
    // Each step's model variables and labels as soon as the step is done, so
    // that a step that fails leaves what came before it written.
    const auto showStep = [this](ImpactStep step, const Impact& impact) {
        if (step == ImpactStep::Ratio) {
            mc2 = impact.mc2;
            Meg = impact.Meg;
        } else if (step == ImpactStep::DayLength) {
            T = impact.T;
        }
        for (const ImpactResult& result : kImpactResults)
            if (result.step == step && result.field)
                assign(*result.field, impactText(result, impact));
    };
    impactOnRotation(Pi, Den, Siz, Vel, earthMomentum, showStep);
}

}  // namespace earth
