// The command line's parts on their own: its texts and values against the
// calculator on the headless view, the numbers of CSV and JSON, the batch,
// the line input and the routing.

#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/records.h"
#include "cli/result_records.h"
#include "cli/routing.h"
#include "cli/values.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/designer_form.h"
#include "tests/support/exact_double.h"
#include "tests/support/expect_throw.h"
#include "tests/support/headless_texts.h"
#include "tests/support/impact_cases.h"
#include "tests/support/latitude_cases.h"

using namespace earth;
using namespace earth::cli;
using earth::testing::addImpactCases;
using earth::testing::addLatitudeCases;
using earth::testing::HeadlessEarth;

namespace {

// Parses with std::from_chars, which reads '.' whatever the locale. Anything short of a full parse
// aborts the test through qFatal, so trailing characters cannot pass by matching just a prefix.
double parsed(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        qFatal("not a number: %.*s", int(text.size()), text.data());
    return value;
}

// Builds one CSV data row, without the header, from the record made of the values and the core
// option.
std::string csvRow(const ImpactValues& values, bool liquidCore) {
    std::string row;
    appendCsvRow(row, impactRecord(values, liquidCore));
    return row;
}

}  // namespace

class CliTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with '.' as the separator. numbers and batchReadsPointsInACommaLocale
    // switch to ',' to show that the command line's output and input do not follow it.
    void init() { FormatSettings.DecimalSeparator = u'.'; }

    void constantsAreStartUps();
    void panelCaptionsAreTheForms();
    void sweep_data();
    void sweep();
    void impact_data();
    void impact();
    void forceFactorBeyondDoubles();
    void model_data();
    void model();

    void numbers_data();
    void numbers();
    void recordLayout();
    void batch_data();
    void batch();
    void batchReadsPointsInACommaLocale();
    void lineInput();
    void flushesBeforeWaiting();
    void routing_data();
    void routing();
};

void CliTest::constantsAreStartUps() {
    const auto e = HeadlessEarth::started();
    // The command line's constants must be exactly the doubles the calculator holds after
    // start-up.
    EARTH_COMPARE_EXACT(constants().Pi, e->earth.Pi);
    EARTH_COMPARE_EXACT(constants().g, e->earth.g);
}

// Each caption is the text of the panel label beside the result (or above it,
// for the second of a pair), as the Designer file has it.
void CliTest::panelCaptionsAreTheForms() {
    const QHash<QString, QString> form = earth::testing::formTexts(QStringLiteral(EARTH_FORM_FILE));
    // Some results share a caption. AfterMR and AfterMD, for example, both map to LabelAfter,
    // while LabelDayR and LabelDayD have separate labels.
    const std::map<Field, QString> besides = {
        {Field::energy, "Label29"},     {Field::megaton, "Label31"},
        {Field::AsteroidM, "Label27"},  {Field::NowM, "Label26"},
        {Field::AfterMR, "LabelAfter"}, {Field::AfterMD, "LabelAfter"},
        {Field::AfterCFR, "Label25"},   {Field::afterCFD, "Label25"},
        {Field::LabelDayR, "Label30"},  {Field::LabelDayD, "Label28"},
        {Field::LabelDifH, "Label35"},  {Field::LabelDifS, "Label35"},
    };
    std::set<Field> shown;
    for (const PanelLabel& label : kImpactPanel) {
        QVERIFY(besides.contains(label.field));
        // The form's text is trimmed of surrounding blanks before it is compared.
        QCOMPARE(label.caption, form.value(besides.at(label.field)).trimmed());
        shown.insert(label.field);
    }
    // The set of fields the panel shows must equal the set of impact labels.
    QCOMPARE(shown, std::set<Field>(std::begin(earth::testing::kImpactLabels),
                                    std::end(earth::testing::kImpactLabels)));
}

void CliTest::sweep_data() {
    addLatitudeCases();
}

