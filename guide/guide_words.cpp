/*
 * Holds two compile-time tables of the guide's and chart's words, Japanese and English, and picks
 * one by a flag. Every member is a view of a string literal, so the tables and the references
 * guideWords returns stay valid for the whole program. withValue then fills a chosen pattern's %1
 * with a value.
 */
#include "guide/guide_words.h"

#include <string>

namespace earth {

namespace {

// Designated initializers must name the members in their declared order, or the table does not
// compile; a member left out is an empty view.
constexpr GuideWords kJapanese{
    .language = u"ja",
    .guideTitle = u"使い方 — 遠心力と重力の比",
    .back = u"戻る",
    .forward = u"進む",
    .contents = u"目次",
    .openChart = u"グラフ",
    .chartTitle = u"グラフ — 遠心力と重力の比",
    .save = u"保存…",
    .saveFilter = u"PNG 画像 (*.png);;SVG 画像 (*.svg);;PDF 文書 (*.pdf)",
    .saveFailed = u"%1 に書き込めません",
    .periodAxis = u"自転周期（時間）",
    .ratioAxis = u"遠心力と引力比",
    .speedAxis = u"地表の速さ [m/s]",
    .ratioSeries = u"遠心力と引力比",
    .speedSeries = u"地表の速さ",
    .unitySeries = u"比 = 1",
    .crossingSeries = u"比が 1 になる周期",
    .todaySeries = u"今日（24 時間）",
    .heading = u"緯度 %1 度",
    .crossingAt = u"比が 1 になる周期: %1 時間",
    .noCrossing = u"0.1〜24 時間の範囲では比は 1 に達しません",
    .hoverPeriod = u"自転周期 %1 時間",
    .hoverSpeed = u"地表の速さ %1 m/s",
    .hoverForce = u"遠心力 %1 N",
    .hoverRatio = u"遠心力と引力比 %1",
    .hours = u" 時間",
    .comparisonSeries = u"比較：鉛直成分と重力の比（cos²φ、正しい形）",
    .frameTitle = u"回転する地球の上で 1 kg にはたらく力",
    .frameAxis = u"地軸",
    .frameEquator = u"赤道",
    .frameCircle = u"R cos φ",
    .frameHeading = u"緯度 φ = %1 度、自転周期 24 時間、1 kg あたり：",
    .frameGravity = u"重力（欄「万有引力」） %1 N",
    .frameWhole = u"遠心力（地軸から外向き、cos φ） %1 N",
    .frameVertical = u"その鉛直成分（cos²φ） %1 N",
    .frameHorizontal = u"その水平成分（cos φ sin φ、赤道向き） %1 N",
    .frameSweep = u"プログラムの「遠心力」（cos⁴φ） %1 N",
    .frameScale = u"遠心力の矢印は、重力の矢印の約 %1 倍に拡大して描いています。",
    .close = u"閉じる",
    .saveSvg = u"SVG で保存",
    .savePng = u"PNG で保存",
};

// frameGravity and frameSweep keep the Japanese field captions inside the English words, so a
// reader can find them in the calculator window, which is always Japanese.
constexpr GuideWords kEnglish{
    .language = u"en",
    .guideTitle = u"Guide — Centrifugal Force and Gravity",
    .back = u"Back",
    .forward = u"Forward",
    .contents = u"Contents",
    .openChart = u"Chart",
    .chartTitle = u"Chart — Centrifugal Force and Gravity",
    .save = u"Save…",
    .saveFilter = u"PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)",
    .saveFailed = u"Cannot write %1",
    .periodAxis = u"Rotation period (hours)",
    .ratioAxis = u"Centrifugal force / gravity",
    .speedAxis = u"Surface speed [m/s]",
    .ratioSeries = u"Centrifugal force / gravity",
    .speedSeries = u"Surface speed",
    .unitySeries = u"Ratio = 1",
    .crossingSeries = u"Period where the ratio is 1",
    .todaySeries = u"Today (24 h)",
    .heading = u"Latitude %1°",
    .crossingAt = u"The ratio is 1 at a period of %1 h",
    .noCrossing = u"The ratio does not reach 1 between 0.1 h and 24 h",
    .hoverPeriod = u"Period %1 h",
    .hoverSpeed = u"Speed %1 m/s",
    .hoverForce = u"Centrifugal force %1 N",
    .hoverRatio = u"Force / gravity %1",
    .hours = u" h",
    .comparisonSeries = u"Comparison: vertical part / gravity (cos²φ, the correct form)",
    .frameTitle = u"The forces on 1 kg on the rotating Earth",
    .frameAxis = u"axis",
    .frameEquator = u"equator",
    .frameCircle = u"R cos φ",
    .frameHeading = u"Latitude φ = %1°, rotation period 24 h, on 1 kg:",
    .frameGravity = u"gravity (field “万有引力”) %1 N",
    .frameWhole = u"centrifugal force (away from the axis, cos φ) %1 N",
    .frameVertical = u"its vertical part (cos²φ) %1 N",
    .frameHorizontal = u"its horizontal part (cos φ sin φ, towards the equator) %1 N",
    .frameSweep = u"the program's “遠心力” (cos⁴φ) %1 N",
    .frameScale = u"The centrifugal arrows are drawn about %1 times larger than the gravity arrow.",
    .close = u"Close",
    .saveSvg = u"Save as SVG",
    .savePng = u"Save as PNG",
};

}  // namespace

// Returns a reference to one of the static tables, never a copy, so a holder such as
// CompanionTexts can be built from it once and kept.
const GuideWords& guideWords(bool japanese) {
    return japanese ? kJapanese : kEnglish;
}

// Only the first %1 is replaced: withValue(u"緯度 %1 度", u"35") gives 緯度 35 度. A pattern without %1
// comes back unchanged, a second %1 stays as it is, and the value is inserted literally, so a %1
// inside it is not expanded.
std::u16string withValue(std::u16string_view pattern, std::u16string_view value) {
    std::u16string text(pattern);
    if (const auto at = text.find(u"%1"); at != std::u16string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace earth
