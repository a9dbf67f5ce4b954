#pragma once

// The words of the guide and the chart, in Japanese or in English, for every
// face that shows them: the desktop's windows (guide/texts.h gives them as Qt
// strings) and the page's panels (through the module). The calculator window
// itself is always Japanese; what stands beside it follows the user's
// language, so that a reader without Japanese learns what the window's
// captions mean. A pattern's %1 is the value it names.

#include <iterator>
#include <string>
#include <string_view>

namespace earth {

struct GuideWords {
    std::u16string_view language;  // the pages' folder: "ja" or "en"

    std::u16string_view guideTitle;
    std::u16string_view back;
    std::u16string_view forward;
    std::u16string_view contents;
    std::u16string_view openChart;

    std::u16string_view chartTitle;
    std::u16string_view save;
    std::u16string_view saveFilter;  // for the desktop's file dialog: PNG, SVG and PDF
    std::u16string_view saveFailed;  // %1: the file

    std::u16string_view periodAxis;
    std::u16string_view ratioAxis;
    std::u16string_view speedAxis;
    std::u16string_view ratioSeries;
    std::u16string_view speedSeries;
    std::u16string_view unitySeries;
    std::u16string_view crossingSeries;
    std::u16string_view todaySeries;
    std::u16string_view heading;      // %1: the latitude in degrees
    std::u16string_view crossingAt;   // %1: the period in hours
    std::u16string_view noCrossing;   // the ratio stays below 1 from 0.1 h to 24 h
    std::u16string_view hoverPeriod;  // %1 and so on: one value each
    std::u16string_view hoverSpeed;
    std::u16string_view hoverForce;
    std::u16string_view hoverRatio;
    std::u16string_view hours;             // the unit after a period, " 時間" or " h"
    std::u16string_view comparisonSeries;  // the ratio with the vertical part, cos^2

    // The picture of the rotating frame: %1 the value as its field shows it.
    std::u16string_view frameTitle;
    std::u16string_view frameAxis;
    std::u16string_view frameEquator;
    std::u16string_view frameCircle;
    std::u16string_view frameHeading;     // %1: the latitude in degrees
    std::u16string_view frameGravity;     // %1: g
    std::u16string_view frameWhole;       // %1: the centrifugal force, away from the axis
    std::u16string_view frameVertical;    // %1: its part against gravity
    std::u16string_view frameHorizontal;  // %1: its part along the ground
    std::u16string_view frameSweep;       // %1: the sweep's CF
    std::u16string_view frameScale;       // %1: how many times the force arrows are magnified

    // The page's own controls, where a window has its title bar and menus.
    std::u16string_view close;
    std::u16string_view saveSvg;
    std::u16string_view savePng;
};

// The words in Japanese, or in English.
const GuideWords& guideWords(bool japanese);

// Every word by its member's name, for a face that looks them up by name.
struct GuideWordName {
    const char* name;
    std::u16string_view GuideWords::*member;
};
#define EARTH_WORD(name) \
    { #name, &GuideWords::name }
inline constexpr GuideWordName kGuideWordNames[] = {
    EARTH_WORD(language),    EARTH_WORD(guideTitle),     EARTH_WORD(back),
    EARTH_WORD(forward),     EARTH_WORD(contents),       EARTH_WORD(openChart),
    EARTH_WORD(chartTitle),  EARTH_WORD(save),           EARTH_WORD(saveFilter),
    EARTH_WORD(saveFailed),  EARTH_WORD(periodAxis),     EARTH_WORD(ratioAxis),
    EARTH_WORD(speedAxis),   EARTH_WORD(ratioSeries),    EARTH_WORD(speedSeries),
    EARTH_WORD(unitySeries), EARTH_WORD(crossingSeries), EARTH_WORD(todaySeries),
    EARTH_WORD(heading),     EARTH_WORD(crossingAt),     EARTH_WORD(noCrossing),
    EARTH_WORD(hoverPeriod), EARTH_WORD(hoverSpeed),     EARTH_WORD(hoverForce),
    EARTH_WORD(hoverRatio),  EARTH_WORD(hours),          EARTH_WORD(comparisonSeries),
    EARTH_WORD(frameTitle),  EARTH_WORD(frameAxis),      EARTH_WORD(frameEquator),
    EARTH_WORD(frameCircle), EARTH_WORD(frameHeading),   EARTH_WORD(frameGravity),
    EARTH_WORD(frameWhole),  EARTH_WORD(frameVertical),  EARTH_WORD(frameHorizontal),
    EARTH_WORD(frameSweep),  EARTH_WORD(frameScale),     EARTH_WORD(close),
    EARTH_WORD(saveSvg),     EARTH_WORD(savePng),
};
#undef EARTH_WORD
// Every member is named: a word added to the struct and not here fails to compile.
static_assert(std::size(kGuideWordNames) * sizeof(std::u16string_view) == sizeof(GuideWords));

// The text of a pattern with its %1 replaced by the value.
std::u16string withValue(std::u16string_view pattern, std::u16string_view value);

}  // namespace earth
