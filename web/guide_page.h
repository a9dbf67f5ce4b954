#pragma once

// What the page's chart shows, from the desktop chart's own numbers
// (guide/chart/chart_data.h), for the page script.

#include <emscripten/val.h>

#include "guide/chart/chart_data.h"

namespace earth::web {

// The chart for the calculator's sweep constants and latitude:
//   {latitude: "35.00", crossing: 0.9411... or null, crossingText: "0.9411" or null,
//    T: [...], v: [...], CF: [...], Retio: [...],   the 240 rows as stored
//    rowTexts: [[period, speed, force, ratio], ...],  each row as the log shows it
//    todaySpeed: "379.24", todayRatio: "0.0015"}     (["0.1", "111111.11", "1929.0123",
//                                                      "196.7045"] first at latitude 0)
// The texts are the numbers as the desktop's chart writes them.
emscripten::val chartValues(const SweepInputs& inputs);

}  // namespace earth::web
