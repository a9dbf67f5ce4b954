// Keystrokes on the real window (offscreen platform), events and painting
// included: a change of Lati with a short and a long log, a change of an
// impact field with each option beside the bare core-less integration that the
// liquid-core keystroke runs, and pastes into an impact field: the longest
// text a field holds (which then parses) and a megabyte (which is refused).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

#include "bench/bare_integration.h"
#include "window/earth_window.h"

namespace {

earth::EarthWindow* g_window = nullptr;

constexpr int kIterations = 40;
constexpr int kRepetitions = 5;

void setLog(int lines) {
    auto* memo = g_window->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QString text;
    const QString row =
        QStringLiteral("12.3 時間      903.43 [m/ss]    :     0.1275 [N]     0.0130\n");
    text.reserve(qsizetype(lines) * row.size());
    for (int i = 0; i < lines; ++i) text += row;
    memo->setPlainText(text);
    QApplication::processEvents();
}

void BM_LatiChange(benchmark::State& state) {
    const int logLines = int(state.range(0));
    setLog(logLines);
    int n = 0;
    for (auto _ : state) {
        g_window->earth().assign(earth::Field::Lati, (n++ % 2) ? u"11" : u"10");
        QApplication::processEvents();
    }
    state.counters["log_lines"] = logLines;
}
BENCHMARK(BM_LatiChange)
    ->Arg(0)
    ->Arg(200000)
    ->ArgName("lines")
    ->Iterations(kIterations)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void BM_ImpactKeystroke(benchmark::State& state) {
    const bool withoutCore = state.range(0) != 0;
    setLog(0);
    auto* option = g_window->findChild<QRadioButton*>(withoutCore ? QStringLiteral("RadioNC")
                                                                  : QStringLiteral("RadioAll"));
    option->click();
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        g_window->earth().assign(earth::Field::EditVelocity, (n++ % 2) ? u"21201" : u"21200");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ImpactKeystroke)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("withoutCore")
    ->Iterations(kIterations)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void BM_Paste(benchmark::State& state) {
    const qsizetype length = state.range(0);
    setLog(0);
    auto* velocity = g_window->findChild<QLineEdit*>(QStringLiteral("EditVelocity"));
    // Leading zeros: the longest text still reads as a small speed. Two texts
    // in turn, so that every paste is a change.
    QString texts[2] = {QString(length - 1, u'0') + u'5', QString(length - 1, u'0') + u'6'};
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QApplication::clipboard()->setText(texts[n++ % 2]);
        velocity->setFocus();
        velocity->selectAll();
        state.ResumeTiming();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(velocity, &paste);
        QApplication::processEvents();
    }
    state.counters["accepted"] = velocity->text().size() == length;
}
BENCHMARK(BM_Paste)
    ->Arg(32767)
    ->Arg(1 << 20)
    ->ArgName("characters")
    ->Iterations(kIterations)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void BM_BareCorelessIntegration(benchmark::State& state) {
    earth::Rings rings{};
    for (auto _ : state)
        benchmark::DoNotOptimize(earth::bench::bareIntegration(earth::kFirstMantleRing, rings));
}
BENCHMARK(BM_BareCorelessIntegration)
    ->Iterations(kIterations)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    earth::EarthWindow window;
    window.show();
    QApplication::processEvents();
    g_window = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