// The texts and the rows of a sweep are those of the calculator after the
// latitude is typed into Lati.
void CliTest::sweep() {
    QFETCH(QString, latitude);
    const auto e = earth::testing::sweptAt(latitude);
    const Constants c = constants();
    // storedNumber turns the typed text into the double the calculator keeps. The sweep is then
    // recomputed from the constants and that latitude alone, without the view.
    const double Latitude = storedNumber(latitude);
    EARTH_COMPARE_EXACT(Latitude, e->earth.Latitude);
    const SweepRows rows = sweepRows(c.Pi, Latitude, c.g);

    const QStringList texts = sweepTexts(rows, c.g);
    // The texts are the 241 lines of one sweep followed by five more, and together they must equal
    // what the headless calculator shows.
    QCOMPARE(texts.size(), 241 + 5);
    QCOMPARE(texts, earth::testing::sweepShown(*e));
    const SweepRow& last = rows.back();
    // The last row's values must equal the calculator's members after the sweep, exactly.
    EARTH_COMPARE_EXACT(last.T, e->earth.T);
    EARTH_COMPARE_EXACT(last.R, e->earth.R);
    EARTH_COMPARE_EXACT(last.v, e->earth.v);
    EARTH_COMPARE_EXACT(last.CF, e->earth.CF);
    EARTH_COMPARE_EXACT(last.Retio, e->earth.Retio);
}

void CliTest::impact_data() {
    addImpactCases();
}

// On the shared impact table and with either option, the labels are the
// calculator's, and the values are those it stores or formats.
void CliTest::impact() {
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    QFETCH(QStringList, labels);
    // Each case runs with the whole Earth and then with the liquid core, and each gets its own
    // momentum from impactMomento.
    for (const bool core : {false, true}) {
        const auto e = earth::testing::impactedBy(density, size, velocity, core);
        const auto texts = Calculator().impact(density, size, velocity, core);
        for (std::size_t i = 0; i < kImpactPanel.size(); ++i)
            QCOMPARE(texts[i], e->text(kImpactPanel[i].field));
        // The table's label texts are checked only for the whole Earth. An empty entry skips that
        // label.
        if (!core)
            for (int i = 0; i < labels.size(); ++i)
                if (!labels[i].isEmpty())
                    QCOMPARE(e->text(earth::testing::kImpactLabels[i]), labels[i]);

        const ImpactValues v =
            impactValues(constants().Pi, density, size, velocity, impactMomento(core));
        EARTH_COMPARE_EXACT(v.Den, e->earth.Den);
        EARTH_COMPARE_EXACT(v.Siz, e->earth.Siz);
        EARTH_COMPARE_EXACT(v.Vel, e->earth.Vel);
        EARTH_COMPARE_EXACT(v.Meg, e->earth.Meg);
        EARTH_COMPARE_EXACT(v.Momento, e->earth.Momento);
        // The calculator's locals, as the labels show them.
        const bool reversed = e->text(Field::AfterMD).endsWith(u" (逆回転）");
        QCOMPARE(v.after.reversed(), reversed);
        QCOMPARE(toQString(Format(u"%3.4f", v.Ene)) + QStringLiteral(" [J]"),
                 e->text(Field::energy));
        QCOMPARE(toQString(Format(u"%9.4f", v.Change)), e->text(Field::AsteroidM));
        QCOMPARE(toQString(Format(u"%6.8f", v.after.AftR)) + QStringLiteral("（順行）"),
                 e->text(Field::AfterMR));
        // For the retrograde labels only the prefix is checked, since a suffix follows when the
        // rotation is reversed.
        QVERIFY(e->text(Field::AfterMD).startsWith(toQString(Format(u"%6.8f", v.after.AftD))));
        QCOMPARE(toQString(Format(u"%8.6f", forceFactor(v.after.RetioR))) +
                     QStringLiteral("  倍（順行）"),
                 e->text(Field::AfterCFR));
        QVERIFY(e->text(Field::afterCFD)
                    .startsWith(toQString(Format(u"%8.6f", forceFactor(v.after.RetioD)))));
        // factorR and factorD are the force factors narrowed to double. forceFactorBeyondDoubles
        // shows this narrowing can overflow.
        EARTH_COMPARE_EXACT(v.factorR, toDouble(forceFactor(v.after.RetioR)));
        EARTH_COMPARE_EXACT(v.factorD, toDouble(forceFactor(v.after.RetioD)));
        QCOMPARE(toQString(Format(u"%3.6f", v.prograde.hours)) + QStringLiteral(" 時間"),
                 e->text(Field::LabelDayR));
        QCOMPARE(toQString(Format(u"%3.6f", v.prograde.shorterBySeconds)) + QStringLiteral(" 秒"),
                 e->text(Field::LabelDifH));
        QVERIFY(
            e->text(Field::LabelDayD).startsWith(toQString(Format(u"%3.6f", v.retrograde.hours))));
        QCOMPARE(toQString(Format(u"%3.6f", v.retrograde.shorterBySeconds)) + QStringLiteral(" 秒"),
                 e->text(Field::LabelDifS));
    }
}

