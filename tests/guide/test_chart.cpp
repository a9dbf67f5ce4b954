// The chart: its points, the crossing period, its files, the chart command.

#include <QChartView>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QProcess>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>
#include <cmath>

#include "earth_form/sweep_text.h"
#include "guide/chart/chart_data.h"
#include "guide/chart/chart_export.h"
#include "guide/chart/chart_window.h"
#include "guide/chart/sweep_chart.h"
#include "guide/texts.h"
#include "physics/centrifugal_parts.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/earth_fixture.h"

using namespace earth;

namespace {

// Inputs in the order pi, g, latitude, for tests that call the chart functions without the form.
SweepInputs at(double latitude) {
    return {3.141592, 9.80665, latitude};
}

// Every stroked polyline of an SVG file, by stroke colour and width: the
// points of each, in the coordinates of the whole drawing.
struct SvgStrokes {
    // The key is the group's stroke colour, a slash and its stroke-width; polylines outside any
    // stroked group land under the empty key.
    QMap<QString, QList<QList<QPointF>>> lines;  // "#209fdf/2" -> polylines
    // Each text element's content, child elements included, in document order.
    QStringList texts;
    QString error;
};

// Walks the XML with a stack of groups: each start element pushes a copy of the innermost group,
// changed when it is a g, and each end element pops it, so stroke and offset reach everything
// nested inside.
SvgStrokes readSvg(const QString& fileName) {
    QFile file(fileName);
    SvgStrokes out;
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot open");
        return out;
    }
    QXmlStreamReader xml(&file);
    struct Group {
        QString stroke;
        QPointF offset;
    };
    QList<Group> groups{{}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            Group g = groups.last();
            if (xml.name() == u"g") {
                if (a.hasAttribute(QLatin1String("stroke")))
                    g.stroke = a.value(QLatin1String("stroke")).toString() + u'/' +
                               a.value(QLatin1String("stroke-width")).toString();
                // Only the translation of matrix(a,b,c,d,e,f) is read: "matrix(1,0,0,1,10,20)"
                // gives the offset (10,20); the six values lie between the 7-character prefix and
                // the closing parenthesis.
                const QString matrix = a.value(QLatin1String("transform")).toString();
                if (matrix.startsWith(u"matrix(")) {
                    const QStringList m = matrix.mid(7, matrix.size() - 8).split(u',');
                    // This offset takes the place of the enclosing group's instead of being added
                    // to it, and the scale parts are not applied.
                    g.offset = {m.value(4).toDouble(), m.value(5).toDouble()};
                }
            } else if (xml.name() == u"polyline") {
                QList<QPointF> points;
                for (const QString& xy :
                     a.value(QLatin1String("points")).toString().split(u' ', Qt::SkipEmptyParts)) {
                    const QStringList p = xy.split(u',');
                    points.append(QPointF(p.value(0).toDouble(), p.value(1).toDouble()) + g.offset);
                }
                // Each polyline becomes one list under the current stroke key, so a curve drawn in
                // pieces shows up as several lists.
                out.lines[g.stroke].append(points);
            } else if (xml.name() == u"text") {
                out.texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                // Pushing here would leave an entry that no end element pops.
                continue;  // readElementText consumed the end element
            }
            // Also pushed for a polyline or any other element, so that its end element pops a
            // matching entry.
            groups.append(g);
        } else if (xml.isEndElement()) {
            groups.removeLast();
        }
    }
    // A malformed or truncated file is reported here, and the points read before the error are
    // kept.
    if (xml.hasError()) out.error = xml.errorString();
    return out;
}

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function; the expected texts below are built with '.' as the
    // separator.
    void init() { FormatSettings.DecimalSeparator = u'.'; }

    void points_data();
    void points();
    void crossing_data();
    void crossing();
    void noCrossing_data();
    void noCrossing();
    void hover_data();
    void hover();
    void comparisonLine_data();
    void comparisonLine();
    void svgHoldsBothSeries();
    void pngAndPdf_data();
    void pngAndPdf();
    void savesAtScreenRatio();
    void hoverShowsValues();
    void language_data();
    void language();
    void command_data();
    void command();
};

void ChartTest::points_data() {
    QTest::addColumn<QString>("latitude");
    // Covers a fraction, a negative latitude, the pole and 120, which lies past the pole.
    for (const char* lat : {"0", "35", "60", "-45.5", "90", "120"}) QTest::newRow(lat) << lat;
}

