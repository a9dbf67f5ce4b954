// The angular momentum integration on a view that does nothing, against the
// floor: a bare loop of the same arithmetic with no view, no checks, no text.

#include <benchmark/benchmark.h>

#include <array>

#include "earth_form/earth_form.h"
#include "physics/layers.h"

namespace {

class NullView : public earth::View {
public:
    explicit NullView(bool withoutCore) : m_withoutCore(withoutCore) {}
    QString text(earth::Field) const override { return {}; }
    void setText(earth::Field, const QString&) override {}
    void appendLog(const QString&) override {}
    bool isChecked(earth::Option o) const override {
        return (o == earth::Option::RadioNC) == m_withoutCore;
    }
    void setChecked(earth::Option, bool) override {}
    void setProgress(int) override {}
    int progressMax() const override { return 640; }
    void close() override {}
    void placeWindow(int, int, int, int) override {}
    void setPanelWidth(int) override {}

private:
    bool m_withoutCore;
};

double bareIntegration(int first, std::array<double, earth::kRingCount>& rings) {
    namespace L = earth::layers;
    const double Om = static_cast<double>(2 * static_cast<long double>(L::pi) / 86400);
    const double C = static_cast<double>(1e17L * (4 * static_cast<long double>(L::pi)) * Om);
    for (int j = first; j <= L::Re; ++j) {
        const int jj = 10 * j;
        const double d = L::density(j);
        double sum = 0;
        for (int i = 0; i <= j; ++i) {
            const int ii = 10 * i;
            const double Mo =
                static_cast<double>(static_cast<long double>(jj * jj - ii * ii) * C * d);
            sum = static_cast<double>(static_cast<long double>(sum) + Mo);
        }
        rings[j] = sum;
    }
    double total = 0;
    for (int j = first; j <= L::Re; ++j)
        total = static_cast<double>(static_cast<long double>(total) + rings[j]);
    return total;
}

void BM_BareLoop(benchmark::State& state) {
    const int first = state.range(0) ? earth::layers::h2 : 0;
    std::array<double, earth::kRingCount> rings{};
    for (auto _ : state) benchmark::DoNotOptimize(bareIntegration(first, rings));
}
BENCHMARK(BM_BareLoop)->Arg(0)->Arg(1)->ArgName("withoutCore")->Unit(benchmark::kMicrosecond);

void BM_MomClick(benchmark::State& state) {
    NullView view(state.range(0) != 0);
    TEarth earth(view);
    for (auto _ : state) {
        earth.MomClick();
        benchmark::DoNotOptimize(earth.Momento);
    }
}
BENCHMARK(BM_MomClick)->Arg(0)->Arg(1)->ArgName("withoutCore")->Unit(benchmark::kMicrosecond);

void BM_MasClick(benchmark::State& state) {
    NullView view(false);
    TEarth earth(view);
    for (auto _ : state) earth.MasClick();
}
BENCHMARK(BM_MasClick)->Unit(benchmark::kMicrosecond);

}  // namespace
