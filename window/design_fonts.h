#pragma once

class QWidget;

namespace earth {

// The window is designed in Tahoma and "ＭＳ 明朝" at 96 dpi. Gives every font
// set in the Designer file its design pixel height and a Japanese-capable
// fallback (Noto Sans or Serif CJK), so the captions render where the design
// fonts are missing.
void applyDesignFonts(QWidget* window);

// Sizes every label to its caption, as labels do. A fixed caption that the
// fallback font makes much wider than designed (its trailing blanks, U+3000
// too, not counted) would run under its neighbours, so it is set in a slightly
// smaller size until it fits its designed width, and the label keeps to its
// designed box. Result labels keep their font: they grow with their texts.
void fitCaptionsToDesign(QWidget* window);

}  // namespace earth
