// The earthspin program run as a process: what its commands print on the two
// streams and their exit statuses, against the calculator on the headless view.

#include <sys/resource.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <charconv>

#include "cli/calculator.h"
#include "cli/result_records.h"
#include "cli/values.h"
#include "runtime/number_text.h"
#include "tests/support/exact_double.h"
#include "tests/support/headless_texts.h"
#include "tests/support/impact_cases.h"
#include "tests/support/latitude_cases.h"

using namespace earth;
using earth::testing::addImpactCases;
using earth::testing::addLatitudeCases;

namespace {

// Outcome of one finished child process: its exit code, whether Qt saw it crash, and the whole of
// each stream, read only after it exited.
struct Run {
    int status = -1;
    bool crashed = false;
    QByteArray out;
    QByteArray err;

    // Drops empty pieces, so a trailing newline or a blank line adds no entry; tests that must see
    // the final newline split the output themselves and expect a last empty string.
    QStringList lines() const { return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts); }
};

// The environment of a shell in the C locale, with no display settings.
QProcessEnvironment environment(const QString& locale = QStringLiteral("C.UTF-8")) {
    // Starts from the test's own environment so the child still finds its libraries, then removes
    // the locale and display variables; LC_ALL, set last, overrides every LC_* category, so only
    // the argument decides the child's language and decimal separator.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "QT_QPA_PLATFORM",
                             "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    return env;
}

// Writes all of the input and then closes standard input, so a command reading rows sees end of
// file; it waits up to 60 seconds and reads both streams only after the process ends.
Run earthspin(const QStringList& arguments, const QByteArray& input = {},
              const QProcessEnvironment& env = environment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    // The modifier runs in the child between fork and exec, so the zero core limit applies only to
    // the program under test, which neverLoadsTheWindow starts without any usable display.
    process.setChildProcessModifier([] {
        const rlimit noCore{0, 0};  // a window that cannot start aborts: no core file
        ::setrlimit(RLIMIT_CORE, &noCore);
    });
    // EARTHSPIN_PROGRAM must be a string literal, since QStringLiteral and the qFatal format both
    // take it as one.
    process.start(QStringLiteral(EARTHSPIN_PROGRAM), arguments);
    // qFatal ends the whole test run rather than failing one case, since no later case means
    // anything without the program.
    if (!process.waitForStarted()) qFatal("cannot start %s", EARTHSPIN_PROGRAM);
    // Even empty input is followed by closeWriteChannel, so "impact --format csv" with no input
    // finishes at once; the empty case in batch depends on that.
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        qFatal("earthspin %s hangs", qPrintable(arguments.join(u' ')));
    // exitCode only has a meaning on a normal exit; crashed lets a caller accept either a crash or
    // a non-zero status.
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// std::from_chars ignores the locale and reads only ".", so parsing CSV fields this way also
// checks that the comma locale leaves CSV alone; a leading "+" or blank, text after the number, or
// a value out of range aborts the run.
double number(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(bytes.constBegin(), bytes.constEnd(), value);
    if (error != std::errc() || end != bytes.constEnd())
        qFatal("not a number: %s", bytes.constData());
    return value;
}

// Every value of a record against the row of a CSV with its header.
void compareCsvRow(const QString& header, const QString& row, cli::Record expected) {
    // Header and row are split at every comma, so no field may hold a comma; the counts must match
    // the record before it is indexed.
    const QStringList names = header.split(u','), values = row.split(u',');
    QCOMPARE(names.size(), qsizetype(expected.size()));
    QCOMPARE(values.size(), qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Names must match in order; each is converted using its explicit size, so it need not end
        // in a zero byte.
        QCOMPARE(names[qsizetype(i)],
                 QString::fromUtf8(expected[i].name.data(), qsizetype(expected[i].name.size())));
        // Flags must be written as "true" or "false"; numbers are parsed and then compared
        // exactly, so the CSV must print enough digits to give back the very double the record
        // holds.
        if (expected[i].isFlag)
            QCOMPARE(values[qsizetype(i)], expected[i].flag ? u"true" : u"false");
        else
            EARTH_COMPARE_EXACT(number(values[qsizetype(i)]), expected[i].number);
    }
}

// Equal sizes mean the object has no extra members; a missing name yields an undefined value,
// which fails the type check with that name as the message.
void compareJsonObject(const QJsonObject& object, cli::Record expected) {
    QCOMPARE(object.size(), qsizetype(expected.size()));
    for (const cli::Value& value : expected) {
        const QJsonValue member = object.value(QLatin1StringView(value.name));
        // The type is checked before the value, so a number written as a string fails here instead
        // of reading as 0.
        if (value.isFlag) {
            QVERIFY2(member.isBool(), value.name.data());
            QCOMPARE(member.toBool(), value.flag);
        } else {
            QVERIFY2(member.isDouble(), value.name.data());
            EARTH_COMPARE_EXACT(member.toDouble(), value.number);
        }
    }
}

// On a parse error the run aborts and prints the output; a valid document whose top level is not
// an object yields an empty object, which then fails the size checks.
QJsonObject json(const QByteArray& out) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    if (error.error != QJsonParseError::NoError) qFatal("not JSON: %s", out.constData());
    return document.object();
}

