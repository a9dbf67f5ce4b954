// The layered model's integrations, timed directly, against the floor: a bare
// loop of the same arithmetic with no checks and no per-ring hook.

#include <benchmark/benchmark.h>

#include "bench/bare_integration.h"
#include "physics/layered_model.h"

namespace {

void BM_BareLoop(benchmark::State& state) {
    // Argument 1 starts the integration at the first mantle ring and leaves the core out; argument
    // 0 starts at ring 0.
    const int first = state.range(0) ? earth::kFirstMantleRing : 0;
    earth::Rings rings{};
    for (auto _ : state) benchmark::DoNotOptimize(earth::bench::bareIntegration(first, rings));
}
BENCHMARK(BM_BareLoop)->Arg(0)->Arg(1)->ArgName("withoutCore")->Unit(benchmark::kMicrosecond);

void BM_LayeredMomentum(benchmark::State& state) {
    const int first = state.range(0) ? earth::kFirstMantleRing : 0;
    earth::Rings rings{};
    int reached = 0;
    // The hook keeps the last ring number passed to it. Reading `reached` through DoNotOptimize
    // after the loop keeps those stores from being optimised away.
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
    // An empty hook times the integration with the cost of calling a hook but no work inside it.
    const earth::RingHook hook = [](int) {};
    for (auto _ : state) benchmark::DoNotOptimize(earth::layeredMass(rings, hook));
}
BENCHMARK(BM_LayeredMass)->Unit(benchmark::kMicrosecond);

}  // namespace
