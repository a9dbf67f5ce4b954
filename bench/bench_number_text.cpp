// Number text against the C library it stands on: Format against the bare
// digit generation (snprintf "%.17Le"), StrToFloat against strtold.

#include <benchmark/benchmark.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/number_text.h"

using namespace earth;

namespace {

// Values as the sweep and the impact panel format them.
const std::vector<extended> kValues = {24.0_ext,      462.962962962963_ext, 0.0335_ext,
                                       9.80665_ext,   111111.11111_ext,     52948391568000.0078_ext,
                                       2.5575e20_ext, 1.63457e27_ext,       -0.013433_ext};
// Texts as the fields hold them.
const std::vector<QString> kTexts = {"0.00", "3.6000", " 50.0000", "21200.0000",
                                     "60",   "120",    "1e3"};

#if defined(EARTH_X87_EXTENDED)
void BM_SnprintfDigits(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (const extended v : kValues) {
            std::snprintf(buffer, sizeof buffer, "%.17Le", v);
            benchmark::DoNotOptimize(buffer);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(BM_SnprintfDigits);
#endif

void BM_Format(benchmark::State& state) {
    for (auto _ : state) {
        for (const extended& v : kValues) benchmark::DoNotOptimize(Format(u"%6.4f", v));
    }
    state.SetItemsProcessed(state.iterations() * kValues.size());
}
BENCHMARK(BM_Format);

void BM_Strtold(benchmark::State& state) {
    std::vector<QByteArray> texts;
    for (const QString& t : kTexts) texts.push_back(t.toLatin1());
    for (auto _ : state) {
        for (const QByteArray& t : texts)
            benchmark::DoNotOptimize(std::strtold(t.constData(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_Strtold);

void BM_StrToFloat(benchmark::State& state) {
    for (auto _ : state) {
        for (const QString& t : kTexts) benchmark::DoNotOptimize(StrToFloat(t));
    }
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_StrToFloat);

void BM_StrToFloatMegabyte(benchmark::State& state) {
    const QString digits(1 << 20, u'7');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(StrToFloat(digits));
        } catch (const EConvertError&) {
        }
    }
}
BENCHMARK(BM_StrToFloatMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