// The curves are the log's rows: the same stored values, the same text.
void ChartTest::points() {
    QFETCH(QString, latitude);
    const auto e = testing::HeadlessEarth::started();
    e->earth.assign(Field::Lati, toU16String(latitude));
    // Assigning the latitude ran one sweep, whose rows are the last kSweepRows lines of the log.
    const QStringList log = e->view.log.mid(e->view.log.size() - kSweepRows);

    SweepChart chart(companionTexts());
    // The chart is fed the form's own stored pi, g and latitude, not the typed text.
    chart.setData(chartData({e->earth.Pi, e->earth.g, e->earth.Latitude}));
    QCOMPARE(chart.ratioSeries()->count(), kSweepRows);
    QCOMPARE(chart.speedSeries()->count(), kSweepRows);
    for (int k = 0; k < kSweepRows; ++k) {
        // Rows are numbered from 1 here, and the arguments come as pi, latitude, g, unlike the
        // order in SweepInputs.
        const SweepRow row = sweepRow(k + 1, e->earth.Pi, e->earth.Latitude, e->earth.g);
        QCOMPARE(chart.ratioSeries()->at(k), QPointF(row.T, row.Retio));
        QCOMPARE(chart.speedSeries()->at(k), QPointF(row.T, row.v));
        // Each chart row, written as a sweep line, must equal its log line character for
        // character.
        QCOMPARE(toQString(sweepLine(chart.data().rows[k])), log.at(k));
    }
}

void ChartTest::comparisonLine_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("factor");  // the comparison over the program's ratio, 1 / cos^2
    QTest::newRow("equator") << 0.0 << 1.0;
    QTest::newRow("35") << 35.0 << 1 / std::pow(std::cos(35 * M_PI / 180), 2);
    // At 60° cos is 0.5, so 1 / cos² = 4; at 120° cos is -0.5, and squaring gives 4 again.
    QTest::newRow("60") << 60.0 << 4.0;
    QTest::newRow("beyond the pole") << 120.0 << 4.0;
}

// The comparison line: the ratio with the vertical part (cos^2) beside the
// program's (cos^4), hidden until its legend entry is clicked, then shown
// until it is clicked again.
void ChartTest::comparisonLine() {
    QFETCH(double, latitude);
    QFETCH(double, factor);
    auto* shownChart = new SweepChart(companionTexts());
    // QChartView takes ownership of the chart, which is why it is made with new; the view is shown
    // because legend markers are visible only then.
    QChartView view(shownChart);  // legend entries are visible on a shown chart only
    view.show();
    SweepChart& chart = *shownChart;
    chart.setData(chartData(at(latitude)));
    QLineSeries* comparison = chart.comparisonSeries();
    QCOMPARE(comparison->name(), companionTexts().comparisonSeries);
    QCOMPARE(comparison->count(), kSweepRows);
    // Uses the same pi as at(), so c is the cosine the sweep itself uses.
    const extended c = latitudeCosine(3.141592, latitude);
    for (int k = 0; k < kSweepRows; ++k) {
        const QPointF point = comparison->at(k);
        const SweepRow& row = chart.data().rows[std::size_t(k)];
        QCOMPARE(point.x(), row.T);
        // Must equal the vertical ratio exactly, not just within a tolerance.
        QCOMPARE(point.y(), verticalRatio(k + 1, c, 9.80665));
        // The program's force is the vertical part times cos^2 once more.
        QVERIFY(std::fabs(point.y() / row.Retio / factor - 1) < 1e-5);
    }

    const QList<QLegendMarker*> entries = chart.legend()->markers(comparison);
    QCOMPARE(entries.size(), 1);
    QVERIFY(!comparison->isVisible());
    QVERIFY(entries[0]->isVisible());
    // Emitting clicked stands in for a user clicking the legend entry.
    emit entries[0]->clicked();
    QVERIFY(comparison->isVisible());
    // The marker is fetched again rather than reused; the entry stays visible whether the line is
    // shown or hidden.
    QVERIFY(chart.legend()->markers(comparison)[0]->isVisible());
    emit chart.legend()->markers(comparison)[0]->clicked();
    QVERIFY(!comparison->isVisible());
    QVERIFY(chart.legend()->markers(comparison)[0]->isVisible());
}

void ChartTest::crossing_data() {
    // Latitudes at which the ratio falls through 1 within the sweep.
    QTest::addColumn<double>("latitude");
    for (double lat : {0.0, 35.0, 60.0, -35.0, 74.0})
        QTest::newRow(qPrintable(QString::number(lat))) << lat;
}

