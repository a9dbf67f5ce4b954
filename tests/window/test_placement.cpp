// Where the window goes on screens of every size, and which frame margins a
// window manager's reports can be believed.

#include <QTest>

#include "window/frame_placement.h"

using namespace earth;

// Lets a QTest data column hold std::optional<QMargins>, which the expected column of
// plausibleFrame_data needs.
Q_DECLARE_METATYPE(std::optional<QMargins>)

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void fitIntoArea_data();
    void fitIntoArea();
    void plausibleFrame_data();
    void plausibleFrame();
};

namespace {

// The designed frame. Every fitIntoArea row fits it into an area, and plausibleFrame judges
// margins against its size.
const QRect kDesigned(300, 150, 1000, 840);

}  // namespace

void PlacementTest::fitIntoArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    QTest::newRow("1600x1100: as designed") << QRect(0, 0, 1600, 1100) << kDesigned;
    QTest::newRow("exactly the frame") << kDesigned << kDesigned;
    // 840 does not fit into 768, so the frame goes to the area's top with height 768; x stays 300
    // because 300 + 1000 = 1300 fits in 1366.
    QTest::newRow("1366x768: up and shorter") << QRect(0, 0, 1366, 768) << QRect(300, 0, 1000, 768);
    QTest::newRow("a panel above: below it")
        << QRect(0, 32, 1366, 736) << QRect(300, 32, 1000, 736);
    // 300 + 1000 = 1300 passes 1024, so x becomes 1024 − 1000 = 24; 840 passes 819, so y becomes 0
    // and height 819.
    QTest::newRow("1280x1024 at 125 %: moved left and up")
        << QRect(0, 0, 1024, 819) << QRect(24, 0, 1000, 819);
    QTest::newRow("narrow and short: the whole area")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    // 300 + 1000 = 1300 > 1200 gives x 200, and 150 + 840 = 990 > 960 gives y 120; the size stays
    // the designed one.
    QTest::newRow("1200x1000: moved left and up only")
        << QRect(0, 0, 1200, 960) << QRect(200, 120, 1000, 840);
    // The designed x 300 lies left of the area, so the frame is pulled to the area's left edge at
    // 1600, not shifted by the screen's offset.
    QTest::newRow("a second screen to the right")
        << QRect(1600, 0, 1366, 768) << QRect(1600, 0, 1000, 768);
    QTest::newRow("no area known: as designed") << QRect() << kDesigned;
}

void PlacementTest::fitIntoArea() {
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    const QRect result = earth::fitIntoArea(kDesigned, area);
    QCOMPARE(result, fitted);
    // An empty QRect contains nothing, so containment is checked only when an area is known.
    if (!area.isEmpty()) QVERIFY(area.contains(result));
}

void PlacementTest::plausibleFrame_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<std::optional<QMargins>>("believed");
    const auto row = [](const char* name, QMargins frame, bool plausible) {
        // A believed row expects its own margins back and any other row expects nullopt, so one
        // flag fixes the expected value.
        QTest::newRow(name) << frame << (plausible ? std::optional(frame) : std::nullopt);
    };
    row("openbox", QMargins(1, 20, 1, 5), true);
    row("none", QMargins(), true);
    row("a frame still 1 x 1", QMargins(-1000, -859, 1, 1), false);
    row("one side negative", QMargins(4, 30, -1, 4), false);
    // Left plus right is 500 + 500 = 1000, the designed window's full width.
    row("as wide as the window", QMargins(500, 20, 500, 5), false);
    // Top plus bottom is 800 + 40 = 840, the designed window's full height.
    row("as tall as the window", QMargins(1, 800, 1, 40), false);
    row("a large title bar", QMargins(8, 60, 8, 8), true);
}

void PlacementTest::plausibleFrame() {
    QFETCH(QMargins, frame);
    QFETCH(std::optional<QMargins>, believed);
    QCOMPARE(earth::plausibleFrame(frame, kDesigned.size()), believed);
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "test_placement.moc"