// The window shows a force factor beyond the double range from its extended
// value; CSV and JSON, which carry doubles, refuse it with the overflow error.
void CliTest::forceFactorBeyondDoubles() {
    // Density 1e250, with diameter and velocity of 1, gives a prograde force factor with a decimal
    // exponent of 466, far beyond DBL_MAX, which is about 1.8e308.
    const auto e = earth::testing::impactedBy("1e250", "1", "1", false);
    const auto texts = Calculator().impact("1e250", "1", "1", false);
    QCOMPARE(texts[6], e->text(Field::AfterCFR));
    QVERIFY(texts[6].contains(u"E466"));
    QString thrown;
    // impactValues narrows that factor to a double and so throws EOverflow, carrying the
    // calculator's overflow message.
    EARTH_THROWN_MESSAGE(EOverflow,
                         impactValues(constants().Pi, u"1e250", u"1", u"1", impactMomento(false)),
                         thrown);
    QCOMPARE(thrown, u"浮動小数点数のオーバーフロー");
}

void CliTest::model_data() {
    QTest::addColumn<bool>("liquidCore");
    QTest::newRow("whole Earth") << false;
    QTest::newRow("liquid core") << true;
}

void CliTest::model() {
    QFETCH(bool, liquidCore);
    const auto e = earth::testing::modelled(liquidCore);
    const auto texts = Calculator().model(liquidCore);
    for (std::size_t i = 0; i < kModelFields.size(); ++i)
        QCOMPARE(texts[i], e->text(kModelFields[i]));
    // The model texts come in kModelFields order. The fourth is 45.47 with the liquid core and
    // 100.16 for the whole Earth.
    QCOMPARE(texts[3], liquidCore ? u"45.47" : u"100.16");

    const ModelValues v = modelValues(liquidCore);
    EARTH_COMPARE_EXACT(v.momentum, e->earth.Momento);
    QCOMPARE(toQString(Format(u"%7.2f", v.mass)), e->text(Field::Edit8));
    QCOMPARE(QStringLiteral("平均質量") + toQString(Format(u"%3.2f", v.meanDensityMass)),
             e->text(Field::HEarth));
}

void CliTest::numbers_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");  // "" where only the round trip is checked
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("integer") << 21200.0 << "21200";
    QTest::newRow("angular momentum") << 1.63457e27 << "1.63457e+27";
    QTest::newRow("negative zero") << -0.0 << "-0";
    QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("start-up energy") << 52948391568000.0078 << "52948391568000.01";
    QTest::newRow("largest") << DBL_MAX << "1.7976931348623157e+308";
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "5e-324";
    QTest::newRow("next after one") << std::nextafter(1.0, 2.0) << "1.0000000000000002";
    QTest::newRow("negative, small") << -0.013433291663034197 << "";
}

// Every number reads back as the same double, with "." whatever the
// calculator's separator.
void CliTest::numbers() {
    QFETCH(double, value);
    QFETCH(QString, text);
    // The separator is set to ',' on purpose, and the output must still contain no comma.
    FormatSettings.DecimalSeparator = u',';
    std::string out;
    appendNumber(out, value);
    // Given texts must match exactly. Every text, including those left empty in the data, must
    // parse back to the identical double.
    if (!text.isEmpty()) QCOMPARE(QString::fromStdString(out), text);
    QVERIFY(out.find(',') == std::string::npos);
    EARTH_COMPARE_EXACT(parsed(out), value);
}