void ChartTest::crossing() {
    QFETCH(double, latitude);
    const std::optional<double> T = crossingPeriod(at(latitude));
    QVERIFY(T);
    // The sweep's own formulas give a ratio of 1 there...
    QVERIFY2(std::fabs(sweepAtPeriod(*T, 3.141592, latitude, 9.80665).Retio - 1) <= 1e-9,
             qPrintable(QString::number(*T, 'g', 17)));
    // ...which is the closed form c^2 (40,000 km / 3600 s) / sqrt(R g) in hours...
    const double c = std::cos(3.141592 * latitude / 180);
    // At the equator c = 1: 4e7 / 3600 ≈ 11111 m/s divided by sqrt(6.4e6 × 9.80665) ≈ 7922 m/s
    // gives T ≈ 1.4025 hours.
    const double closed = c * c * (4e7 / 3600) / std::sqrt(6.4e6 * 9.80665);
    QVERIFY(std::fabs(*T - closed) <= 1e-9 * closed);
    // ...and lies between the two rows of the log where the ratio passes 1.
    const ChartData data = chartData(at(latitude));
    // Stops where rows[k + 1] is the first row whose ratio is below 1; this relies on row 0
    // starting at or above 1.
    int k = 0;
    while (data.rows[k + 1].Retio >= 1) ++k;
    QVERIFY(data.rows[k].T <= *T && *T <= data.rows[k + 1].T);

    SweepChart chart(companionTexts());
    chart.setData(data);
    QCOMPARE(chart.crossingSeries()->count(), 1);
    // The crossing is drawn as a single point at height 1.
    QCOMPARE(chart.crossingSeries()->at(0), QPointF(*T, 1));
    // Four decimals; this text is looked for in the title and at the start of the point label.
    const QString hours = toQString(Format(u"%1.4f", *T));
    QVERIFY(chart.title().contains(companionTexts().crossingAt.arg(hours)));
    QVERIFY(chart.crossingSeries()->pointLabelsFormat().startsWith(hours));
}

void ChartTest::noCrossing_data() {
    QTest::addColumn<double>("latitude");
    // High latitudes, where the ratio is already below 1 at the first row.
    for (double lat : {80.0, 90.0, -89.0}) QTest::newRow(qPrintable(QString::number(lat))) << lat;
}

void ChartTest::noCrossing() {
    QFETCH(double, latitude);
    QVERIFY(!crossingPeriod(at(latitude)));
    const ChartData data = chartData(at(latitude));
    QVERIFY(data.rows.front().Retio < 1);

    SweepChart chart(companionTexts());
    // A latitude with a crossing comes first, so the next call has to clear the point, the title
    // text and the legend entry.
    chart.setData(chartData(at(35)));
    chart.setData(data);  // a crossing shown before is taken away
    QCOMPARE(chart.crossingSeries()->count(), 0);
    QVERIFY(chart.title().contains(companionTexts().noCrossing));
    for (QLegendMarker* entry : chart.legend()->markers(chart.crossingSeries()))
        QVERIFY(!entry->isVisible());
}

void ChartTest::hover_data() {
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("firstLine");
    // Row 239 has the period 24.0; periods past the last row or before the first go to the end
    // rows.
    QTest::newRow("today") << 24.0 << 239 << "24.0";
    QTest::newRow("beyond the last row") << 30.0 << 239 << "24.0";
    QTest::newRow("before the first row") << 0.05 << 0 << "0.1";
    // Nearness is judged on a log scale: the midpoint of 1.4 and 1.5 is sqrt(1.4 × 1.5) ≈ 1.44914,
    // so 1.449 goes to row 13 and 1.4495 to row 14, though both are below the plain midpoint 1.45.
    QTest::newRow("nearer below on the log axis") << 1.449 << 13 << "1.4";
    QTest::newRow("nearer above on the log axis") << 1.4495 << 14 << "1.5";
}

