#pragma once

#include <QColor>

class QWidget;

namespace earth {

// Escape and Ctrl+W (and the platform's own Close key) close a window beside
// the calculator, as they close a desktop's viewer windows.
void addCloseKeys(QWidget* window);

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, from 1 (the same) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// The link colour for text on `background`: `link` where it stands out from
// the background by a contrast of 4.5 or more, otherwise `link` mixed towards
// `text` (the palette's text colour) until it does. A dark theme's palette
// often keeps the light theme's dark blue.
QColor readableLink(const QColor& link, const QColor& text, const QColor& background);

}  // namespace earth