// Builds the single-input impact command; --liquid-core is added only when set, because the
// program rejects a value after it.
QStringList impactArguments(const QString& density, const QString& size, const QString& velocity,
                            bool liquidCore, const QString& format) {
    QStringList arguments{"impact",     "--density", density,    "--diameter", size,
                          "--velocity", velocity,    "--format", format};
    if (liquidCore) arguments.append("--liquid-core");
    return arguments;
}

// %1 takes the rejected text as given; the message ends in a newline because the whole of standard
// error is compared against it.
const QString kNotANumber = QStringLiteral("'%1' は浮動小数点数ではありません.\n");

}  // namespace

// Each private slot with a matching _data slot runs once per row that the _data slot adds.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function; commaLocale switches the in-process separator
    // to ",", and this puts "." back before expected texts are built for the next test.
    void init() { FormatSettings.DecimalSeparator = u'.'; }

    void sweepText_data();
    void sweepText();
    void sweepValues();
    void impactText_data();
    void impactText();
    void impactValues_data();
    void impactValues();
    void model_data();
    void model();
    void commaLocale();

    void failures_data();
    void failures();
    void usageErrors_data();
    void usageErrors();
    void batch();
    void batchAnswersEachRowAsItComes();

    void helpAndVersion_data();
    void helpAndVersion();
    void neverLoadsTheWindow();
};

void CommandLineTest::sweepText_data() {
    addLatitudeCases();
}

void CommandLineTest::sweepText() {
    QFETCH(QString, latitude);
    // The expected lines come from the headless view at the same latitude; the extra empty string
    // requires the output to end in exactly one newline.
    const Run run = earthspin({"sweep", "--latitude", latitude});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out).split(u'\n'),
             earth::testing::sweepShown(*earth::testing::sweptAt(latitude)) + QStringList{""});
}

// CSV and JSON carry the stored doubles of every row; the default latitude is 0.
void CommandLineTest::sweepValues() {
    // The CLI rows are first tied to the view: the last row's v must equal the v the view stores
    // before either is compared with the process.
    const auto e = earth::testing::sweptAt("35");
    const cli::SweepRows rows = cli::sweepRows(e->earth.Pi, e->earth.Latitude, e->earth.g);
    EARTH_COMPARE_EXACT(rows.back().v, e->earth.v);

    const Run csv = earthspin({"sweep", "--latitude", "35", "--format", "csv"});
    QCOMPARE(csv.status, 0);
    const QStringList lines = csv.lines();
    // One header line and kSweepRows data lines; lines() drops the empty piece after the final
    // newline.
    QCOMPARE(lines.size(), 1 + kSweepRows);
    for (int i = 0; i < kSweepRows; ++i)
        compareCsvRow(lines[0], lines[i + 1], cli::sweepRecord(rows[i]));

    const QJsonObject object =
        json(earthspin({"sweep", "--latitude", "35", "--format", "json"}).out);
    // The JSON top level carries the latitude and gravity beside the rows array; a missing member
    // reads as 0 and fails.
    EARTH_COMPARE_EXACT(object.value("latitude_deg").toDouble(), 35.0);
    EARTH_COMPARE_EXACT(object.value("gravity_N").toDouble(), e->earth.g);
    const QJsonArray jsonRows = object.value("rows").toArray();
    QCOMPARE(jsonRows.size(), kSweepRows);
    for (int i = 0; i < kSweepRows; ++i)
        compareJsonObject(jsonRows[i].toObject(), cli::sweepRecord(rows[i]));

    // With no --latitude the output must be byte for byte that of latitude 0.
    QCOMPARE(earthspin({"sweep"}).out, earthspin({"sweep", "--latitude", "0"}).out);
}

