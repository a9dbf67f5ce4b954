#pragma once

class QWidget;

namespace earth {

// The window is designed in Tahoma and "ＭＳ 明朝" at 96 dpi. Gives every font
// set in the Designer file its design pixel height and a Japanese-capable
// fallback (Noto Sans or Serif CJK), so the captions render where the design
// fonts are missing.
void applyDesignFonts(QWidget* window);

}  // namespace earth
