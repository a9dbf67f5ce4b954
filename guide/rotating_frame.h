#pragma once

// The guide's picture of the rotating frame, drawn from the calculator's own
// numbers at its latitude: the Earth with its axis and equator, the point at
// latitude phi and the circle of radius R cos(phi) it goes round, gravity, the
// centrifugal force with its vertical and horizontal parts, and beside them
// the sweep's force, which falls with cos^4(phi). The values are those of the
// 24 h row, in the patterns of the calculator's fields.

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace earth {

struct CompanionTexts;

// The calculator's numbers the picture is drawn from.
struct FrameInputs {
    double Pi = 0;
    double g = 0;
    double Latitude = 0;

    friend bool operator==(const FrameInputs&, const FrameInputs&) = default;
};

// The colours of the picture, from the guide's palette.
struct FrameColours {
    QColor text;   // the Earth, gravity, the words
    QColor force;  // the centrifugal force and the sweep's force
    QColor part;   // the two parts of the centrifugal force
};

// The picture as an SVG document, its words in the texts' language and of
// fontPixels pixels. Throws the run-time errors of the formulas (a latitude
// beyond the double range never reaches the calculator's model).
QByteArray rotatingFrameSvg(const FrameInputs& inputs, const CompanionTexts& texts,
                            const FrameColours& colours, int fontPixels);

// The same, drawn into an image of the picture's size times the ratio.
QImage rotatingFrameImage(const QByteArray& svg, qreal devicePixelRatio);

}  // namespace earth
