#include "guide/chart/chart_command.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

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

constexpr char kUsage[] =
    "usage: earthspin chart [--latitude DEG] --output FILE.svg|FILE.png|FILE.pdf\n";

void printError(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

int usageError(const QString& why) {
    printError(QStringLiteral("earthspin chart: ") + why);
    std::fputs(kUsage, stderr);
    return 2;
}

struct ChartRequest {
    QString latitude = QStringLiteral("0");
    QString output;
};

int writeRequestedChart(const ChartRequest& request) {
    try {
        // The latitude as the calculator reads its field: the same parse, the
        // same errors; the constants as start-up sets them.
        const SweepInputs inputs{store(kStartPi), store(kStartGravity),
                                 store(StrToFloat(toU16String(request.latitude)))};
        SweepChart chart(companionTexts());
        chart.setData(chartData(inputs));
        writeChart(chart, request.output, QSizeF(960, 600), 2);
    } catch (const Exception& failure) {
        printError(toQString(errorBoxText(failure.message())));
        return 1;
    }
    return 0;
}

}  // namespace

bool isChartCommand(int argc, char* argv[]) {
    return argc > 1 && std::strcmp(argv[1], "chart") == 0;
}

int runChartCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption latitude(QStringLiteral("latitude"), QString(), QStringLiteral("DEG"),
                                      QStringLiteral("0"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({latitude, output, help});
    if (!parser.parse(arguments)) return usageError(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument ") +
                          parser.positionalArguments().first());
    if (!parser.isSet(output)) return usageError(QStringLiteral("--output is missing"));
    const ChartRequest request{parser.value(latitude), parser.value(output)};
    if (!chartFormat(request.output))
        return usageError(QStringLiteral("the output must end in .svg, .png or .pdf"));

    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return writeRequestedChart(request);
    if (QCoreApplication::instance())
        return usageError(QStringLiteral("the chart needs a QApplication"));
    // The chart is drawn, never shown: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "earthspin";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    QApplication app(argc, argv);
    return writeRequestedChart(request);
}

}  // namespace earth
