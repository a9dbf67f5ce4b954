/*
 * Draws the rotating-frame picture as an SVG string: the Earth seen from the side, a point at the
 * given latitude, and arrows for gravity and the parts of the centrifugal force on 1 kg for a 24 h
 * day, with a panel of captions beneath. Svg writes tags, attributes and escaped text into one
 * UTF-16 buffer, and Drawing builds lines, arrows and labels on top of it, formatting every
 * coordinate with number(). rotatingFrameSvg() computes the forces once through
 * centrifugalParts(), then writes the elements in document order. An element's attributes must
 * follow its start() or empty() and come before the next element or text.
 */
#include "guide/frame_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "guide/guide_words.h"
#include "physics/centrifugal_parts.h"
#include "runtime/number_text.h"

namespace earth {

namespace {

// Picture coordinates in pixels, with y growing downwards as in SVG.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

constexpr double kWidth = 560;
constexpr double kEarthTop = 30 + 20;
constexpr double kRadius = 150;  // the Earth, px
// The centre lies one radius below the Earth's top: (220, 200).
constexpr Point kCentre{220, kEarthTop + kRadius};
constexpr double kGravityLength = 80;   // px for g
// The centrifugal arrows are scaled so the force at the equator is 120 px; gravity is drawn 80 px
// long whatever its value.
constexpr double kEquatorLength = 120;  // px for the centrifugal force at the equator

constexpr std::u16string_view kDashed = u"7,4";
constexpr std::u16string_view kDotted = u"2,3";

// A value as its field shows it, without the blanks that align the log.
std::u16string field(std::u16string_view pattern, double value) {
    std::u16string text = Format(pattern, value);
    const auto first = text.find_first_not_of(u' ');
    // An all-blank text gives an empty string; otherwise the span from the first to the last
    // non-blank is kept, so "  12.50" gives "12.50".
    if (first == std::u16string::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// Fixed-point with 0 or 1 decimals, in the C locale whatever the program's:
// the exact value of the double rounded half away from zero, as Qt writes it
// (0.25 -> "0.3", -0.0 -> "0.0").
std::u16string number(double value, int decimals = 1) {
    // -0.0 is not below zero, so it is written without a minus.
    const bool negative = value < 0;
    const double size = std::fabs(value);
    std::uint64_t q = 0;
    // From 2^52 up a double has no fraction, so the conversion is exact.
    if (size >= 0x1p52) {
        q = std::uint64_t(size);  // a whole number (a picture's numbers stay far below)
        for (int k = 0; k < decimals; ++k) q *= 10;
    } else if (size > 0) {
        int exponent = 0;
        // frexp() gives a fraction in [0.5, 1) with size = fraction * 2^exponent.
        const double fraction = std::frexp(size, &exponent);
        // Scaling the fraction by 2^53 gives its 53 bits as an exact whole number, below 2^53;
        // times 10 it stays below 2^57.
        const std::uint64_t scaled =
            std::uint64_t(std::ldexp(fraction, 53)) * (decimals == 1 ? 10 : 1);  // < 2^57
        const int shift = 53 - exponent;  // size * 10^decimals = scaled / 2^shift
        if (shift <= 0) {
            q = scaled << -shift;
        } else if (shift < 58) {
            q = scaled >> shift;
            // Rounding the magnitude half up is half away from zero. For 0.25 with one decimal:
            // exponent -1, shift 54, scaled >> 54 is 2, and the next bit down is 1, so q is 3 and
            // the text is "0.3".
            if (((scaled >> (shift - 1)) & 1) != 0) ++q;  // half or more
        }
    }
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(u'0' + q % 10));
        q /= 10;
    } while (q != 0 || int(digits.size()) <= decimals);
    if (decimals == 1) digits.insert(digits.end() - 1, u'.');
    if (negative) digits.insert(digits.begin(), u'-');
    return digits;
}

// An SVG document written element by element, its text escaped as XML wants.
class Svg {
public:
    // The declaration has no line break; the svg element follows directly.
    void startDocument() { m_out += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"; }

    void start(std::u16string_view tag) {
        closeTag();
        m_out += u'<';
        m_out += tag;
        // m_open means the tag's closing bracket is not yet written, so attribute() can still
        // append to it.
        m_open = true;
    }
    void attribute(std::u16string_view name, std::u16string_view value) {
        m_out += u' ';
        m_out += name;
        m_out += u"=\"";
        escape(value, true);
        m_out += u'"';
    }
    // An element with no content, ended by the next.
    void empty(std::u16string_view tag) {
        start(tag);
        // The pending tag is closed as "/>" by whatever is written next.
        m_empty = true;
    }
    void characters(std::u16string_view text) {
        closeTag();
        escape(text, false);
    }
    void end(std::u16string_view tag) {
        // A started element with nothing written into it closes itself as "/>".
        if (m_open && !m_empty) {  // started and nothing in it
            m_out += u"/>";
            m_open = false;
            return;
        }
        closeTag();
        m_out += u"</";
        m_out += tag;
        m_out += u'>';
    }
    void textElement(std::u16string_view tag, std::u16string_view text) {
        start(tag);
        characters(text);
        end(tag);
    }
    // The document ends with its line.
    std::u16string finish() {
        closeTag();
        m_out += u'\n';
        return std::move(m_out);
    }

private:
    void closeTag() {
        if (!m_open) return;
        m_out += m_empty ? u"/>" : u">";
        m_open = m_empty = false;
    }
    // Quotes are escaped only inside attribute values, which are delimited by them; in text they
    // are left as they are.
    void escape(std::u16string_view text, bool inAttribute) {
        for (const char16_t c : text) {
            switch (c) {
                case u'<':
                    m_out += u"&lt;";
                    break;
                case u'>':
                    m_out += u"&gt;";
                    break;
                case u'&':
                    m_out += u"&amp;";
                    break;
                case u'"':
                    if (inAttribute) {
                        m_out += u"&quot;";
                        break;
                    }
                    [[fallthrough]];
                default:
                    m_out += c;
            }
        }
    }

    std::u16string m_out;
    bool m_open = false;
    bool m_empty = false;
};

class Drawing {
public:
    // The colours are held by reference and must outlive the Drawing.
    explicit Drawing(const FrameColours& colours) : m_colours(colours) {}

