#include "guide/texts.h"

namespace earth {

bool prefersJapanese(const QLocale& locale) {
    if (locale.language() == QLocale::Japanese) return true;
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("ja"));
}

namespace {

CompanionTexts japanese() {
    CompanionTexts t;
    t.language = QStringLiteral("ja");
    t.guideTitle = QStringLiteral("使い方 — 遠心力と重力の比");
    t.back = QStringLiteral("戻る");
    t.forward = QStringLiteral("進む");
    t.contents = QStringLiteral("目次");
    t.openChart = QStringLiteral("グラフ");
    t.chartTitle = QStringLiteral("グラフ — 遠心力と重力の比");
    t.save = QStringLiteral("保存…");
    t.saveFilter = QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg);;PDF 文書 (*.pdf)");
    t.saveFailed = QStringLiteral("%1 に書き込めません");
    t.periodAxis = QStringLiteral("自転周期（時間）");
    t.ratioAxis = QStringLiteral("遠心力と引力比");
    t.speedAxis = QStringLiteral("地表の速さ [m/s]");
    t.ratioSeries = QStringLiteral("遠心力と引力比");
    t.speedSeries = QStringLiteral("地表の速さ");
    t.unitySeries = QStringLiteral("比 = 1");
    t.crossingSeries = QStringLiteral("比が 1 になる周期");
    t.todaySeries = QStringLiteral("今日（24 時間）");
    t.heading = QStringLiteral("緯度 %1 度");
    t.crossingAt = QStringLiteral("比が 1 になる周期: %1 時間");
    t.noCrossing = QStringLiteral("0.1〜24 時間の範囲では比は 1 に達しません");
    t.hoverPeriod = QStringLiteral("自転周期 %1 時間");
    t.hoverSpeed = QStringLiteral("地表の速さ %1 m/s");
    t.hoverForce = QStringLiteral("遠心力 %1 N");
    t.hoverRatio = QStringLiteral("遠心力と引力比 %1");
    t.hours = QStringLiteral(" 時間");
    t.comparisonSeries = QStringLiteral("比較：鉛直成分と重力の比（cos²φ、正しい形）");
    t.frameTitle = QStringLiteral("回転する地球の上で 1 kg にはたらく力");
    t.frameAxis = QStringLiteral("地軸");
    t.frameEquator = QStringLiteral("赤道");
    t.frameCircle = QStringLiteral("R cos φ");
    t.frameHeading = QStringLiteral("緯度 φ = %1 度、自転周期 24 時間、1 kg あたり：");
    t.frameGravity = QStringLiteral("重力（欄「万有引力」） %1 N");
    t.frameWhole = QStringLiteral("遠心力（地軸から外向き、cos φ） %1 N");
    t.frameVertical = QStringLiteral("その鉛直成分（cos²φ） %1 N");
    t.frameHorizontal = QStringLiteral("その水平成分（cos φ sin φ、赤道向き） %1 N");
    t.frameSweep = QStringLiteral("プログラムの「遠心力」（cos⁴φ） %1 N");
    t.frameScale = QStringLiteral("遠心力の矢印は、重力の矢印の約 %1 倍に拡大して描いています。");
    return t;
}

CompanionTexts english() {
    CompanionTexts t;
    t.language = QStringLiteral("en");
    t.guideTitle = QStringLiteral("Guide — Centrifugal Force and Gravity");
    t.back = QStringLiteral("Back");
    t.forward = QStringLiteral("Forward");
    t.contents = QStringLiteral("Contents");
    t.openChart = QStringLiteral("Chart");
    t.chartTitle = QStringLiteral("Chart — Centrifugal Force and Gravity");
    t.save = QStringLiteral("Save…");
    t.saveFilter = QStringLiteral("PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)");
    t.saveFailed = QStringLiteral("Cannot write %1");
    t.periodAxis = QStringLiteral("Rotation period (hours)");
    t.ratioAxis = QStringLiteral("Centrifugal force / gravity");
    t.speedAxis = QStringLiteral("Surface speed [m/s]");
    t.ratioSeries = QStringLiteral("Centrifugal force / gravity");
    t.speedSeries = QStringLiteral("Surface speed");
    t.unitySeries = QStringLiteral("Ratio = 1");
    t.crossingSeries = QStringLiteral("Period where the ratio is 1");
    t.todaySeries = QStringLiteral("Today (24 h)");
    t.heading = QStringLiteral("Latitude %1°");
    t.crossingAt = QStringLiteral("The ratio is 1 at a period of %1 h");
    t.noCrossing = QStringLiteral("The ratio does not reach 1 between 0.1 h and 24 h");
    t.hoverPeriod = QStringLiteral("Period %1 h");
    t.hoverSpeed = QStringLiteral("Speed %1 m/s");
    t.hoverForce = QStringLiteral("Centrifugal force %1 N");
    t.hoverRatio = QStringLiteral("Force / gravity %1");
    t.hours = QStringLiteral(" h");
    t.comparisonSeries =
        QStringLiteral("Comparison: vertical part / gravity (cos²φ, the correct form)");
    t.frameTitle = QStringLiteral("The forces on 1 kg on the rotating Earth");
    t.frameAxis = QStringLiteral("axis");
    t.frameEquator = QStringLiteral("equator");
    t.frameCircle = QStringLiteral("R cos φ");
    t.frameHeading = QStringLiteral("Latitude φ = %1°, rotation period 24 h, on 1 kg:");
    t.frameGravity = QStringLiteral("gravity (field “万有引力”) %1 N");
    t.frameWhole = QStringLiteral("centrifugal force (away from the axis, cos φ) %1 N");
    t.frameVertical = QStringLiteral("its vertical part (cos²φ) %1 N");
    t.frameHorizontal =
        QStringLiteral("its horizontal part (cos φ sin φ, towards the equator) %1 N");
    t.frameSweep = QStringLiteral("the program's “遠心力” (cos⁴φ) %1 N");
    t.frameScale = QStringLiteral(
        "The centrifugal arrows are drawn about %1 times larger than the gravity arrow.");
    return t;
}

}  // namespace

const CompanionTexts& companionTexts(const QLocale& locale) {
    static const CompanionTexts ja = japanese();
    static const CompanionTexts en = english();
    return prefersJapanese(locale) ? ja : en;
}

}  // namespace earth
