// earthspin: the Earth's rotation, its centrifugal force and an asteroid impact.
// With a command it prints the calculator's results; without one it opens the
// window, which lives in a module of its own (app/window_main.cpp).

#include <unistd.h>

#include <QCoreApplication>

#include "app/window_module.h"
#include "cli/command_line.h"
#include "cli/routing.h"

int main(int argc, char* argv[]) {
    // Decided before any Qt application exists: the window needs a QApplication.
    if (earth::cli::route(argc, argv) == earth::cli::Route::Window)
        return earth::runWindowModule(EARTH_WINDOW_MODULE, argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("earthspin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EARTH_VERSION));
    earth::cli::installTranslations(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/" EARTH_TRANSLATIONS));
    earth::cli::Output out(STDOUT_FILENO);
    earth::cli::Output err(STDERR_FILENO);
    return earth::cli::run(QCoreApplication::arguments().mid(1), {out, err, STDIN_FILENO});
}
