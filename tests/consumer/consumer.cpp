// Builds the window and formats a number through the public headers.
#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "runtime/number_text.h"
#include "window/earth_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    EarthWindow window;
    const QString lati = window.findChild<QLineEdit*>(QStringLiteral("Lati"))->text();
    std::puts(qPrintable(lati + u' ' + Format(u"%3.2f", 0.125L)));
    return lati == u"0.00" && Format(u"%3.2f", 0.125L) == u"0.13" ? 0 : 1;
}
