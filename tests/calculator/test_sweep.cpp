// Start-up and the centrifugal force sweep on a headless view.

#include <QTest>

#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/earth_fixture.h"
#include "tests/support/expect_throw.h"

using namespace earth;
using earth::testing::HeadlessEarth;
using earth::testing::layoutText;

namespace {

constexpr int kLinesPerSweep = 241;
const QString kHeader = QStringLiteral(" 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  ");

}  // namespace

class SweepTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with '.' as the decimal separator because every expected text below is
    // written with points, and FormatSettings is global state.
    void init() { FormatSettings.DecimalSeparator = u'.'; }

    void startUpState();
    void rows_data();
    void rows();
    void lastRowFields();
    void badLatitude_data();
    void badLatitude();
    void calcIgnoresUnparsableLati();
    void sameTextRunsNothing();
    void exitAndPanel();
};

void SweepTest::startUpState() {
    const auto e = HeadlessEarth::started();
    const auto& log = e->view.log;
    // Start-up logs one empty line and then two identical sweeps, so the log holds 1 + 2 * 241 =
    // 483 lines. The mid comparison checks that the first sweep equals the second.
    QCOMPARE(log.size(), 1 + 2 * kLinesPerSweep);
    QCOMPARE(log.first(), QString());
    QCOMPARE(log.mid(1, kLinesPerSweep), log.mid(1 + kLinesPerSweep));
    QCOMPARE(log.at(1), kHeader);

    QCOMPARE(e->text(Field::Lati), u"0.00");
    QCOMPARE(e->text(Field::EditDencity), u"3.6000");
    QCOMPARE(e->text(Field::EditSize), u" 50.0000");
    QCOMPARE(e->text(Field::EditVelocity), u"21200.0000");
    // Fields that start-up does not assign keep the Designer form's layout text.
    for (const Field untouched : {Field::Edit7, Field::Edit8, Field::HEarth, Field::LabelP})
        QCOMPARE(e->text(untouched), toQString(layoutText(untouched)));
    QCOMPARE(e->view.progress, 0);
    QVERIFY(e->view.checked[int(Option::RadioAll)]);
    QVERIFY(!e->view.checked[int(Option::RadioNC)]);

    // The start-up members are compared as exact doubles, not as formatted text.
    QCOMPARE(e->earth.Pi, 3.141592);
    QCOMPARE(e->earth.g, 9.80665);
    QCOMPARE(e->earth.Den, 3.6);
    QCOMPARE(e->earth.Siz, 50.0);
    QCOMPARE(e->earth.Vel, 21200.0);
    QCOMPARE(e->view.top, 150);
    QCOMPARE(e->view.left, 300);
    QCOMPARE(e->view.width, 1000);
    QCOMPARE(e->view.height, 840);
    QCOMPARE(e->view.panelWidth, 360);
}

void SweepTest::rows_data() {
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("line");
    QTest::newRow("equator, first")
        << "0" << 1 << "0.1 時間   111111.11 [m/ss]    :     1929.0123 [N]     196.7045";
    QTest::newRow("equator, last")
        << "0" << 240 << "24.0 時間      462.96 [m/ss]    :     0.0335 [N]     0.0034";
    QTest::newRow("60 degrees, last")
        << "60" << 240 << "24.0 時間      231.48 [m/ss]    :     0.0021 [N]     0.0002";
    QTest::newRow("pole, first") << "90" << 1
                                 << "0.1 時間        0.04 [m/ss]    :     0.0000 [N]     0.0000";
    // At 120 degrees the velocity is the negative of the 60-degree one, while the force and ratio
    // are the same.
    QTest::newRow("beyond the pole, last")
        << "120" << 240 << "24.0 時間     -231.48 [m/ss]    :     0.0021 [N]     0.0002";
}

