// Start-up probe: shows the calculator, an empty QMainWindow, a QMainWindow
// holding one Japanese label (the floor of any window with Japanese text: the
// font database and a CJK face), or the calculator's Designer form with its
// fonts and no calculator (the toolkit's floor for this window), and at the
// first paint prints the time since the process started and the peak memory,
// then exits. bench/startup.sh runs them side by side.
// Built a second time as a window module (EARTH_PROBE_MODULE), it shows the
// calculator from startup_front, which opens it as earthspin opens its window.
// "guide" and "chart" start the calculator and, once it has painted, open the
// guide (what F1 does) or the chart, and print the time from that request to
// the new window's first paint of its content instead.
//   startup_probe earth|empty|label|form|guide|chart

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "guide/chart/chart_window.h"
#include "guide/guide_window.h"
#include "ui_earth.h"
#include "window/design_fonts.h"
#include "window/earth_window.h"

namespace {

// Seconds since this process started, from /proc.
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    const double startTicks = std::stod(field);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return boot.tv_sec + boot.tv_nsec * 1e-9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

void printAndExit(double ms) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f ms %ld kB\n", ms, usage.ru_maxrss);
    QApplication::exit(0);
}

// Runs an action once, after the first paint of the watched widget has been
// handled.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then) : m_then(std::move(then)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, m_then);
        }
        return false;
    }

private:
    std::function<void()> m_then;
    bool m_done = false;
};

template <class W>
W* shownTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w)) return window;
    return nullptr;
}

// After the calculator has painted: opens a window beside it and times it to
// the first paint of its content.
void timeOpening(earth::EarthWindow& calculator, const std::string& kind) {
    static QElapsedTimer clock;
    static FirstPaint done([] { printAndExit(clock.nsecsElapsed() * 1e-6); });
    clock.start();
    QWidget* content = nullptr;
    if (kind == "guide") {
        calculator.showGuide();
        content = shownTopLevel<earth::GuideWindow>()->browser()->viewport();
    } else {
        calculator.showChart();
        content = shownTopLevel<earth::ChartWindow>()->chartView()->viewport();
    }
    content->installEventFilter(&done);
}

}  // namespace

int probe(int argc, char* argv[], const char* defaultKind) {
    QApplication app(argc, argv);
    const std::string kind = argc > 1 ? argv[1] : defaultKind;
    const bool calculator = kind == "earth" || kind == "guide" || kind == "chart";
    std::unique_ptr<QMainWindow> window =
        calculator ? std::make_unique<earth::EarthWindow>() : std::make_unique<QMainWindow>();
    earth::Ui::EarthWindow form;
    if (kind == "form") {
        form.setupUi(window.get());
        earth::applyDesignFonts(window.get());
        earth::fitCaptionsToDesign(window.get());
    }
    if (kind == "label") {
        auto* label = new QLabel(QStringLiteral("地球の自転による遠心力"));
        label->setFont(QFont(QStringLiteral("Noto Sans CJK JP"), 8));
        window->setCentralWidget(label);
    }
    FirstPaint probe([&] {
        if (kind == "guide" || kind == "chart")
            timeOpening(static_cast<earth::EarthWindow&>(*window), kind);
        else
            printAndExit(secondsSinceProcessStart() * 1000);
    });
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}

#ifdef EARTH_PROBE_MODULE
extern "C" Q_DECL_EXPORT int earthspin_window_main(int argc, char* argv[]) {
    return probe(argc, argv, "earth");
}
#else
int main(int argc, char* argv[]) {
    return probe(argc, argv, "empty");
}
#endif
