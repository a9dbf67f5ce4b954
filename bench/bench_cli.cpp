// The CSV batch of the impact command, 100,000 rows in one process, against
// its floor: the same computations from numbers already read, each formatted
// into a CSV row in a buffer of the size the batch writes at once, with no reading, splitting or
// parsing of text, no error handling per row and no output.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/result_records.h"
#include "cli/values.h"

using namespace earth::cli;

namespace {

constexpr int kRows = 100000;

struct Asteroid {
    double Den, Siz, Vel;
};

// A spread of asteroids: densities 1 to 8 g/cm3, diameters 1 m to 10 km,
// speeds 11 to 72 km/s.
const std::vector<Asteroid>& asteroids() {
    static const std::vector<Asteroid> all = [] {
        std::vector<Asteroid> list;
        for (long i = 0; i < kRows; ++i)
            list.push_back({1 + double(i % 15) * 0.5, 1 + double(i * 7919 % 10000),
                            11000 + double(i * 104729 % 61000)});
        return list;
    }();
    return all;
}

// The same asteroids as the rows of a CSV file with its header.
const std::string& rowsText() {
    static const std::string text = [] {
        std::string out = "density,diameter,velocity\n";
        char digits[32];
        for (const Asteroid& a : asteroids()) {
            for (const double value : {a.Den, a.Siz, a.Vel}) {
                out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
                out += ',';
            }
            out.back() = '\n';
        }
        return out;
    }();
    return text;
}

const ImpactBatch& batch() {
    static const ImpactBatch settings{constants().Pi, impactMomento(false), false};
    return settings;
}

void BM_BareComputeAndFormat(benchmark::State& state) {
    std::string out;
    for (auto _ : state) {
        for (const Asteroid& a : asteroids()) {
            const ImpactValues v = impactValues(batch().Pi, a.Den, a.Siz, a.Vel, batch().Momento);
            appendCsvRow(out, impactRecord(v, false));
            if (out.size() >= 64 * 1024) out.clear();  // a buffer the size the batch writes
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareComputeAndFormat)->Unit(benchmark::kMillisecond);

// The whole batch as the command runs it, its output written to /dev/null.
void BM_ImpactBatch(benchmark::State& state) {
    const int devNull = ::open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        LineInput rows(rowsText());
        Output out(devNull), errors(devNull);
        benchmark::DoNotOptimize(runImpactBatch(rows, out, errors, batch()));
    }
    ::close(devNull);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImpactBatch)->Unit(benchmark::kMillisecond);

}  // namespace
