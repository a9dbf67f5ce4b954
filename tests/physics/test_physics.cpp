// The layered Earth model and the impact on rotation, on a headless view.

#include <QTest>

#include "physics/impact.h"
#include "physics/layered_model.h"
#include "physics/layers.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/earth_fixture.h"
#include "tests/support/expect_throw.h"
#include "tests/support/impact_cases.h"

using namespace earth;
using earth::testing::addImpactCases;
using earth::testing::HeadlessEarth;
using earth::testing::kImpactLabels;

namespace {

// The texts that Format with "%7.2f" gives for the ring sum of angular momentum: from ring 0 for
// the whole Earth, and from kFirstMantleRing when the core is left out.
const QString kWholeEarth = QStringLiteral("1.63457005986981104E27");
const QString kWithoutCore = QStringLiteral("1.36019587090748311E27");

}  // namespace

class PhysicsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and data row, so formatting and parsing always use '.'
    // whatever separator an earlier test left behind.
    void init() { FormatSettings.DecimalSeparator = u'.'; }

    void layerTable();
    void ringHook_data();
    void ringHook();
    void retrogradeZeroIsNotReversed();
    void momentum_data();
    void momentum();
    void coreLeftOutSkipsInnerRings();
    void mass();

    void impact_data();
    void impact();
    void withoutCoreEveryRecomputation();
    void failures_data();
    void failures();
    void zeroRetrograde();
};

// Each pair checks the last ring of one layer and the first ring of the next, so a boundary that
// moves by one ring fails here.
void PhysicsTest::layerTable() {
    QCOMPARE(layers::density(0), 14.0);
    QCOMPARE(layers::density(130), 14.0);
    QCOMPARE(layers::density(131), 12.0);
    QCOMPARE(layers::density(350), 12.0);
    QCOMPARE(layers::density(351), 6.2);
    QCOMPARE(layers::density(620), 6.2);
    QCOMPARE(layers::density(621), 3.2);
    QCOMPARE(layers::density(640), 3.2);
}

void PhysicsTest::ringHook_data() {
    QTest::addColumn<bool>("mass");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("total");  // "%7.2f"
    QTest::newRow("momentum, whole Earth") << false << 0 << kWholeEarth;
    QTest::newRow("momentum, core left out") << false << kFirstMantleRing << kWithoutCore;
    QTest::newRow("mass") << true << 0 << QStringLiteral("5.97010504825487738E24");
}

// The formulas without a calculator: the hook runs once per ring with the
// count reached so far, rings below the first are neither written nor read,
// and the total is the ascending sum of the rings.
void PhysicsTest::ringHook() {
    QFETCH(bool, mass);
    QFETCH(int, first);
    QFETCH(QString, total);
    // Every ring starts at -1, so a ring below first that the layered function wrote or read would
    // show up as no longer -1.
    Rings rings;
    rings.fill(-1);
    QList<int> reached;
    const RingHook hook = [&reached](int p) { reached.append(p); };
    const double sum = mass ? layeredMass(rings, hook) : layeredMomentum(first, rings, hook);

    // The hook is called kRingCount - first times and counts from 1 whatever the first ring is.
    // With first = kFirstMantleRing, the first call still passes 1.
    QCOMPARE(reached.size(), kRingCount - first);
    for (int k = 0; k < reached.size(); ++k) QCOMPARE(reached[k], k + 1);
    for (int j = 0; j < first; ++j) QCOMPARE(rings[j], -1.0);
    double ascending = 0;
    // The expected total is rebuilt in ascending ring order, adding each ring in extended
    // precision and storing after every addition, the same way the sum is expected to be formed.
    for (int j = first; j < kRingCount; ++j) ascending = store(ascending + extended(rings[j]));
    QCOMPARE(sum, ascending);
    QCOMPARE(toQString(Format(u"%7.2f", sum)), total);
}

// With equal momenta the retrograde AftD is exactly 0 and does not count as reversed; twice the
// Earth's momentum does. The prograde ratio still gives a finite day, but the zero retrograde
// ratio throws EZeroDivide when the new day length is computed.
void PhysicsTest::retrogradeZeroIsNotReversed() {
    const MomentumAfter after = momentumAfter(1e27, 1e27);
    QCOMPARE(after.AftD, 0.0);
    QVERIFY(!after.reversed());
    QVERIFY(momentumAfter(1e27, 2e27).reversed());
    QCOMPARE(dayAfter(after.RetioR, dayLength()).hours, 11.9244);
    QString thrown;
    EARTH_THROWN_MESSAGE(EZeroDivide, dayAfter(after.RetioD, dayLength()), thrown);
    QCOMPARE(thrown, u"0 による浮動小数点数除算");
}

