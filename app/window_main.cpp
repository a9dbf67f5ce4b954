// The window module: the calculator's window and its message loop.

#include <QApplication>

#include "app/window_module.h"
#include "window/earth_window.h"

extern "C" Q_DECL_EXPORT int earthspin_window_main(int argc, char* argv[]) {
    static_assert(sizeof(earth::kWindowEntry) == sizeof("earthspin_window_main"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    earth::EarthWindow window;
    window.show();
    return QApplication::exec();
}