void ChartTest::hover() {
    QFETCH(double, period);
    QFETCH(int, row);
    QFETCH(QString, firstLine);
    SweepChart chart(companionTexts());
    chart.setData(chartData(at(0)));
    QCOMPARE(chart.nearestRow(period), row);
    const QStringList lines = chart.describeRow(row).split(u'\n');
    // Four lines for period, speed, force and ratio, each number trimmed of the padding its Format
    // pattern adds.
    QCOMPARE(lines.size(), 4);
    const SweepRow& r = chart.data().rows[row];
    const CompanionTexts& t = companionTexts();
    QCOMPARE(lines[0], t.hoverPeriod.arg(firstLine));
    QCOMPARE(lines[1], t.hoverSpeed.arg(toQString(Format(u"%10.2f", r.v)).trimmed()));
    QCOMPARE(lines[2], t.hoverForce.arg(toQString(Format(u"%6.4f", r.CF)).trimmed()));
    QCOMPARE(lines[3], t.hoverRatio.arg(toQString(Format(u"%6.4f", r.Retio)).trimmed()));
}

// The written SVG parses as XML and draws both curves through their points.
void ChartTest::svgHoldsBothSeries() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chart.svg"));
    SweepChart chart(companionTexts());
    chart.setData(chartData(at(35)));
    // Written at 960 × 600 with scale 1, so the file's coordinates match a scene of that size.
    writeChart(chart, file, QSizeF(960, 600), 1);
    // writeChart puts the chart into a scene only while writing and takes it out afterwards.
    QVERIFY(!chart.scene());  // the scene was only lent

    const SvgStrokes svg = readSvg(file);
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    for (QLineSeries* series : {chart.ratioSeries(), chart.speedSeries()}) {
        QVERIFY2(svg.texts.contains(series->name()), qPrintable(series->name()));
        // Each curve is drawn in its pen colour with stroke width 2.
        const QString stroke = series->pen().color().name() + QStringLiteral("/2");
        QVERIFY2(svg.lines.contains(stroke), qPrintable(stroke));
        const QList<QList<QPointF>>& segments = svg.lines[stroke];
        // One polyline for each step between neighbouring rows, so one fewer than the number of
        // rows.
        QCOMPARE(segments.size(), kSweepRows - 1);
        // Put back in a scene of the same size, the chart maps its points to
        // where the file drew them.
        QGraphicsScene scene;
        scene.addItem(&chart);
        chart.resize(960, 600);
        // Activating the layout places the plot area now, so mapToPosition gives the same
        // positions the file was drawn with.
        chart.layout()->activate();
        for (int k = 0; k < kSweepRows; ++k) {
            // Segment k - 1 ends at row k, so row 0 is the first point of segment 0.
            const QPointF drawn = k == 0 ? segments[0].first() : segments[k - 1].last();
            const QPointF expected = chart.mapToPosition(series->at(k), series);
            QVERIFY2(QLineF(drawn, expected).length() < 0.01,
                     qPrintable(QStringLiteral("row %1").arg(k + 1)));
        }
        // Taken out before the local scene is destroyed, because a scene deletes the items it
        // still holds and the chart lives on the stack.
        scene.removeItem(&chart);
    }
}

void ChartTest::pngAndPdf_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG");
    // An upper-case suffix must still select the PDF writer.
    QTest::newRow("pdf") << "chart.PDF" << QByteArray("%PDF");
}

void ChartTest::pngAndPdf() {
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    SweepChart chart(companionTexts());
    chart.setData(chartData(at(0)));
    // Scale 2 on 480 × 300 gives a 960 × 600 image; only the PNG size is checked.
    writeChart(chart, file, QSizeF(480, 300), 2);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(4), magic);
    if (magic.startsWith("\x89")) QCOMPARE(QImage(file).size(), QSize(960, 600));
}

// A PNG saved from the window has the screen's pixels: sharp at scale 2.
void ChartTest::savesAtScreenRatio() {
    ChartWindow window(companionTexts());
    window.follow(at(0));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shown.png"));
    window.save(file);
    // The saved pixel size is the chart's size times the window's device pixel ratio.
    const QSizeF expected = window.chart()->size() * window.devicePixelRatioF();
    QCOMPARE(QImage(file).size(), expected.toSize());
    QCOMPARE(window.chartView()->grab().devicePixelRatio(), window.devicePixelRatioF());
}

// The mouse on a curve shows the nearest row's values.
void ChartTest::hoverShowsValues() {
    ChartWindow window(companionTexts());
    window.follow(at(0));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SweepChart* chart = window.chart();
    for (QLineSeries* series : {chart->ratioSeries(), chart->speedSeries()}) {
        // Different rows for the two curves, so each tooltip is checked at its own point.
        const int row = series == chart->ratioSeries() ? 100 : 20;
        const QPointF onCurve = chart->mapToPosition(series->at(row), series);
        // Chart coordinates are mapped to scene coordinates and then to the view's viewport, where
        // the mouse is moved.
        const QPoint inView = window.chartView()->mapFromScene(chart->mapToScene(onCurve));
        QTest::mouseMove(window.chartView()->viewport(), inView);
        // QTRY keeps running the event loop until the tooltip shows the row's text.
        QTRY_COMPARE(QToolTip::text(), chart->describeRow(row));
        // Moving to a corner away from the curves must clear the tooltip before the next series is
        // tried.
        QTest::mouseMove(window.chartView()->viewport(), QPoint(1, 1));
        QTRY_VERIFY(QToolTip::text().isEmpty());
    }
}

