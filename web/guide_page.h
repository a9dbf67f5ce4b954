#pragma once

// What the page's guide and chart show, from the desktop's own words
// (guide/guide_words.h), picture (guide/frame_svg.h) and chart numbers
// (guide/chart/chart_data.h), for the page script.

#include <emscripten/val.h>

#include <string>

#include "guide/chart/chart_data.h"
#include "guide/frame_svg.h"

namespace earth::web {

// The chart for the calculator's sweep constants and latitude:
//   {latitude: "35.00", crossing: 0.9411... or null, crossingText: "0.9411" or null,
//    T: [...], v: [...], CF: [...], Retio: [...],   the 240 rows as stored
//    rowTexts: [[period, speed, force, ratio], ...],  each row as the log shows it
//    todaySpeed: "379.24", todayRatio: "0.0015"}     (["0.1", "111111.11", "1929.0123",
//                                                      "196.7045"] first at latitude 0)
// The texts are the numbers as the desktop's chart writes them.
emscripten::val chartValues(const SweepInputs& inputs);

// The guide's and the chart's words in the pages' language ("ja" or "en"), by
// their names in guide/guide_words.h: {language: "ja", guideTitle: "使い方 — …", …}.
emscripten::val guideWordsOf(const std::u16string& language);

// The picture of the rotating frame as an SVG document, in the colours
// {text, force, part} given ("#1a1a1a"), or null where the formulas refuse
// the numbers (the desktop then shows no picture either).
emscripten::val rotatingFrame(const FrameInputs& inputs, const std::u16string& language,
                              const emscripten::val& colours, int fontPixels);

}  // namespace earth::web
