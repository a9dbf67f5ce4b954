// Builds the window and formats a number through the public headers.
#include <QApplication>
#include <QLineEdit>
#include <cstdio>

#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "window/earth_window.h"

namespace {

// -Wextra would warn here: the build fails if earthspin's warnings leak.
QString label(const QString& text, int width) {
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace earth::literals;
    QApplication app(argc, argv);
    earth::EarthWindow window;
    const QString lati = window.findChild<QLineEdit*>(QStringLiteral("Lati"))->text();
    const QString formatted = earth::toQString(earth::Format(u"%3.2f", 0.125_ext));
    std::puts(qPrintable(label(lati, 0) + u' ' + formatted));
    return lati == u"0.00" && formatted == u"0.13" ? 0 : 1;
}
