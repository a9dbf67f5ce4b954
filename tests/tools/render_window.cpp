// Renders the window after start-up to a PNG: render_window out.png
// Runs on any platform plugin; the README's picture is made offscreen.

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include "window/earth_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("earthspin.png");
    earth::EarthWindow window;
    window.show();
    QTimer::singleShot(200, &window, [&] {
        const bool saved = window.grab().save(out);
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
