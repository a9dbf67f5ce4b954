// The layered model's integrations, timed directly, against the floor: a bare
// loop of the same arithmetic with no checks and no per-ring hook.

#include <benchmark/benchmark.h>

#include <array>

#include "physics/layered_model.h"

namespace {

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

void BM_LayeredMomentum(benchmark::State& state) {
    const int first = state.range(0) ? earth::kFirstMantleRing : 0;
    earth::Rings rings{};
    int reached = 0;
    const earth::RingHook hook = [&reached](int p) { reached = p; };
    for (auto _ : state) benchmark::DoNotOptimize(earth::layeredMomentum(first, rings, hook));
    benchmark::DoNotOptimize(reached);
}
BENCHMARK(BM_LayeredMomentum)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("withoutCore")
    ->Unit(benchmark::kMicrosecond);

void BM_LayeredMass(benchmark::State& state) {
    earth::Rings rings{};
    const earth::RingHook hook = [](int) {};
    for (auto _ : state) benchmark::DoNotOptimize(earth::layeredMass(rings, hook));
}
BENCHMARK(BM_LayeredMass)->Unit(benchmark::kMicrosecond);

}  // namespace