    Svg& svg() { return m_svg; }

    void line(Point from, Point to, std::u16string_view colour, double width,
              std::u16string_view dashes = {}) {
        m_svg.empty(u"line");
        m_svg.attribute(u"x1", number(from.x));
        m_svg.attribute(u"y1", number(from.y));
        m_svg.attribute(u"x2", number(to.x));
        m_svg.attribute(u"y2", number(to.y));
        // The stroke attributes go onto the line tag, which is still open.
        stroke(colour, width, dashes);
    }

    // A shaft and a filled head; nothing for an arrow shorter than a pixel.
    void arrow(Point from, Point to, std::u16string_view colour, double width,
               std::u16string_view dashes = {}) {
        const Point d = to - from;
        const double length = std::hypot(d.x, d.y);
        if (length < 1) return;
        const Point unit = d / length;
        // across is the shaft's direction turned by a right angle, used to spread the head.
        const Point across{-unit.y, unit.x};
        // The head is at most 10 px, and 60% of a short arrow: a 5 px arrow gets a 3 px head.
        const double head = std::min(10.0, length * 0.6);
        // The shaft stops where the head begins, so it does not show through the tip.
        const Point base = to - unit * head;
        line(from, base, colour, width, dashes);
        m_svg.empty(u"polygon");
        const Point a = base + across * (head * 0.45), b = base - across * (head * 0.45);
        m_svg.attribute(u"points", number(to.x) + u',' + number(to.y) + u' ' + number(a.x) + u',' +
                                       number(a.y) + u' ' + number(b.x) + u',' + number(b.y));
        // The root sets fill to none, so the head needs its own fill to be solid.
        m_svg.attribute(u"fill", colour);
    }

