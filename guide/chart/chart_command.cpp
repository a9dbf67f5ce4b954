/*
 * Runs the command-line chart command: it parses --latitude and --output, makes sure a
 * QApplication exists, then builds the sweep chart for that latitude and writes it to the file.
 * Usage problems go through chartUsageError and return the usage status. A latitude that does not
 * parse, or a file that cannot be written, is caught as Exception and printed as the window's
 * error-box text with the failure status. Both output streams are flushed before the status is
 * returned.
 */
#include "guide/chart/chart_command.h"

#include <unistd.h>

#include <QApplication>

#include "cli/command_parser.h"
#include "cli/routing.h"
#include "earth_form/earth_model.h"
#include "guide/chart/chart_export.h"
#include "guide/chart/sweep_chart.h"
#include "guide/texts.h"
#include "runtime/checked_math.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"

namespace earth {

namespace {

using cli::Streams;

const cli::Command& chartCommand() {
    // Looked up once in the command table and kept; the parser and isChartCommand both use this
    // same entry.
    static const cli::Command* const command = cli::findCommand("chart");
    return *command;
}

// "earthspin chart: REASON", then the usage line on a line of its own.
int chartUsageError(Streams& io, const QString& reason, const QString& synopsis) {
    io.err << cli::utf8(QStringLiteral("earthspin chart: ") + reason) << "\n"
           << cli::utf8(QStringLiteral("usage: earthspin ") + synopsis) << "\n";
    io.err.flush();
    return cli::kUsage;
}

struct ChartRequest {
    QString latitude;
    QString output;
};

int writeRequestedChart(const ChartRequest& request, Streams& io) {
    try {
        // The latitude as the calculator reads its field: the same parse, the
        // same errors; the constants as start-up sets them.
        const SweepInputs inputs{store(kStartPi), store(kStartGravity),
                                 store(StrToFloat(toU16String(request.latitude)))};
        SweepChart chart(companionTexts());
        chart.setData(chartData(inputs));
        // The size is 960 × 600 logical pixels; the ratio 2 only matters for PNG, which is drawn
        // at double resolution.
        writeChart(chart, request.output, QSizeF(960, 600), 2);
    } catch (const Exception& failure) {
        io.err << cli::utf8(toQString(errorBoxText(failure.message()))) << "\n";
        io.err.flush();
        return cli::kFailure;
    }
    return cli::kSuccess;
}

int runChart(const QStringList& arguments, Streams& io) {
    cli::CommandParser parser(chartCommand(), {.format = false, .report = chartUsageError});
    const QCommandLineOption latitude(
        QStringLiteral("latitude"),
        QStringLiteral("The latitude in degrees, read as the window reads 緯度 (default 0)."),
        QStringLiteral("DEG"), QStringLiteral("0"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("The file to write: .svg, .png or .pdf."),
                                    QStringLiteral("FILE"));
    parser.add(latitude);
    parser.add(output);
    // arguments.mid(1) drops the command's name; parse() returns a status when it has already
    // finished, for --help or a usage error, and nothing when the command should go on.
    if (const auto done = parser.parse(arguments.mid(1), io)) return *done;
    if (!parser.isSet(output)) return parser.usage(io, QStringLiteral("--output is missing"));
    const ChartRequest request{parser.value(latitude), parser.value(output)};
    if (!chartFormat(request.output))
        return parser.usage(io, QStringLiteral("the output must end in .svg, .png or .pdf"));

    // An existing QApplication is reused, while an application without widgets cannot draw the
    // chart, so that case is reported as a usage error.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return writeRequestedChart(request, io);
    if (QCoreApplication::instance())
        return parser.usage(io, QStringLiteral("the chart needs a QApplication"));
    // The chart is drawn, never shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication needs argc and argv to stay valid for its whole life, so they are static.
    static char name[] = "earthspin";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    QApplication app(argc, argv);
    return writeRequestedChart(request, io);
}

}  // namespace

bool isChartCommand(int argc, char* argv[]) {
    return argc > 1 && cli::findCommand(argv[1]) == &chartCommand();
}

int runChartCommand(const QStringList& arguments) {
    cli::Output out(STDOUT_FILENO);
    cli::Output err(STDERR_FILENO);
    Streams io{out, err, STDIN_FILENO};
    const int status = runChart(arguments, io);
    out.flush();
    err.flush();
    return status;
}

}  // namespace earth
