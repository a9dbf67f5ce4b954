/*
 * Turns the UTF-16 word tables into Qt strings for the desktop's windows and chooses a language by
 * locale. Each language's CompanionTexts is built once, on the first call, as a function-local
 * static, and callers get a reference to it that stays valid until the program ends, so they may
 * keep it, as GuideBrowser does.
 */
#include "guide/texts.h"

#include "guide/guide_words.h"
#include "runtime/qt_text.h"

namespace earth {

// A locale whose language is not Japanese still counts as Japanese when its first UI language
// starts with "ja", such as one listing "ja-JP" first; an empty list means English.
bool prefersJapanese(const QLocale& locale) {
    if (locale.language() == QLocale::Japanese) return true;
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && languages.first().startsWith(QLatin1String("ja"));
}

namespace {

// Copies member by member; the close, saveSvg and savePng words have no field in CompanionTexts
// and are not copied.
CompanionTexts companion(const GuideWords& w) {
    CompanionTexts t;
    t.language = toQString(w.language);
    t.guideTitle = toQString(w.guideTitle);
    t.back = toQString(w.back);
    t.forward = toQString(w.forward);
    t.contents = toQString(w.contents);
    t.openChart = toQString(w.openChart);
    t.chartTitle = toQString(w.chartTitle);
    t.save = toQString(w.save);
    t.saveFilter = toQString(w.saveFilter);
    t.saveFailed = toQString(w.saveFailed);
    t.periodAxis = toQString(w.periodAxis);
    t.ratioAxis = toQString(w.ratioAxis);
    t.speedAxis = toQString(w.speedAxis);
    t.ratioSeries = toQString(w.ratioSeries);
    t.speedSeries = toQString(w.speedSeries);
    t.unitySeries = toQString(w.unitySeries);
    t.crossingSeries = toQString(w.crossingSeries);
    t.todaySeries = toQString(w.todaySeries);
    t.heading = toQString(w.heading);
    t.crossingAt = toQString(w.crossingAt);
    t.noCrossing = toQString(w.noCrossing);
    t.hoverPeriod = toQString(w.hoverPeriod);
    t.hoverSpeed = toQString(w.hoverSpeed);
    t.hoverForce = toQString(w.hoverForce);
    t.hoverRatio = toQString(w.hoverRatio);
    t.hours = toQString(w.hours);
    t.comparisonSeries = toQString(w.comparisonSeries);
    t.frameTitle = toQString(w.frameTitle);
    t.frameAxis = toQString(w.frameAxis);
    t.frameEquator = toQString(w.frameEquator);
    t.frameCircle = toQString(w.frameCircle);
    t.frameHeading = toQString(w.frameHeading);
    t.frameGravity = toQString(w.frameGravity);
    t.frameWhole = toQString(w.frameWhole);
    t.frameVertical = toQString(w.frameVertical);
    t.frameHorizontal = toQString(w.frameHorizontal);
    t.frameSweep = toQString(w.frameSweep);
    t.frameScale = toQString(w.frameScale);
    return t;
}

}  // namespace

// Both statics are built on the first call whatever the locale, and C++ makes their initialization
// thread-safe.
const CompanionTexts& companionTexts(const QLocale& locale) {
    static const CompanionTexts ja = companion(guideWords(true));
    static const CompanionTexts en = companion(guideWords(false));
    return prefersJapanese(locale) ? ja : en;
}

}  // namespace earth