void CliTest::recordLayout() {
    // The record holds a number, a flag and a small negative number. Flags print as true or false,
    // and -2e-7 prints as -2e-07 in CSV and in both JSON forms.
    const Value record[] = {Value::of("a_m", 1.5), Value::ofFlag("on", true),
                            Value::of("b", -2e-7)};
    std::string csv;
    appendCsvHeader(csv, record);
    appendCsvRow(csv, record);
    QCOMPARE(QString::fromStdString(csv), u"a_m,on,b\n1.5,true,-2e-07\n");
    std::string json;
    appendJsonObject(json, record);
    QCOMPARE(QString::fromStdString(json),
             u"{\n  \"a_m\": 1.5,\n  \"on\": true,\n  \"b\": -2e-07\n}\n");
    std::string line;
    appendJsonInline(line, record);
    QCOMPARE(QString::fromStdString(line), u"{\"a_m\": 1.5, \"on\": true, \"b\": -2e-07}");
    QJsonParseError error{};
    // The multi-line JSON is parsed back with Qt to show that it is valid and that the flag and
    // number keep their values.
    const QJsonObject parsedBack =
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(parsedBack.value("on").toBool(), true);
    EARTH_COMPARE_EXACT(parsedBack.value("b").toDouble(), -2e-7);
}

void CliTest::batch_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("good");  // the rows written, as density,diameter,velocity texts
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("allGood");
    QTest::addColumn<bool>("liquidCore");

    // Even with no rows, the expected output starts with the CSV header, so the header is always
    // written.
    QTest::newRow("empty input") << "" << QStringList() << "" << true << false;
    QTest::newRow("header only") << "density,diameter,velocity\n"
                                 << QStringList() << "" << true << false;
    QTest::newRow("header in Japanese, CRLF")
        << "密度,直径,速度\r\n1,1,1\r\n2,3,4\r\n"
        << QStringList{"1,1,1", "2,3,4"} << "" << true << false;
    QTest::newRow("no header, no last line end")
        << "3.6,50,21200\n1,0,1" << QStringList{"3.6,50,21200", "1,0,1"} << "" << true << false;
    QTest::newRow("blanks around numbers, empty lines")
        << "\n 3.6 , 50 ,21200\n\n"
        << QStringList{" 3.6 , 50 ,21200"} << "" << true << false;
    QTest::newRow("good and bad rows")
        << "density,diameter,velocity\n3.6,50,21200\nx,1,1\n1,2\n1,1,60972644402901452\n\n"
           "1,0,1\r\n1,1e400,1\n1,1,1,1"
        << QStringList{"3.6,50,21200", "1,0,1"}
        << "line 3: 'x' は浮動小数点数ではありません.\n"
           "line 4: A row is density,diameter,velocity; this one has 2 fields.\n"
           "line 5: 0 による浮動小数点数除算.\n"
           "line 8: 浮動小数点数のオーバーフロー.\n"
           "line 9: A row is density,diameter,velocity; this one has 4 fields.\n"
        << false << false;
    // Only the first line can be a header. Later, the same text fails as a number.
    QTest::newRow("a header after the first line is a bad row")
        << "1,1,1\ndensity,diameter,velocity" << QStringList{"1,1,1"}
        << "line 2: 'density' は浮動小数点数ではありません.\n"
        << false << false;
    QTest::newRow("zero retrograde is a good row without the core")
        << "1,1,60972644402901452\n"
        << QStringList{"1,1,60972644402901452"} << "" << true << true;
    // An empty field is not skipped. It is a parse error for the empty text.
    QTest::newRow("an empty field") << "1,,1\n"
                                    << QStringList() << "line 1: '' は浮動小数点数ではありません.\n"
                                    << false << false;
}

void CliTest::batch() {
    QFETCH(QString, input);
    QFETCH(QStringList, good);
    QFETCH(QString, errors);
    QFETCH(bool, allGood);
    QFETCH(bool, liquidCore);
    const ImpactBatch settings{constants().Pi, impactMomento(liquidCore), liquidCore};
    const std::string bytes = input.toStdString();
    LineInput rows(bytes);
    Output out(-1), err(-1);
    QCOMPARE(runImpactBatch(rows, out, err, settings), allGood);
    QCOMPARE(QString::fromStdString(err.captured()), errors);

    std::string expected;
    // The expected output is the header built from an empty ImpactValues, followed by each good
    // row recomputed through impactValues. The batch must therefore match the single-impact path
    // byte for byte.
    appendCsvHeader(expected, impactRecord(ImpactValues{}, liquidCore));
    for (const QString& row : good) {
        const QStringList f = row.split(u',');
        expected +=
            csvRow(impactValues(settings.Pi, f[0], f[1], f[2], settings.Momento), liquidCore);
    }
    QCOMPARE(QString::fromStdString(out.captured()), QString::fromStdString(expected));
}