void CommandLineTest::impactText_data() {
    addImpactCases();
}

// caption<TAB>text for the twelve labels, with either option.
void CommandLineTest::impactText() {
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    // Each case runs without and with --liquid-core, and the expected view is rebuilt for each,
    // since the option changes the results.
    for (const bool core : {false, true}) {
        const auto e = earth::testing::impactedBy(density, size, velocity, core);
        QStringList expected;
        // One line per label in kImpactPanel order: caption, a tab, then the view's text for that
        // label's field.
        for (const cli::PanelLabel& label : cli::kImpactPanel)
            expected.append(label.caption.toString() + u'\t' + e->text(label.field));
        const Run run = earthspin(impactArguments(density, size, velocity, core, "text"));
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QString::fromUtf8(run.out).split(u'\n'), expected + QStringList{""});
    }
}

void CommandLineTest::impactValues_data() {
    addImpactCases();
}

void CommandLineTest::impactValues() {
    QFETCH(QString, density);
    QFETCH(QString, size);
    QFETCH(QString, velocity);
    for (const bool core : {false, true}) {
        const auto e = earth::testing::impactedBy(density, size, velocity, core);
        // The values are recomputed from the inputs and Momento the view stores, so the record
        // holds the same doubles the window shows.
        const cli::ImpactValues values = cli::impactValues(e->earth.Pi, e->earth.Den, e->earth.Siz,
                                                           e->earth.Vel, e->earth.Momento);
        const auto record = cli::impactRecord(values, core);

        const Run csv = earthspin(impactArguments(density, size, velocity, core, "csv"));
        QCOMPARE(csv.status, 0);
        // Exactly a header and one row for a single input.
        QCOMPARE(csv.lines().size(), 2);
        compareCsvRow(csv.lines()[0], csv.lines()[1], record);

        const Run run = earthspin(impactArguments(density, size, velocity, core, "json"));
        QCOMPARE(run.status, 0);
        const QJsonObject object = json(run.out);
        compareJsonObject(object, record);
        // The JSON flag must agree with the view's text for AfterMD ending in the " (逆回転）" marker.
        QCOMPARE(object.value("reversed").toBool(),
                 e->text(Field::AfterMD).endsWith(u" (逆回転）"));
        // Checked straight against the view's stored Momento and Meg, not only against the
        // recomputed record.
        EARTH_COMPARE_EXACT(object.value("momentum_now").toDouble(), e->earth.Momento);
        EARTH_COMPARE_EXACT(object.value("explosion_ratio").toDouble(), e->earth.Meg);
    }
}

void CommandLineTest::model_data() {
    QTest::addColumn<bool>("liquidCore");
    QTest::newRow("whole Earth") << false;
    QTest::newRow("liquid core") << true;
}

void CommandLineTest::model() {
    QFETCH(bool, liquidCore);
    // Empty or the single flag, appended to each of the three model runs.
    const QStringList option = liquidCore ? QStringList{"--liquid-core"} : QStringList{};
    const auto e = earth::testing::modelled(liquidCore);
    QStringList expected;
    // Text output is one line per field in kModelFields, the view's text with no captions.
    for (const Field field : cli::kModelFields) expected.append(e->text(field));
    QCOMPARE(earthspin(QStringList{"model"} + option).lines(), expected);

    const auto record = cli::modelRecord(cli::modelValues(liquidCore), liquidCore);
    // The record's second member must be the momentum the view stores.
    EARTH_COMPARE_EXACT(record[1].number, e->earth.Momento);
    const QStringList csv = earthspin(QStringList{"model", "--format", "csv"} + option).lines();
    QCOMPARE(csv.size(), 2);
    compareCsvRow(csv[0], csv[1], record);
    compareJsonObject(json(earthspin(QStringList{"model", "--format", "json"} + option).out),
                      record);
}

