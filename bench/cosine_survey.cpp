// Where glibc's cosl and the correctly rounded cosine part, over the sweep:
// how often the cosine's last bit differs, how often a stored v, CF or Retio
// differs, and whether any text of the sweep changes. Latitudes: those the
// calculator's examples use, every latitude of two decimals from -180 to 180,
// and a million random ones (fixed seed). Prints the figures and every
// latitude whose texts change.

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "earth_form/sweep_text.h"
#include "physics/sweep.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/utf8.h"

namespace {

using namespace earth;

struct Tally {
    long latitudes = 0;
    long cosineDiffers = 0;  // in the last bit
    long storedDiffers = 0;  // latitudes with a stored v, CF or Retio different
    long rowsDiffer = 0;     // rows with one
    long textsDiffer = 0;    // latitudes with a field or log text different
};

// The texts of a row as the sweep shows them: the five fields and the log line.
std::u16string rowTexts(const SweepRow& row, double g) {
    return Format(u"%6.2f", row.T) + Format(u"%6.2f", row.v) + Format(u"%6.4f", row.CF) +
           Format(u"%2.4f", g) + Format(u"%2.4f", row.Retio) + u'|' + sweepLine(row);
}

void survey(double latitude, double Pi, double g, Tally& tally, bool show) {
    const extended x = Pi * extended(latitude) / 180;
    const extended glibc = cosl(x);
    const extended exact = cosine(x);
    ++tally.latitudes;
    if (glibc == exact) return;
    ++tally.cosineDiffers;
    bool stored = false, texts = false;
    for (int i = 1; i <= kSweepRows; ++i) {
        const SweepRow a = sweepRow(i, glibc, g);
        const SweepRow b = sweepRow(i, exact, g);
        if (a.v == b.v && a.CF == b.CF && a.Retio == b.Retio) continue;
        stored = true;
        ++tally.rowsDiffer;
        if (rowTexts(a, g) != rowTexts(b, g)) {
            texts = true;
            if (show)
                std::printf("  latitude %.17g row %d: \"%s\" -> \"%s\"\n", latitude, i,
                            toUtf8(sweepLine(a)).c_str(), toUtf8(sweepLine(b)).c_str());
        }
    }
    tally.storedDiffers += stored;
    tally.textsDiffer += texts;
}

void report(const char* name, const Tally& t) {
    std::printf(
        "%s: %ld latitudes; cosine's last bit differs for %ld (%.3f %%); a stored v/CF/Retio "
        "differs for %ld latitudes (1 in %.0f), in %ld rows; texts differ for %ld latitudes\n",
        name, t.latitudes, t.cosineDiffers, 100.0 * t.cosineDiffers / t.latitudes, t.storedDiffers,
        t.storedDiffers ? double(t.latitudes) / t.storedDiffers : 0.0, t.rowsDiffer, t.textsDiffer);
}

}  // namespace

int main() {
    FormatSettings.DecimalSeparator = u'.';
    const double Pi = store(3.141592_ext);
    const double g = store(9.80665_ext);

    Tally examples;
    for (const double latitude : {0.0, 35.0, 45.0, 60.0, 90.0, 120.0, 10.0, 11.0, -90.0, 180.0})
        survey(latitude, Pi, g, examples, true);
    report("examples (0, 35, 45, 60, 90, 120, 10, 11, -90, 180)", examples);

    Tally typed;
    for (int hundredths = -18000; hundredths <= 18000; ++hundredths) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", hundredths / 100.0);
        const std::string typedText(text);
        survey(store(StrToFloat(std::u16string(typedText.begin(), typedText.end()))), Pi, g, typed,
               true);
    }
    report("every latitude of two decimals, -180.00 to 180.00", typed);

    Tally random;
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> uniform(-90, 90);
    for (int n = 0; n < 1'000'000; ++n) survey(uniform(rng), Pi, g, random, true);
    report("a million random latitudes in [-90, 90]", random);
}
