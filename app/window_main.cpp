// The window module: the calculator's window and its message loop.

#include <QApplication>
#include <string_view>

#include "app/window_module.h"
#include "guide/chart/chart_command.h"
#include "window/earth_window.h"
#include "window/qt_translations.h"

static_assert(std::string_view(earth::kWindowEntry) == "earthspin_window_main",
              "the entry below is the symbol earthspin looks up");

extern "C" Q_DECL_EXPORT int earthspin_window_main(int argc, char* argv[]) {
    if (earth::isChartCommand(argc, argv)) {
        QStringList arguments;
        for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        return earth::runChartCommand(arguments);
    }
    QApplication app(argc, argv);
    // The application name is also the X11 window class (WM_CLASS "earthspin",
    // the desktop file's StartupWMClass); the desktop file's name is the
    // Wayland app id. Either lets a task bar match the window to its launcher.
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.earthspin.Earthspin"));
    earth::installQtTranslations(app);  // Qt's own menus and buttons in the user's language
    earth::EarthWindow window;
    window.show();
    if (QApplication::arguments().contains(QStringLiteral("--guide"))) window.showGuide();
    if (QApplication::arguments().contains(QStringLiteral("--chart"))) window.showChart();
    return QApplication::exec();
}