// Under a locale whose separator is ",", text reads and shows "," as the
// window does; CSV and JSON keep ".".
void CommandLineTest::commaLocale() {
    // The German locale reaches only the child; the in-process separator is set to the same ",",
    // so sweptAt("35,5") formats exactly as the child should.
    const QProcessEnvironment german = environment("de_DE.UTF-8");
    FormatSettings.DecimalSeparator = u',';
    const Run sweep = earthspin({"sweep", "--latitude", "35,5"}, {}, german);
    QCOMPARE(sweep.status, 0);
    QCOMPARE(QString::fromUtf8(sweep.out).split(u'\n'),
             earth::testing::sweepShown(*earth::testing::sweptAt("35,5")) + QStringList{""});
    // Confirms the comma really appears in the shown text, not just equal texts on both sides.
    QVERIFY(sweep.out.contains("24,0 時間"));

    // Under that locale a "." is not read as the separator, so "35.5" fails with status 1.
    const Run point = earthspin({"sweep", "--latitude", "35.5"}, {}, german);
    QCOMPARE(point.status, 1);
    QCOMPARE(QString::fromUtf8(point.err), kNotANumber.arg("35.5"));

    // Rows read from standard input keep "." under the comma locale: the echoed inputs, the false
    // flag, then the next value printed with ".".
    const Run csv = earthspin({"impact", "--format", "csv"}, "3.6,50,21200\n", german);
    QCOMPARE(csv.status, 0);
    QVERIFY(csv.out.contains("\n3.6,50,21200,false,52948391568000.01,"));
}

void CommandLineTest::failures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // One message serves both an input outside the double range and a result that overflows.
    const QString overflow = QStringLiteral("浮動小数点数のオーバーフロー.\n");
    QTest::newRow("density not a number")
        << QStringList{"impact", "--density", "x", "--diameter", "1", "--velocity", "1"}
        << kNotANumber.arg("x");
    QTest::newRow("diameter with a blank after the sign")
        << QStringList{"impact", "--density", "1", "--diameter", "- 1", "--velocity", "1"}
        << kNotANumber.arg("- 1");
    // "1" and 400 zeros is 1e400, beyond the largest double.
    QTest::newRow("velocity beyond the double range") << QStringList{"impact",
                                                                     "--density",
                                                                     "2",
                                                                     "--diameter",
                                                                     "3",
                                                                     "--velocity",
                                                                     "1" + QString(400, u'0')}
                                                      << overflow;
    QTest::newRow("angular momentum overflows")
        << QStringList{"impact", "--density", "1e300", "--diameter", "1", "--velocity", "1"}
        << overflow;
    QTest::newRow("zero retrograde")
        << QStringList{"impact",     "--density",        "1", "--diameter", "1",
                       "--velocity", "60972644402901452"}
        << QStringLiteral("0 による浮動小数点数除算.\n");
    // An empty latitude is a value error with status 1 and empty quotes, not a usage error.
    QTest::newRow("latitude empty")
        << QStringList{"sweep", "--latitude", ""} << kNotANumber.arg("");
    QTest::newRow("latitude overflows") << QStringList{"sweep", "--latitude", "1e400"} << overflow;
    QTest::newRow("latitude full-width")
        << QStringList{"sweep", "--latitude", "３５"} << kNotANumber.arg("３５");
}

// The error box's text on standard error, exit status 1 and nothing on
// standard output, in every format.
void CommandLineTest::failures() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The format is appended after the command's options; whatever it is, nothing reaches standard
    // output before the failure, not even a CSV header.
    for (const QString format : {"text", "csv", "json"}) {
        const Run run = earthspin(arguments + QStringList{"--format", format});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromUtf8(run.err), message);
    }
}

void CommandLineTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown command") << QStringList{"swep"} << "Unknown command 'swep'.";
    QTest::newRow("unknown option")
        << QStringList{"sweep", "--lat", "3"} << "Unknown option 'lat'.";
    QTest::newRow("missing value")
        << QStringList{"sweep", "--latitude"} << "Missing value after '--latitude'.";
    QTest::newRow("value of a flag")
        << QStringList{"model", "--liquid-core=yes"} << "Unexpected value after '--liquid-core'.";
    QTest::newRow("unknown format")
        << QStringList{"model", "--format", "xml"} << "Unknown format 'xml': text, csv or json.";
    QTest::newRow("an extra argument") << QStringList{"sweep", "35"} << "Unexpected argument '35'.";
    // The three impact options are required together or not at all.
    QTest::newRow("half an impact") << QStringList{"impact", "--density", "1", "--velocity", "1"}
                                    << "--density, --diameter and --velocity go together.";
    QTest::newRow("a single input and standard input")
        << QStringList{"impact",     "--density", "1",        "--diameter", "1",
                       "--velocity", "1",         "--format", "csv",        "-"}
        << "Either --density, --diameter and --velocity, or rows from standard input, not both.";
    QTest::newRow("rows as text") << QStringList{"impact", "-"}
                                  << "Rows from standard input need --format csv.";
    // An option given without a command takes no further argument, so "sweep" after it counts as
    // an extra one.
    QTest::newRow("an option without a command")
        << QStringList{"--version", "sweep"} << "Unexpected argument 'sweep'.";
}

// One line, "earthspin: REASON Usage: earthspin SYNOPSIS", exit status 2.
void CommandLineTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Run run = earthspin(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    // Reason and synopsis share a single line; only the text up to "Usage: earthspin " is fixed,
    // leaving the synopsis free.
    QCOMPARE(err.count(u'\n'), 1);
    QVERIFY2(err.startsWith(QStringLiteral("earthspin: ") + reason +
                            QStringLiteral(" Usage: earthspin ")),
             qPrintable(err));
}

// Good rows on standard output in order, bad ones reported by line number,
// exit status 1 when any failed.
void CommandLineTest::batch() {
    const QByteArray input =
        "density,diameter,velocity\n3.6,50,21200\nx,1,1\n1,2\n1,1,60972644402901452\n1,0,1\n";
    const Run run = earthspin({"impact", "--format", "csv"}, input);
    // Status 1 because at least one row failed, even though good rows were printed.
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             kNotANumber.arg("x").prepend("line 3: ") +
                 "line 4: A row is density,diameter,velocity; this one has 2 fields.\n"
                 "line 5: 0 による浮動小数点数除算.\n");
    const QStringList lines = run.lines();
    QCOMPARE(lines.size(), 3);
    // The same Pi and whole-Earth momentum the program uses, so the expected records match bit for
    // bit.
    const double Pi = cli::constants().Pi, Momento = cli::impactMomento(false);
    compareCsvRow(lines[0], lines[1],
                  cli::impactRecord(cli::impactValues(Pi, 3.6, 50, 21200, Momento), false));
    compareCsvRow(lines[0], lines[2],
                  cli::impactRecord(cli::impactValues(Pi, 1, 0, 1, Momento), false));

    // An explicit "-" reads standard input as well; the input has no header line, so the output is
    // one header and two rows.
    const Run good = earthspin({"impact", "--format", "csv", "-"}, "1,1,1\n2,2,2\n");
    QCOMPARE(good.status, 0);
    QCOMPARE(good.err, QByteArray());
    QCOMPARE(good.lines().size(), 3);

    // With no rows at all the header is still printed, the same header as the first run, and
    // status is 0.
    const Run empty = earthspin({"impact", "--format", "csv"});
    QCOMPARE(empty.status, 0);
    QCOMPARE(empty.lines(), QStringList{lines[0]});
}

// A row piped in while the batch runs gets its result before the next row
// is there.
void CommandLineTest::batchAnswersEachRowAsItComes() {
    // Driven by hand instead of earthspin() because rows must be written and read while standard
    // input stays open.
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral(EARTHSPIN_PROGRAM), {"impact", "--format", "csv"});
    QVERIFY(process.waitForStarted());
    QByteArray out;
    // Reads until at least the given number of newlines, or until 30 seconds pass with no new
    // output; a timeout shows as a smaller count in the comparison.
    const auto waitForLines = [&](qsizetype lines) {
        while (out.count('\n') < lines && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        return out.count('\n');
    };
    process.write("1,1,1\n");
    QCOMPARE(waitForLines(2), 2);  // the header and the first row, standard input still open
    process.write("2,2,2\n");
    // The second row's result arrives only after it was written, so output is flushed per row, not
    // at end of input.
    QCOMPARE(waitForLines(3), 3);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(out.contains("\n2,2,2,false,"));
}

