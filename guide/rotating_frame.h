#pragma once

// The guide's picture of the rotating frame (guide/frame_svg.h) on the
// desktop: in the colours of a palette, and drawn into an image.

#include <QByteArray>
#include <QImage>
#include <QPalette>

#include "guide/frame_svg.h"

namespace earth {

struct CompanionTexts;

// The picture as an SVG document in the texts' language, in the palette's
// text, highlight and link colours, its words of fontPixels pixels.
QByteArray rotatingFrameSvg(const FrameInputs& inputs, const CompanionTexts& texts,
                            const QPalette& palette, int fontPixels);

// The same, drawn into an image of the picture's size times the ratio.
QImage rotatingFrameImage(const QByteArray& svg, qreal devicePixelRatio);

}  // namespace earth
