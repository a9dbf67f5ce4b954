// Start-up probe: shows either the calculator or an empty QMainWindow, and at
// the first paint prints the time since the process started and the peak
// memory, then exits. bench/startup.sh runs both side by side.
//   startup_probe earth|empty

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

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

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool earth = argc > 1 && std::string(argv[1]) == "earth";
    std::unique_ptr<QMainWindow> window =
        earth ? std::make_unique<EarthWindow>() : std::make_unique<QMainWindow>();
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
