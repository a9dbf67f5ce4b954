#pragma once

// The impact's results, one row each: how the panel shows it and what the
// command line calls it. A face reads names, patterns and captions from here;
// adding a result means a row here, its value in physics/impact.h, and its
// label in the Designer file with its Field and its case in the widget view's
// binding.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "earth_form/controls.h"
#include "physics/impact.h"

namespace earth {

struct ImpactResult {
    // Its name in the command line's CSV and JSON records.
    std::string_view record;
    // The step of the calculation that computes it: its label is written then.
    ImpactStep step;
    // The number as the label shows it and the record stores it.
    extended (*value)(const Impact&);
    // For a yes/no result: the answer (value is then unused).
    bool (*flag)(const Impact&) = nullptr;

    // The label that shows it, for a result on the panel (none for a value
    // only the records carry).
    std::optional<Field> field = std::nullopt;
    std::u16string_view pattern = u"";  // the number's pattern, as Format takes it
    std::u16string_view suffix = u"";   // the text after the number
    // The text after the number when a retrograde hit turns the Earth
    // backwards (MomentumAfter::reversed()), if it differs.
    std::u16string_view reversedSuffix = u"";
    // The caption beside the label on the panel (for the second of a pair,
    // the caption of the row above it), and the label's place on the panel,
    // top to bottom.
    std::u16string_view caption = u"";
    int panelRow = -1;
};

// The results in the order the calculator computes and writes them.
inline constexpr std::array<ImpactResult, 15> kImpactResults = {{
    {.record = "energy_J",
     .step = ImpactStep::Energy,
     .value = [](const Impact& v) { return extended(v.Ene); },
     .field = Field::energy,
     .pattern = u"%3.4f",
     .suffix = u" [J]",
     .caption = u"衝突時のエネルギー",
     .panelRow = 0},
    {.record = "explosion_ratio",
     .step = ImpactStep::Ratio,
     .value = [](const Impact& v) { return extended(v.Meg); },
     .field = Field::megaton,
     .pattern = u"%8.4f",
     .suffix = u"　倍（10kトン原爆との比)",
     .caption = u"爆発の規模",
     .panelRow = 1},
    {.record = "asteroid_momentum",
     .step = ImpactStep::AsteroidMomentum,
     .value = [](const Impact& v) { return extended(v.Change); },
     .field = Field::AsteroidM,
     .pattern = u"%9.4f",
     .caption = u"小惑星の角運動量",
     .panelRow = 2},
    {.record = "momentum_now",
     .step = ImpactStep::EarthMomentum,
     .value = [](const Impact& v) { return extended(v.Momento); },
     .field = Field::NowM,
     .pattern = u"%6.8f",
     .caption = u"現在の自転角運動量",
     .panelRow = 3},
    {.record = "momentum_prograde",
     .step = ImpactStep::After,
     .value = [](const Impact& v) { return extended(v.after.AftR); },
     .field = Field::AfterMR,
     .pattern = u"%6.8f",
     .suffix = u"（順行）",
     .caption = u"衝突後の角運動量",
     .panelRow = 4},
    {.record = "momentum_retrograde",
     .step = ImpactStep::After,
     .value = [](const Impact& v) { return extended(v.after.AftD); },
     .field = Field::AfterMD,
     .pattern = u"%6.8f",
     .suffix = u"（逆行）",
     .reversedSuffix = u" (逆回転）",
     .caption = u"衝突後の角運動量",
     .panelRow = 5},
    {.record = "momentum_ratio_prograde",
     .step = ImpactStep::After,
     .value = [](const Impact& v) { return extended(v.after.RetioR); }},
    {.record = "momentum_ratio_retrograde",
     .step = ImpactStep::After,
     .value = [](const Impact& v) { return extended(v.after.RetioD); }},
    {.record = "reversed",
     .step = ImpactStep::After,
     .value = [](const Impact&) { return extended(0); },
     .flag = [](const Impact& v) { return v.after.reversed(); }},
    {.record = "force_factor_prograde",
     .step = ImpactStep::After,
     .value = [](const Impact& v) { return forceFactor(v.after.RetioR); },
     .field = Field::AfterCFR,
     .pattern = u"%8.6f",
     .suffix = u"  倍（順行）",
     .caption = u"衝突後の遠心力",
     .panelRow = 6},
    {.record = "force_factor_retrograde",
     .step = ImpactStep::After,
     .value = [](const Impact& v) { return forceFactor(v.after.RetioD); },
     .field = Field::afterCFD,
     .pattern = u"%8.6f",
     .suffix = u"  倍（逆行）",
     .reversedSuffix = u" 倍(逆回転）",
     .caption = u"衝突後の遠心力",
     .panelRow = 7},
    {.record = "day_prograde_h",
     .step = ImpactStep::Days,
     .value = [](const Impact& v) { return extended(v.prograde.hours); },
     .field = Field::LabelDayR,
     .pattern = u"%3.6f",
     .suffix = u" 時間",
     .caption = u"順行（自転を速める）",
     .panelRow = 8},
    {.record = "day_change_prograde_s",
     .step = ImpactStep::Days,
     .value = [](const Impact& v) { return extended(v.prograde.shorterBySeconds); },
     .field = Field::LabelDifH,
     .pattern = u"%3.6f",
     .suffix = u" 秒",
     .caption = u"時間差",
     .panelRow = 10},
    {.record = "day_retrograde_h",
     .step = ImpactStep::Days,
     .value = [](const Impact& v) { return extended(v.retrograde.hours); },
     .field = Field::LabelDayD,
     .pattern = u"%3.6f",
     .suffix = u" 時間",
     .reversedSuffix = u" (逆回転）",
     .caption = u"逆行（自転を遅くする）",
     .panelRow = 9},
    {.record = "day_change_retrograde_s",
     .step = ImpactStep::Days,
     .value = [](const Impact& v) { return extended(v.retrograde.shorterBySeconds); },
     .field = Field::LabelDifS,
     .pattern = u"%3.6f",
     .suffix = u" 秒",
     .caption = u"時間差",
     .panelRow = 11},
}};

// How many results the panel shows (the rows with a label).
inline constexpr std::size_t kImpactLabelCount = [] {
    std::size_t count = 0;
    for (const ImpactResult& result : kImpactResults) count += result.field.has_value();
    return count;
}();

// The label's text for a result, e.g. "52948391568000.0078 [J]" for energy_J
// at the start-up values.
std::u16string impactText(const ImpactResult& result, const Impact& impact);

}  // namespace earth