void CliTest::batchReadsPointsInACommaLocale() {
    FormatSettings.DecimalSeparator = u',';
    LineInput rows(std::string_view("3.6,50,21200\n"));
    Output out(-1), err(-1);
    QVERIFY(runImpactBatch(rows, out, err, {constants().Pi, impactMomento(false), false}));
    QVERIFY(err.captured().empty());
    // Under ',' the input's points still parse and the CSV still uses '.'. The row follows the
    // header's newline and echoes the three inputs, the flag and the start-up energy seen in
    // numbers_data.
    QVERIFY(out.captured().find("\n3.6,50,21200,false,52948391568000.01,") != std::string::npos);
    // The batch leaves the global separator as it found it.
    QCOMPARE(FormatSettings.DecimalSeparator, QChar(u','));
}

void CliTest::lineInput() {
    // Lines end at \n or \r\n and the ending is removed. Blanks inside a line stay, empty lines
    // are returned, and a last line without an ending is still returned.
    LineInput input(std::string_view("a\r\nb\n\n c,d \nlast"));
    QStringList lines;
    std::string line;
    while (input.next(line)) lines.append(QString::fromStdString(line));
    QCOMPARE(lines, (QStringList{"a", "b", "", " c,d ", "last"}));
    // After the end, next stays false and error() reports 0.
    QVERIFY(!input.next(line));
    QCOMPARE(input.error(), 0);
}

// What was computed from the lines read so far goes out before the input is
// waited for, not only at the end.
void CliTest::flushesBeforeWaiting() {
    int fds[2];
    // A pipe holds one line while its write end is open, so a second read has to wait for more
    // input or for end of file.
    QCOMPARE(::pipe(fds), 0);
    QCOMPARE(::write(fds[1], "1\n", 2), 2);
    Output out(-1);
    // LineInput is given &out so that it can flush that output before a read that may wait.
    LineInput input(fds[0], &out);
    std::string line;
    QVERIFY(input.next(line));
    QCOMPARE(line, "1");
    out << "answer to 1\n";
    // The answer is written but not yet flushed, so captured() is still empty.
    QVERIFY(out.captured().empty());
    ::close(fds[1]);
    QVERIFY(!input.next(line));  // had to read again, and flushed first
    QCOMPARE(out.captured(), "answer to 1\n");
    ::close(fds[0]);
}

void CliTest::routing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("toWindow");
    // Bare start-up, window-side commands and options the command line does not know go to the
    // window. Help, version, unknown commands and a lone dash stay with the command line.
    QTest::newRow("no arguments") << QStringList() << true;
    QTest::newRow("a command") << QStringList{"sweep", "--latitude", "35"} << false;
    QTest::newRow("a window-side command") << QStringList{"chart", "--output", "x.png"} << true;
    QTest::newRow("help") << QStringList{"--help"} << false;
    QTest::newRow("short help") << QStringList{"-h"} << false;
    QTest::newRow("version") << QStringList{"--version"} << false;
    QTest::newRow("short version") << QStringList{"-v"} << false;
    QTest::newRow("a window option") << QStringList{"--guide"} << true;
    QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("an unknown command") << QStringList{"swep"} << false;
    QTest::newRow("a lone dash") << QStringList{"-"} << false;
}

// With a table that lists a window-side command, as a command drawing with
// Qt Widgets is listed.
void CliTest::routing() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, toWindow);
    // The test table has one command on each side. The second route call, which uses the program's
    // own table, must send the same arguments the same way.
    constexpr Command kWithChart[] = {
        {"sweep", Side::Calculator, "", "sweep"},
        {"chart", Side::Window, "", "chart"},
    };
    // argv[0] is the program name, and storage keeps the UTF-8 bytes alive while argv points into
    // them.
    std::vector<QByteArray> storage{"earthspin"};
    for (const QString& a : arguments) storage.push_back(a.toUtf8());
    std::vector<const char*> argv;
    for (const QByteArray& a : storage) argv.push_back(a.constData());
    QCOMPARE(route(int(argv.size()), argv.data(), kWithChart) == Route::Window, toWindow);
    // The program's own table lists the chart the same way.
    QCOMPARE(route(int(argv.size()), argv.data()) == Route::Window, toWindow);
}

QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
