// Start-up probe: shows the calculator, an empty QMainWindow, a QMainWindow
// holding one Japanese label (the floor of any window with Japanese text: the
// font database and a CJK face), or the calculator's Designer form with its
// fonts and no calculator (the toolkit's floor for this window), and at the
// first paint prints the time since the process started and the peak memory,
// then exits. bench/startup.sh runs them side by side.
//   startup_probe earth|empty|label|form
// Built a second time as a window module (EARTH_PROBE_MODULE), it shows the
// calculator from startup_front, which opens it as earthspin opens its window.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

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

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("%.1f ms %ld kB\n", secondsSinceProcessStart() * 1000, usage.ru_maxrss);
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_done = false;
};

}  // namespace

int probe(int argc, char* argv[], const char* defaultKind) {
    QApplication app(argc, argv);
    const std::string kind = argc > 1 ? argv[1] : defaultKind;
    std::unique_ptr<QMainWindow> window =
        kind == "earth" ? std::make_unique<earth::EarthWindow>() : std::make_unique<QMainWindow>();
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
    FirstPaint probe;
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
