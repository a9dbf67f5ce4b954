// earthspin: the Earth's rotation, its centrifugal force and an asteroid impact.

#include <QApplication>

#include "window/earth_window.h"
#include "window/qt_translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    earth::installQtTranslations(app);  // Qt's own menus and buttons in the user's language
    earth::EarthWindow window;
    window.show();
    return QApplication::exec();
}