void ChartTest::language_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "ja";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "en";
    // Any locale other than Japanese falls back to English, German and C included.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "en";
    QTest::newRow("C") << QLocale::c() << "en";
}

void ChartTest::language() {
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    QCOMPARE(companionTexts(locale).language, language);
}

void ChartTest::command_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");  // the first line on standard error
    QTest::addColumn<bool>("written");   // the file named last
    // OUT marks the temporary directory and is replaced in command().
    const QString out = QStringLiteral("OUT/chart.svg");
    QTest::newRow("svg") << QStringList{"--latitude", "35", "--output", out} << 0 << QString()
                         << true;
    QTest::newRow("negative latitude")
        << QStringList{"--latitude", "-35", "--output", out} << 0 << QString() << true;
    QTest::newRow("default latitude")
        << QStringList{"--output", "OUT/c.png"} << 0 << QString() << true;
    QTest::newRow("not a number") << QStringList{"--latitude", "abc", "--output", out} << 1
                                  << "'abc' は浮動小数点数ではありません." << false;
    QTest::newRow("empty latitude") << QStringList{"--latitude", "", "--output", out} << 1
                                    << "'' は浮動小数点数ではありません." << false;
    QTest::newRow("overflow") << QStringList{"--latitude", "1e400", "--output", out} << 1
                              << "浮動小数点数のオーバーフロー." << false;
    // Status 2 is a usage error, with a usage line following the message; status 1 is a bad value
    // or a failed write, with exactly one message.
    QTest::newRow("no output") << QStringList{"--latitude", "35"} << 2
                               << "earthspin chart: --output is missing" << false;
    QTest::newRow("other suffix") << QStringList{"--output", "OUT/chart.jpg"} << 2
                                  << "earthspin chart: the output must end in .svg, .png or .pdf"
                                  << false;
    QTest::newRow("unknown option") << QStringList{"--colour", "red", "--output", out} << 2
                                    << "earthspin chart: Unknown option 'colour'." << false;
    QTest::newRow("missing value") << QStringList{"--output"} << 2
                                   << "earthspin chart: Missing value after '--output'." << false;
    // A subdirectory that does not exist, so the write fails with status 1 and no particular
    // message is required.
    QTest::newRow("unwritable") << QStringList{"--output", "OUT/none/chart.svg"} << 1 << QString()
                                << false;
}

// The real program, with no display at all: it picks the offscreen platform.
void ChartTest::command() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(bool, written);
    QTemporaryDir dir;
    for (QString& a : arguments) a.replace(QStringLiteral("OUT"), dir.path());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed, no display or platform is chosen for the program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    // The first argument selects the chart command; the rest come from the row.
    program.start(QStringLiteral(EARTHSPIN_PROGRAM), QStringList{"chart"} + arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // Nothing may go to standard output, not even on error.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QStringList stderrLines =
        QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QStringList messages;  // Qt's own warnings about the session left out
    for (const QString& line : stderrLines)
        if (!line.startsWith(u"QStandardPaths:")) messages << line;
    if (status == 0) QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    if (!error.isEmpty()) QCOMPARE(messages.value(0), error);
    if (status == 2) QVERIFY(messages.value(1).startsWith(u"usage: earthspin chart"));
    if (status == 1) QCOMPARE(messages.size(), 1);
    // The file named by the last argument must exist exactly when the row expects a written file.
    QCOMPARE(QFile::exists(arguments.last()), written);
    if (written && arguments.last().endsWith(u".svg")) {
        const SvgStrokes svg = readSvg(arguments.last());
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        // A written SVG carries both series names as text.
        QVERIFY(svg.texts.contains(companionTexts().ratioSeries));
        QVERIFY(svg.texts.contains(companionTexts().speedSeries));
    }
}

// Creates the application and runs each private slot as a test, with the _data slots supplying
// rows; the moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(ChartTest)
#include "test_chart.moc"
