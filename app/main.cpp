// earthspin: the Earth's rotation, its centrifugal force and an asteroid impact.

#include <QApplication>

#include "window/earth_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    earth::EarthWindow window;
    window.show();
    return QApplication::exec();
}