    void text(Point at, std::u16string_view words, std::u16string_view anchor = u"start") {
        m_svg.start(u"text");
        m_svg.attribute(u"x", number(at.x));
        m_svg.attribute(u"y", number(at.y));
        m_svg.attribute(u"text-anchor", anchor);
        // Without its own fill the text would inherit the root's none and not be drawn.
        m_svg.attribute(u"fill", m_colours.text);
        m_svg.characters(words);
        m_svg.end(u"text");
    }

private:
    void stroke(std::u16string_view colour, double width, std::u16string_view dashes) {
        m_svg.attribute(u"stroke", colour);
        m_svg.attribute(u"stroke-width", number(width));
        if (!dashes.empty()) m_svg.attribute(u"stroke-dasharray", dashes);
    }

    Svg m_svg;
    const FrameColours& m_colours;
};

}  // namespace

std::u16string rotatingFrameSvg(const FrameInputs& in, const GuideWords& words,
                                const FrameColours& colours, int fontPixels) {
    const extended c = latitudeCosine(in.Pi, in.Latitude);
    const extended s = latitudeSine(in.Pi, in.Latitude);
    // A day of 24 hours: the picture shows today's forces.
    const double T = 24;
    const CentrifugalParts parts = centrifugalParts(T, c, s, in.g);
    // The picture's geometry is in pixels: doubles are plenty.
    const double cd = toDouble(c), sd = toDouble(s);

    const double line = fontPixels * 1.5;
    const double panelTop = kEarthTop + 2 * kRadius + 30 + line;
    const double height = panelTop + 7 * line;

    Drawing d(colours);
    Svg& svg = d.svg();
    svg.startDocument();
    svg.start(u"svg");
    svg.attribute(u"xmlns", u"http://www.w3.org/2000/svg");
    svg.attribute(u"version", u"1.2");
    svg.attribute(u"baseProfile", u"tiny");
    svg.attribute(u"width", number(kWidth));
    svg.attribute(u"height", number(height));
    svg.attribute(u"viewBox", u"0 0 " + number(kWidth) + u' ' + number(height));
    svg.attribute(u"font-size", number(fontPixels, 0));
    // Shapes are outlines unless they set their own fill.
    svg.attribute(u"fill", u"none");
    svg.textElement(u"title", words.frameTitle);

    // The Earth, its axis and its equator.
    svg.empty(u"circle");
    svg.attribute(u"cx", number(kCentre.x));
    svg.attribute(u"cy", number(kCentre.y));
    svg.attribute(u"r", number(kRadius));
    svg.attribute(u"stroke", colours.text);
    svg.attribute(u"stroke-width", u"1.5");
    // North is 20 px beyond the Earth's top; y grows downwards, so it is subtracted.
    const Point north = kCentre - Point{0, kRadius + 20};
    d.line(kCentre + Point{0, kRadius + 20}, north, colours.text, 1, kDashed);
    d.text(north - Point{0, 6}, words.frameAxis, u"middle");
    const Point east = kCentre + Point{kRadius + 12, 0};
    d.line(kCentre - Point{kRadius + 12, 0}, east, colours.text, 1, kDotted);
    // The label is lowered by 0.35 of the font size to sit centred on the equator line.
    d.text(kCentre - Point{kRadius + 16, -fontPixels * 0.35}, words.frameEquator, u"end");

    // The point, its radius and the circle of radius R cos(phi) it goes round,
    // seen from the side.
    const Point point = kCentre + Point{kRadius * cd, -kRadius * sd};
    const Point onAxis{kCentre.x, point.y};
    d.line(kCentre, point, colours.text, 1);
    svg.empty(u"ellipse");
    svg.attribute(u"cx", number(onAxis.x));
    svg.attribute(u"cy", number(onAxis.y));
    // At least 0.5 px, so the circle does not vanish at the poles where the cosine is 0; its
    // height is 0.12 of its width to look tilted.
    svg.attribute(u"rx", number(std::max(0.5, kRadius * std::fabs(cd))));
    svg.attribute(u"ry", number(std::max(0.5, kRadius * std::fabs(cd) * 0.12)));
    svg.attribute(u"stroke", colours.text);
    svg.attribute(u"stroke-width", u"1");
    svg.attribute(u"stroke-dasharray", kDotted);
    d.line(onAxis, point, colours.text, 2);
    d.text((onAxis + point) / 2 - Point{0, 9}, words.frameCircle, u"middle");
    // The φ label sits 28 px from the centre at half the latitude's angle, between the equator and
    // the radius.
    d.text(kCentre + Point{28 * std::cos(std::atan2(sd, cd) / 2),
                           -28 * std::sin(std::atan2(sd, cd) / 2) + fontPixels * 0.35},
           u"φ");
    svg.empty(u"circle");
    svg.attribute(u"cx", number(point.x));
    svg.attribute(u"cy", number(point.y));
    svg.attribute(u"r", u"4");
    svg.attribute(u"fill", colours.text);

    // The forces on 1 kg at the point. Outwards along the radius (up, for the
    // picture) and along the ground towards the equator.
    const Point up{cd, -sd}, towardsEquator{sd, cd};
    const double scale = kEquatorLength / parts.equator;  // px per N
    // Gravity points inwards and keeps its fixed length, not the centrifugal arrows' scale.
    d.arrow(point, point - up * kGravityLength, colours.text, 2.5);
    // The whole force is horizontal, away from the axis; beyond 90 degrees it is negative and
    // points left.
    d.arrow(point, point + Point{parts.whole * scale, 0}, colours.force, 2.5);
    d.arrow(point, point + up * (parts.vertical * scale), colours.part, 2, kDashed);
    d.arrow(point, point + towardsEquator * (parts.horizontal * scale), colours.part, 2, kDotted);
    // The sweep arrow runs along the same direction as the vertical part, shifted 7 px sideways so
    // the two stay apart.
    const Point beside = Point{-up.y, up.x} * 7;
    d.arrow(point + beside, point + beside + up * (parts.sweep * scale), colours.force, 1.5,
            kDashed);

    // What each arrow is, with its value.
    const auto sample = [&](double y, std::u16string_view colour, double width,
                            std::u16string_view dashes) {
        // Each sample stroke is 36 px long at the text's mid-height, drawn like the arrow it
        // names.
        d.line({20, y - fontPixels * 0.35}, {56, y - fontPixels * 0.35}, colour, width, dashes);
    };
    // The heading stands one line above panelTop; each caption below it moves down by one line.
    double y = panelTop - line;
    d.text({20, y}, withValue(words.frameHeading, field(u"%3.2f", in.Latitude)));
    y += line;
    sample(y, colours.text, 2.5, {});
    d.text({66, y}, withValue(words.frameGravity, field(u"%2.4f", in.g)));
    y += line;
    sample(y, colours.force, 2.5, {});
    // Beyond 90 degrees the cosine is negative: the values are the sizes of
    // the forces in the directions the words give.
    d.text({66, y}, withValue(words.frameWhole, field(u"%6.4f", std::fabs(parts.whole))));
    y += line;
    sample(y, colours.part, 2, kDashed);
    d.text({66, y}, withValue(words.frameVertical, field(u"%6.4f", parts.vertical)));
    y += line;
    sample(y, colours.part, 2, kDotted);
    d.text({66, y}, withValue(words.frameHorizontal, field(u"%6.4f", std::fabs(parts.horizontal))));
    y += line;
    sample(y, colours.force, 1.5, kDashed);
    d.text({66, y}, withValue(words.frameSweep, field(u"%6.4f", parts.sweep)));
    y += line;
    // Centrifugal pixels per newton over gravity's, 80 / g: how many times the centrifugal arrows
    // are enlarged next to gravity, rounded to tens, so 287 is shown as 290.
    const double magnified = scale / (kGravityLength / in.g);
    d.text({20, y}, withValue(words.frameScale, number(std::round(magnified / 10) * 10, 0)));

    svg.end(u"svg");
    return svg.finish();
}

}  // namespace earth