void CommandLineTest::helpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");  // lines that must be there
    QTest::newRow("help, English")
        << QStringList{"--help"} << "C.UTF-8"
        << QStringList{"Usage: earthspin [sweep|impact|model|chart] [OPTIONS]",
                       "  -h, --help     Shows this help.", "  -v, --version  Shows the version."};
    QTest::newRow("help, Japanese")
        << QStringList{"-h"} << "ja_JP.UTF-8"
        << QStringList{"使い方: earthspin [sweep|impact|model|chart] [OPTIONS]",
                       "  -h, --help     このヘルプを表示します。",
                       "  model   層構造の地球モデルによる自転角運動量と質量。"};
    QTest::newRow("a command's help, English")
        << QStringList{"sweep", "--help"} << "en_US.UTF-8"
        << QStringList{"Usage: earthspin sweep [--latitude DEG] [--format text|csv|json]",
                       "Options:"};
    QTest::newRow("a command's help, Japanese")
        << QStringList{"impact", "--help"} << "ja_JP.UTF-8"
        << QStringList{"オプション:", "  --density <D>      小惑星の密度 (g/cm3)。"};
    // Literal concatenation gives "earthspin " followed by the version macro.
    QTest::newRow("version") << QStringList{"--version"} << "C.UTF-8"
                             << QStringList{QStringLiteral("earthspin " EARTHSPIN_VERSION)};
}

// Help in the user's language, the calculator's messages in Japanese always.
void CommandLineTest::helpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    // Only the child's locale varies; the in-process separator stays "." from init.
    const Run run = earthspin(arguments, {}, environment(locale));
    QCOMPARE(run.status, 0);
    const QStringList lines = run.lines();
    for (const QString& line : expected) QVERIFY2(lines.contains(line), qPrintable(line));

    // Under the same locale a bad latitude still gives the Japanese message, so the calculator's
    // messages ignore the locale.
    const Run japanese = earthspin({"sweep", "--latitude", "x"}, {}, environment(locale));
    QCOMPARE(QString::fromUtf8(japanese.err), kNotANumber.arg("x"));
}

// A command loads no Qt Widgets, no Qt Gui and no platform plugin, where the
// window without a command reaches for the platform at once.
void CommandLineTest::neverLoadsTheWindow() {
    QProcessEnvironment env = environment();
    // A platform plugin that does not exist makes any platform load fail; QT_DEBUG_PLUGINS makes
    // plugin loading print to standard error, so empty standard error shows that no plugin was
    // even looked for.
    env.insert("QT_QPA_PLATFORM", "nonexistent-plugin");
    env.insert("QT_DEBUG_PLUGINS", "1");
    const Run quiet = earthspin({"sweep", "--latitude", "35"}, {}, env);
    QCOMPARE(quiet.status, 0);
    QCOMPARE(quiet.err, QByteArray());

    // LD_DEBUG=libs makes the glibc dynamic loader list on standard error the libraries it looks
    // for, so the presence and absence of library names below can be checked.
    env.insert("LD_DEBUG", "libs");
    const Run loading = earthspin({"impact", "--format", "csv"}, "1,1,1\n", env);
    QCOMPARE(loading.status, 0);
    QVERIFY(loading.err.contains("libQt6Core.so"));  // the loader does report what it loads
    QVERIFY(!loading.err.contains("libQt6Gui"));
    QVERIFY(!loading.err.contains("libQt6Widgets"));

    env.remove("LD_DEBUG");
    // With no command the window starts, so it must fail, by a crash or a non-zero status, and
    // name the missing plugin.
    const Run window = earthspin({}, {}, env);
    QVERIFY(window.crashed || window.status != 0);
    QVERIFY2(window.err.contains("nonexistent-plugin"), window.err.constData());
}

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so the test itself needs no display; the moc
// include is needed because this source file defines the Q_OBJECT class.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
