// Renders a window after start-up to a PNG:
//   render_window out.png [calculator|guide|chart] [guide page, e.g. sweep.html]
// Runs on any platform plugin; the README's pictures are made offscreen.

#include <QApplication>
#include <QPixmap>
#include <QTextBrowser>
#include <QTimer>

#include "guide/chart/chart_window.h"
#include "guide/guide_window.h"
#include "window/earth_window.h"

namespace {

// The first visible top-level widget of class W, or null when none is shown.
template <class W>
QWidget* shownTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<W*>(w) && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("earthspin"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("earthspin.png");
    // Any second argument other than guide or chart renders the calculator.
    const QString which = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("calculator");
    earth::EarthWindow window;
    window.show();
    QWidget* shown = &window;
    if (which == u"guide") {
        window.showGuide();
        auto* guide = static_cast<earth::GuideWindow*>(shownTopLevel<earth::GuideWindow>());
        // A third argument is handed to the guide's browser as the page to show.
        if (argc > 3) guide->browser()->setSource(QUrl(QString::fromLocal8Bit(argv[3])));
        shown = guide;
    } else if (which == u"chart") {
        window.showChart();
        shown = shownTopLevel<earth::ChartWindow>();
    }
    // The grab waits 300 ms on the event loop so the shown window can lay out and paint first; the
    // exit code is 1 when the PNG cannot be saved.
    QTimer::singleShot(300, shown, [shown, out] {
        const bool saved = shown->grab().save(out);
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
