#pragma once

// The guide's picture of the rotating frame, drawn from the calculator's own
// numbers at its latitude: the Earth with its axis and equator, the point at
// latitude phi and the circle of radius R cos(phi) it goes round, gravity, the
// centrifugal force with its vertical and horizontal parts, and beside them
// the sweep's force, which falls with cos^4(phi). The values are those of the
// 24 h row, in the patterns of the calculator's fields. Plain C++, for the
// desktop's guide and the page's alike.

#include <string>

namespace earth {

struct GuideWords;

// The calculator's numbers the picture is drawn from.
struct FrameInputs {
    double Pi = 0;
    double g = 0;
    double Latitude = 0;

    friend bool operator==(const FrameInputs&, const FrameInputs&) = default;
};

// The colours of the picture as SVG writes them ("#1a1a1a"), from the
// palette of the face that shows it.
struct FrameColours {
    std::u16string text;   // the Earth, gravity, the words
    std::u16string force;  // the centrifugal force and the sweep's force
    std::u16string part;   // the two parts of the centrifugal force
};

// The picture as an SVG document, its words in the words' language and of
// fontPixels pixels. Throws the run-time errors of the formulas (a latitude
// beyond the double range never reaches the calculator's model).
std::u16string rotatingFrameSvg(const FrameInputs& inputs, const GuideWords& words,
                                const FrameColours& colours, int fontPixels);

}  // namespace earth
