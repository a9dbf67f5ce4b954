// Number text against the C library it stands on: Format against the bare
// digit generation (snprintf "%.17Le"), StrToFloat against strtold.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/number_text.h"

using namespace earth;

namespace {

// Values as the sweep and the impact panel format them.
const std::vector<extended> kValues = {24.0_ext,      462.962962962963_ext, 0.0335_ext,
                                       9.80665_ext,   111111.11111_ext,     52948391568000.0078_ext,
                                       2.5575e20_ext, 1.63457e27_ext,       -0.013433_ext};
// Texts as the fields hold them.
const std::vector<std::u16string> kTexts = {u"0.00", u"3.6000", u" 50.0000", u"21200.0000",
                                            u"60",   u"120",    u"1e3"};

#if defined(EARTH_X87_EXTENDED)
// This is compiled only when EARTH_X87_EXTENDED is defined, because %Le needs a long double
// argument. Seventeen digits after the point give eighteen significant digits for each value.
void BM_SnprintfDigits(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (const extended v : kValues) {
            std::snprintf(buffer, sizeof buffer, "%.17Le", v);
            benchmark::DoNotOptimize(buffer);
        }
    }
    // Each iteration formats all nine values, so items count values rather than iterations, and
    // the reported rate is per value.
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
    std::vector<std::string> texts;
    // strtold reads narrow text, so the UTF-16 texts are narrowed once, outside the timed loop, by
    // copying each code unit. All of them are ASCII, so no character changes.
    for (const std::u16string& t : kTexts) texts.emplace_back(t.begin(), t.end());
    for (auto _ : state) {
        for (const std::string& t : texts)
            benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_Strtold);

void BM_StrToFloat(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::u16string& t : kTexts) benchmark::DoNotOptimize(StrToFloat(t));
    }
    state.SetItemsProcessed(state.iterations() * kTexts.size());
}
BENCHMARK(BM_StrToFloat);

void BM_StrToFloatMegabyte(benchmark::State& state) {
    // Here the text is a million '7' digits, far longer than a field holds. StrToFloat may end on
    // it with a value or with an EConvertError; the catch lets either outcome be timed.
    const std::u16string digits(1 << 20, u'7');
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(StrToFloat(digits));
        } catch (const EConvertError&) {
        }
    }
}
BENCHMARK(BM_StrToFloatMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
