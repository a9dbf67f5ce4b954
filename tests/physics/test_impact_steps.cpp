// The impact step by step: the order of the steps, what each one has computed
// when it is reported, and where the Earth's angular momentum is asked for.

#include <QTest>
#include <vector>

#include "physics/impact.h"
#include "runtime/checked_math.h"
#include "runtime/errors.h"

using namespace earth;

namespace {

const double kPi = store(3.141592_ext);

// What the hook and the momentum source saw, in the order they saw it: a step,
// or -1 for the request of the Earth's angular momentum.
struct Seen {
    std::vector<int> events;
    std::vector<Impact> atStep;
};

Impact watched(double Den, double Siz, double Vel, Seen& seen) {
    return impactOnRotation(
        kPi, Den, Siz, Vel,
        [&seen](double wholeEarth) {
            seen.events.push_back(-1);
            return wholeEarth;
        },
        [&seen](ImpactStep step, const Impact& v) {
            seen.events.push_back(int(step));
            seen.atStep.push_back(v);
        });
}

}  // namespace

class ImpactStepsTest : public QObject {
    Q_OBJECT

private slots:
    void stepsInOrder();
    void eachStepHasItsValues();
    void failingStepReportsWhatCameBefore();
    void sameAsTheFormulas();
};

// The momentum source runs after the asteroid's momentum and before the step
// that reports the Earth's: a caller can run another integration there.
void ImpactStepsTest::stepsInOrder() {
    Seen seen;
    watched(3.6, 50, 21200, seen);
    const std::vector<int> expected = {int(ImpactStep::Energy),           int(ImpactStep::Ratio),
                                       int(ImpactStep::AsteroidMomentum), -1,
                                       int(ImpactStep::EarthMomentum),    int(ImpactStep::After),
                                       int(ImpactStep::DayLength),        int(ImpactStep::Days)};
    QCOMPARE(seen.events, expected);
}

// At each step the values of that step are there and the later ones not yet.
void ImpactStepsTest::eachStepHasItsValues() {
    Seen seen;
    const Impact done = watched(3.6, 50, 21200, seen);
    const auto& at = seen.atStep;
    QCOMPARE(at.size(), std::size_t(7));
    QCOMPARE(at[0].Ene, done.Ene);
    QCOMPARE(at[0].Meg, 0.0);
    QCOMPARE(at[1].Meg, done.Meg);
    QCOMPARE(at[1].mc2, 9e13);
    QCOMPARE(at[1].Change, 0.0);
    QCOMPARE(at[2].Change, done.Change);
    QCOMPARE(at[2].Momento, 0.0);
    QCOMPARE(at[3].Momento, wholeEarthMomentum());
    QCOMPARE(at[3].after.AftR, 0.0);
    QCOMPARE(at[4].after.AftR, done.after.AftR);
    QCOMPARE(at[4].T, 0.0);
    QCOMPARE(at[5].T, dayLength());
    QCOMPARE(at[5].prograde.hours, 0.0);
    QCOMPARE(at[6].retrograde.hours, done.retrograde.hours);
}

// A retrograde angular momentum of exactly zero divides by zero in the new
// day: every step before it has been reported, the day's step not.
void ImpactStepsTest::failingStepReportsWhatCameBefore() {
    Seen seen;
    bool thrown = false;
    try {
        watched(1, 1, 60972644402901452.0, seen);
    } catch (const EZeroDivide&) {
        thrown = true;
    }
    QVERIFY(thrown);
    QCOMPARE(seen.events.back(), int(ImpactStep::DayLength));
    QCOMPARE(seen.atStep.back().after.AftD, 0.0);
}

// The values are those of the quantity functions, step for step.
void ImpactStepsTest::sameAsTheFormulas() {
    const double Den = 1, Siz = 100000, Vel = 100000;
    const Impact v = impactOnRotation(kPi, Den, Siz, Vel, 1.5e27);
    QCOMPARE(v.Ene, impactEnergy(kPi, Siz, Den, Vel));
    QCOMPARE(v.Meg, explosionRatio(v.Ene, referenceExplosion()));
    QCOMPARE(v.Change, asteroidMomentum(kPi, Siz, Den, Vel));
    QCOMPARE(v.Momento, 1.5e27);
    const MomentumAfter after = momentumAfter(1.5e27, v.Change);
    QVERIFY(after.reversed());
    QCOMPARE(v.after.AftD, after.AftD);
    QCOMPARE(v.after.RetioD, after.RetioD);
    QCOMPARE(v.retrograde.hours, dayAfter(after.RetioD, dayLength()).hours);
    QCOMPARE(v.prograde.shorterBySeconds, dayAfter(after.RetioR, dayLength()).shorterBySeconds);
}

QTEST_APPLESS_MAIN(ImpactStepsTest)
#include "test_impact_steps.moc"