void PhysicsTest::momentum_data() {
    QTest::addColumn<bool>("withoutCore");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("percent");
    QTest::newRow("whole Earth") << false << kWholeEarth << "100.16";
    QTest::newRow("core left out") << true << kWithoutCore << "45.47";
}

void PhysicsTest::momentum() {
    QFETCH(bool, withoutCore);
    QFETCH(QString, sum);
    QFETCH(QString, percent);
    // view.checked holds the two radio options. Whole Earth checks the first and core left out the
    // second; the two rows differ in the sum, the percentage and the final progress (640 against
    // 291).
    const auto e = HeadlessEarth::started();
    e->view.checked = {!withoutCore, withoutCore};
    const QString nowBefore = e->text(Field::NowM);
    // All texts are captured before the click, so the loop below can prove that NowM is the only
    // impact label MomClick rewrites.
    const auto impactBefore = e->view.texts;

    e->earth.MomClick();
    QCOMPARE(e->text(Field::Edit7), sum);
    QCOMPARE(e->text(Field::NowM), sum);
    QCOMPARE(toQString(Format(u"%7.2f", e->earth.Momento)), sum);
    QCOMPARE(e->text(Field::LabelP), percent);
    QCOMPARE(e->view.progress, withoutCore ? 291 : 640);
    QVERIFY(e->text(Field::NowM) != nowBefore);
    for (const Field f : kImpactLabels)  // only NowM is rewritten
        if (f != Field::NowM) QCOMPARE(e->text(f), impactBefore[int(f)]);

    // A second click must give the same Momento and text, so MomClick does not build on what the
    // first run left in the rings.
    const double first = e->earth.Momento;
    e->earth.MomClick();
    QCOMPARE(e->earth.Momento, first);
    QCOMPARE(e->text(Field::Edit7), sum);
}

void PhysicsTest::coreLeftOutSkipsInnerRings() {
    const auto e = HeadlessEarth::started();
    // With M filled with -1, ring 349 stays -1 while ring 350 is computed, which marks where the
    // core-left-out sum starts.
    e->earth.M.fill(-1);
    e->view.checked = {false, true};
    e->earth.MomClick();
    QCOMPARE(e->earth.M[349], -1.0);  // neither computed nor read
    QVERIFY(e->earth.M[350] > 0);
    QCOMPARE(e->text(Field::Edit7), kWithoutCore);

    // Ring 350 keeps the outer core's density: its sum scales with 12.0.
    const auto whole = HeadlessEarth::started();
    whole->earth.MomClick();
    // Ring 350 matches the whole-Earth run, so leaving the core out only skips the inner rings and
    // leaves the densities of the rest unchanged.
    QCOMPARE(whole->earth.M[350], e->earth.M[350]);
}

void PhysicsTest::mass() {
    const auto e = HeadlessEarth::started();
    // The mass ignores the radio option: both settings give the same texts. Progress is set to 17
    // first, so reaching 640 proves MasClick drives it.
    for (const bool withoutCore : {false, true}) {
        e->view.checked = {!withoutCore, withoutCore};
        e->view.progress = 17;
        e->earth.MasClick();
        QCOMPARE(e->text(Field::Edit8), u"5.97010504825487738E24");
        QCOMPARE(e->text(Field::HEarth), u"平均質量5.97729648122211782E24");
        QCOMPARE(e->text(Field::LabelP), u"100.16");
        QCOMPARE(e->view.progress, 640);
    }
}

void PhysicsTest::impact_data() {
    addImpactCases();
}

void PhysicsTest::impact() {
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    QFETCH(QStringList, labels);
    const auto e = HeadlessEarth::started();
    e->setImpactInputs(density, size, velocity);
    for (int run = 0; run < 2; ++run) {  // a second run gives the same texts
        e->earth.AsteroidCalcClick();
        for (int i = 0; i < labels.size(); ++i) {
            // An empty expected label is skipped, so a case can check only some of the outputs.
            // The second run must match the first.
            if (!labels[i].isEmpty()) QCOMPARE(e->text(kImpactLabels[i]), labels[i]);
        }
    }
}

