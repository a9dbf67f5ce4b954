// The x87 format against the software extended type (SoftExtended, which arm64
// and WebAssembly use), in one run: the integration loops (product, square
// root, stores), the floor of the software type's loop (the same integer
// operations without rounding), the sweep with its cosine and its texts, and
// the cosine alone beside glibc's cosl.

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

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

// The software type's integration loop without what makes it a float: the
// same integer products, sum and normalising shifts on the significands of the
// same operands (unpacked from and packed into doubles), with no rounding, no
// exponent range and no special values. What the software loop cannot beat.
double integerFloor(int first, earth::Rings& rings, bool squareRoots) {
    using U128 = unsigned __int128;
    const auto significand = [](double x) {
        return (std::bit_cast<std::uint64_t>(x) | std::uint64_t(1) << 52) << 11;
    };
    const auto pack = [](U128 v) {
        const int shift = std::countl_zero(std::uint64_t(v >> 64));
        return std::bit_cast<double>(std::uint64_t(v << shift >> 75) | std::uint64_t(1023) << 52);
    };
    const std::uint64_t c = significand(3.1e17);
    for (int j = first; j <= earth::kLastRing; ++j) {
        const std::uint64_t d = significand(earth::layers::density(j));
        double sum = 0;
        for (int i = 0; i <= j; ++i) {
            const std::uint64_t squares = std::uint64_t(100 * (j * j - i * i) + 1);
            const int shift = std::countl_zero(squares);
            std::uint64_t x = squares << shift;
            if (squareRoots) x = std::uint64_t(std::sqrt(double(x))) << 32;
            const double term = pack(U128(std::uint64_t(U128(x) * c >> 64)) * d);
            sum = pack((U128(significand(sum)) << 63) + (U128(significand(term)) << 62));
        }
        rings[std::size_t(j)] = sum;
    }
    return rings[earth::kLastRing];
}

void BM_IntegerFloor(benchmark::State& state) {
    const int first = state.range(0) ? earth::kFirstMantleRing : 0;
    earth::Rings rings{};
    for (auto _ : state) benchmark::DoNotOptimize(integerFloor(first, rings, false));
}
BENCHMARK(BM_IntegerFloor)->Arg(0)->Arg(1)->ArgName("withoutCore")->Unit(benchmark::kMillisecond);

void BM_MassIntegerFloor(benchmark::State& state) {
    earth::Rings rings{};
    for (auto _ : state) benchmark::DoNotOptimize(integerFloor(0, rings, true));
}
BENCHMARK(BM_MassIntegerFloor)->Unit(benchmark::kMillisecond);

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

// The square root alone, on the mass loop's radicands (integers up to 4e7)
// and on values of every significand (from a table, so that nothing else is
// timed with it).
template <class X>
void BM_SquareRoot(benchmark::State& state) {
    std::vector<X> values;
    X x = X(0.61);
    for (int k = 0; k < 4096; ++k, x = x * X(1.0001)) values.push_back(x);
    std::int64_t squares = 1;
    std::size_t k = 0;
    for (auto _ : state) {
        if (state.range(0)) {
            benchmark::DoNotOptimize(earth::squareRoot(X(squares)));
            squares = squares % 40000000 + 7919;
        } else {
            benchmark::DoNotOptimize(earth::squareRoot(values[k]));
            k = (k + 1) % values.size();
        }
    }
}
BENCHMARK_TEMPLATE(BM_SquareRoot, Hard)->Arg(0)->Arg(1)->ArgName("integers");
BENCHMARK_TEMPLATE(BM_SquareRoot, Soft)->Arg(0)->Arg(1)->ArgName("integers");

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