void SweepTest::rows() {
    QFETCH(QString, latitude);
    QFETCH(int, row);
    QFETCH(QString, line);
    const auto e = HeadlessEarth::started();
    const qsizetype before = e->view.log.size();
    // Assigning a new latitude runs exactly one sweep, which appends a header and 240 rows after
    // the existing log. Row indexes count from that header, so row 1 is the 0.1-hour line.
    e->earth.assign(Field::Lati, toU16String(latitude));
    QCOMPARE(e->view.log.size(), before + kLinesPerSweep);
    QCOMPARE(e->view.log.at(before), kHeader);
    QCOMPARE(e->view.log.at(before + row), line);
}

void SweepTest::lastRowFields() {
    const auto e = HeadlessEarth::started();
    // After start-up the result fields hold the last row of the equator sweep, matching the
    // "equator, last" line of rows_data. Edit4 shows g at four decimals.
    QCOMPARE(e->text(Field::Edit1), u" 24.00");
    QCOMPARE(e->text(Field::Edit2), u"462.96");
    QCOMPARE(e->text(Field::Edit3), u"0.0335");
    QCOMPARE(e->text(Field::Edit4), u"9.8066");
    QCOMPARE(e->text(Field::Edit5), u"0.0034");
}

void SweepTest::badLatitude_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "'' は浮動小数点数ではありません";
    QTest::newRow("lone minus") << "-"
                                << "'-' は浮動小数点数ではありません";
    QTest::newRow("letters") << "north"
                             << "'north' は浮動小数点数ではありません";
    QTest::newRow("beyond double") << "1e400"
                                   << "浮動小数点数のオーバーフロー";
}

void SweepTest::badLatitude() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto e = HeadlessEarth::started();
    // A good latitude is assigned first, so the state that must survive the bad text differs from
    // start-up.
    e->earth.assign(Field::Lati, u"45");
    const auto log = e->view.log;
    const auto fields = e->view.texts;

    QString thrown;
    // The bad text throws, and everything from the last good assignment stays: the stored
    // Latitude, the log and Edit1 to Edit5. Only Lati keeps the typed text.
    EARTH_THROWN_MESSAGE(Exception, e->earth.assign(Field::Lati, toU16String(text)), thrown);
    QCOMPARE(thrown, message);
    QCOMPARE(e->text(Field::Lati), text);  // the field keeps what was typed
    QCOMPARE(e->earth.Latitude, 45.0);
    QCOMPARE(e->view.log, log);
    for (const Field f : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4, Field::Edit5})
        QCOMPARE(e->text(f), fields[int(f)]);
}

void SweepTest::calcIgnoresUnparsableLati() {
    const auto e = HeadlessEarth::started();
    e->earth.assign(Field::Lati, u"60");
    QVERIFY_THROWS_EXCEPTION(EConvertError, e->earth.assign(Field::Lati, u"6x"));
    // Calc after an unparsable Lati runs the sweep again with the last good latitude, 60. The last
    // log line is therefore the 60-degree last row.
    e->earth.CalcClick();
    QCOMPARE(e->view.log.last(), u"24.0 時間      231.48 [m/ss]    :     0.0021 [N]     0.0002");
}

void SweepTest::sameTextRunsNothing() {
    const auto e = HeadlessEarth::started();
    const qsizetype lines = e->view.log.size();
    const int writes = e->view.writes;
    // Assigning the text a field already shows, or selecting the option already selected, writes
    // nothing. Both the log length and the view's write count stay the same.
    e->earth.assign(Field::Lati, e->view.text(Field::Lati));
    e->earth.assign(Field::EditSize, e->view.text(Field::EditSize));
    e->earth.select(Option::RadioAll);
    QCOMPARE(e->view.log.size(), lines);
    QCOMPARE(e->view.writes, writes);
}

void SweepTest::exitAndPanel() {
    const auto e = HeadlessEarth::started();
    const auto texts = e->view.texts;
    // InpactClick changes no field text and leaves the view open. Only Button1Click closes it.
    e->earth.InpactClick();
    QCOMPARE(e->view.texts, texts);
    QVERIFY(!e->view.closed);
    e->earth.Button1Click();
    QVERIFY(e->view.closed);
}

QTEST_GUILESS_MAIN(SweepTest)
#include "test_sweep.moc"
