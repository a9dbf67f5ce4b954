// earthspin: the Earth's rotation, its centrifugal force and an asteroid impact.

#include <QApplication>

#include "guide/chart_command.h"
#include "window/earth_window.h"

int main(int argc, char* argv[]) {
    // Here a chart command runs without creating a QApplication, and its return value becomes the
    // program's exit status. It receives the arguments after the program name, decoded from the
    // local 8-bit encoding.
    if (earth::isChartCommand(argc, argv)) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        return earth::runChartCommand(arguments);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    earth::EarthWindow window;
    window.show();
    // The two flags are checked separately, so passing both opens the guide and the chart.
    if (QApplication::arguments().contains(QStringLiteral("--guide"))) window.showGuide();
    if (QApplication::arguments().contains(QStringLiteral("--chart"))) window.showChart();
    return QApplication::exec();
}
