// The x87 format against the software extended type (SoftExtended, which arm64
// uses), in one run: the integration loops (product, square root, stores), the
// sweep with its cosine and its texts, and the cosine alone beside glibc's cosl.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/bare_integration.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/soft_extended.h"

namespace {

using Hard = long double;
using Soft = earth::SoftExtended;

template <class X>
void BM_Integration(benchmark::State& state) {
    const int first = state.range(0) ? earth::kFirstMantleRing : 0;
    earth::Rings rings{};
    for (auto _ : state) benchmark::DoNotOptimize(earth::bench::bareIntegration<X>(first, rings));
}
BENCHMARK_TEMPLATE(BM_Integration, Hard)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("withoutCore")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Integration, Soft)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("withoutCore")
    ->Unit(benchmark::kMillisecond);

template <class X>
void BM_MassIntegration(benchmark::State& state) {
    earth::Rings rings{};
    for (auto _ : state) benchmark::DoNotOptimize(earth::bench::bareMassIntegration<X>(rings));
}
BENCHMARK_TEMPLATE(BM_MassIntegration, Hard)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MassIntegration, Soft)->Unit(benchmark::kMillisecond);

// The sweep's arithmetic and its nine texts a row, without a view: the cosine
// once, then 240 rows.
template <class X>
void BM_Sweep(benchmark::State& state) {
    const double Pi = 3.141592, g = 9.80665, R = 6400000;
    double latitude = 35;
    for (auto _ : state) {
        const X c = earth::cosine(X(Pi) * latitude / 180);
        std::size_t length = 0;
        for (int i = 1; i <= 240; ++i) {
            const double T = earth::storeAs(earth::divideAs<X>(i, 10));
            const double v =
                earth::storeAs(c * earth::divideAs<X>(earth::divideAs<X>(40000000, T), 3600));
            const double CF = earth::storeAs(c * (c * earth::divideAs<X>(X(v) * v, R)));
            const double Retio = earth::storeAs(earth::divideAs<X>(CF, g));
            for (const auto& [pattern, value] : {std::pair{u"%6.2f", T},
                                                 {u"%6.2f", v},
                                                 {u"%6.4f", CF},
                                                 {u"%2.4f", g},
                                                 {u"%2.4f", Retio},
                                                 {u"%3.1f", T},
                                                 {u"%10.2f", v},
                                                 {u"%6.4f", CF},
                                                 {u"%6.4f", Retio}})
                length += earth::FormatAs<X>(pattern, X(value)).size();
        }
        benchmark::DoNotOptimize(length);
        latitude = latitude == 35 ? 36 : 35;
    }
}
BENCHMARK_TEMPLATE(BM_Sweep, Hard)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Sweep, Soft)->Unit(benchmark::kMicrosecond);

template <class X>
void BM_Cosine(benchmark::State& state) {
    X x = X(0.61);
    for (auto _ : state) {
        benchmark::DoNotOptimize(earth::cosine(x));
        x = x + X(1e-3);
    }
}
BENCHMARK_TEMPLATE(BM_Cosine, Hard);
BENCHMARK_TEMPLATE(BM_Cosine, Soft);

void BM_GlibcCosl(benchmark::State& state) {
    Hard x = 0.61L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cosl(x));
        x = x + 1e-3L;
    }
}
BENCHMARK(BM_GlibcCosl);

}  // namespace