void PhysicsTest::withoutCoreEveryRecomputation() {
    const auto e = HeadlessEarth::started();
    // Selecting RadioNC recomputes at once: it unchecks RadioAll and rewrites NowM, Edit7 and the
    // percentage.
    e->earth.select(Option::RadioNC);
    QVERIFY(!e->view.checked[int(Option::RadioAll)]);
    QCOMPARE(e->text(Field::NowM), kWithoutCore);
    QCOMPARE(e->text(Field::Edit7), kWithoutCore);
    QCOMPARE(e->text(Field::LabelP), u"45.47");

    // Edit7 is overwritten and then restored by a single keystroke in the velocity field, so every
    // input change recomputes the core-left-out momentum. The keystroke also stores Vel.
    e->view.setText(Field::Edit7, QStringLiteral("cleared"));
    e->earth.assign(Field::EditVelocity, u"212001");  // a keystroke
    QCOMPARE(e->text(Field::Edit7), kWithoutCore);
    QCOMPARE(e->earth.Vel, 212001.0);

    // Going back to RadioAll sets Momento to the constant 1.63457e27 rather than the ring sum, so
    // its text differs from kWholeEarth.
    e->earth.select(Option::RadioAll);
    QVERIFY(!e->view.checked[int(Option::RadioNC)]);
    QCOMPARE(e->text(Field::NowM), u"1.63456999999999993E27");
    QCOMPARE(e->earth.Momento, 1.63457e27);
}

void PhysicsTest::failures_data() {
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("labelsWritten");
    // The inputs are read in the order density, size, velocity. A failure leaves the earlier ones
    // assigned and the later ones at their started values (3.6 and 50). For example, "size
    // emptied" has Den 2 but Siz still 50.
    QTest::addColumn<double>("den");  // the variables as the failure leaves them
    QTest::addColumn<double>("siz");

    const QString notANumber = QStringLiteral("'%1' は浮動小数点数ではありません");
    QTest::newRow("size emptied") << "2"
                                  << ""
                                  << "1" << notANumber.arg("") << 0 << 2.0 << 50.0;
    QTest::newRow("density unparsable") << "x"
                                        << "3"
                                        << "1" << notANumber.arg("x") << 0 << 3.6 << 50.0;
    QTest::newRow("velocity beyond double")
        << "2"
        << "3"
        << "1" + QString(400, u'0') << "浮動小数点数のオーバーフロー" << 0 << 2.0 << 3.0;
    // This case overflows only after two labels have been written. "energy overflows" fails before
    // the first label is written.
    QTest::newRow("angular momentum overflows")
        << "1e300"
        << "1"
        << "1"
        << "浮動小数点数のオーバーフロー" << 2 << 1e300 << 1.0;
    QTest::newRow("energy overflows") << "1e300"
                                      << "1e3"
                                      << "1"
                                      << "浮動小数点数のオーバーフロー" << 0 << 1e300 << 1e3;
}

void PhysicsTest::failures() {
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    QFETCH(QString, message);
    QFETCH(int, labelsWritten);
    QFETCH(double, den);
    QFETCH(double, siz);
    const auto e = HeadlessEarth::started();
    // Every label is preset to "before", so counting the changed labels shows how far the
    // calculation got before it threw.
    for (const Field f : kImpactLabels) e->view.setText(f, QStringLiteral("before"));
    e->setImpactInputs(density, size, velocity);

    QString thrown;
    EARTH_THROWN_MESSAGE(Exception, e->earth.AsteroidCalcClick(), thrown);
    QCOMPARE(thrown, message);
    QCOMPARE(e->earth.Den, den);
    QCOMPARE(e->earth.Siz, siz);
    int written = 0;
    for (const Field f : kImpactLabels) written += e->text(f) != u"before";
    QCOMPARE(written, labelsWritten);
}

void PhysicsTest::zeroRetrograde() {
    const auto e = HeadlessEarth::started();
    for (const Field f : kImpactLabels) e->view.setText(f, QStringLiteral("before"));
    // Density 1, size 1 and this velocity make the retrograde momentum exactly zero. The momentum
    // labels are written, but the four day labels keep "before" because the day length divides by
    // zero.
    e->setImpactInputs("1", "1", "60972644402901452");
    QString thrown;
    EARTH_THROWN_MESSAGE(Exception, e->earth.AsteroidCalcClick(), thrown);
    QCOMPARE(thrown, u"0 による浮動小数点数除算");
    QCOMPARE(e->text(Field::AfterMD), u"0.00000000（逆行）");
    QCOMPARE(e->text(Field::afterCFD), u"0.000000  倍（逆行）");
    for (const Field f : {Field::LabelDayR, Field::LabelDifH, Field::LabelDayD, Field::LabelDifS})
        QCOMPARE(e->text(f), u"before");
}

// Runs the tests without a GUI application object, which is enough because the tests use a
// headless view.
QTEST_GUILESS_MAIN(PhysicsTest)
#include "test_physics.moc"
