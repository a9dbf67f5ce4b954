#include "guide/rotating_frame.h"

#include <QPainter>
#include <QPointF>
#include <QSvgRenderer>
#include <QXmlStreamWriter>
#include <cmath>

#include "guide/texts.h"
#include "physics/centrifugal_parts.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"

namespace earth {

namespace {

constexpr double kWidth = 560;
constexpr double kEarthTop = 30 + 20;
constexpr double kRadius = 150;  // the Earth, px
constexpr QPointF kCentre{220, kEarthTop + kRadius};
constexpr double kGravityLength = 80;   // px for g
constexpr double kEquatorLength = 120;  // px for the centrifugal force at the equator

QString field(std::u16string_view pattern, double value) {
    return toQString(Format(pattern, value)).trimmed();
}

QString number(double value) {
    return QString::number(value, 'f', 1);
}

class Drawing {
public:
    Drawing(QByteArray& out, const FrameColours& colours) : m_xml(&out), m_colours(colours) {}

    QXmlStreamWriter& xml() { return m_xml; }

    void line(QPointF from, QPointF to, const QColor& colour, double width,
              const char* dashes = nullptr) {
        m_xml.writeEmptyElement(QStringLiteral("line"));
        m_xml.writeAttribute(QStringLiteral("x1"), number(from.x()));
        m_xml.writeAttribute(QStringLiteral("y1"), number(from.y()));
        m_xml.writeAttribute(QStringLiteral("x2"), number(to.x()));
        m_xml.writeAttribute(QStringLiteral("y2"), number(to.y()));
        stroke(colour, width, dashes);
    }

    // A shaft and a filled head; nothing for an arrow shorter than a pixel.
    void arrow(QPointF from, QPointF to, const QColor& colour, double width,
               const char* dashes = nullptr) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1) return;
        const QPointF unit = d / length;
        const QPointF across(-unit.y(), unit.x());
        const double head = std::min(10.0, length * 0.6);
        const QPointF base = to - unit * head;
        line(from, base, colour, width, dashes);
        m_xml.writeEmptyElement(QStringLiteral("polygon"));
        const QPointF a = base + across * (head * 0.45), b = base - across * (head * 0.45);
        m_xml.writeAttribute(QStringLiteral("points"),
                             QStringLiteral("%1,%2 %3,%4 %5,%6")
                                 .arg(number(to.x()), number(to.y()), number(a.x()), number(a.y()),
                                      number(b.x()), number(b.y())));
        m_xml.writeAttribute(QStringLiteral("fill"), colour.name());
    }

    void text(QPointF at, const QString& words, const char* anchor = "start") {
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), number(at.x()));
        m_xml.writeAttribute(QStringLiteral("y"), number(at.y()));
        m_xml.writeAttribute(QStringLiteral("text-anchor"), QLatin1String(anchor));
        m_xml.writeAttribute(QStringLiteral("fill"), m_colours.text.name());
        m_xml.writeCharacters(words);
        m_xml.writeEndElement();
    }

private:
    void stroke(const QColor& colour, double width, const char* dashes) {
        m_xml.writeAttribute(QStringLiteral("stroke"), colour.name());
        m_xml.writeAttribute(QStringLiteral("stroke-width"), number(width));
        if (dashes) m_xml.writeAttribute(QStringLiteral("stroke-dasharray"), QLatin1String(dashes));
    }

    QXmlStreamWriter m_xml;
    const FrameColours& m_colours;
};

constexpr const char* kDashed = "7,4";
constexpr const char* kDotted = "2,3";

}  // namespace

QByteArray rotatingFrameSvg(const FrameInputs& in, const CompanionTexts& texts,
                            const FrameColours& colours, int fontPixels) {
    const extended c = latitudeCosine(in.Pi, in.Latitude);
    const extended s = latitudeSine(in.Pi, in.Latitude);
    const double T = 24;
    const CentrifugalParts parts = centrifugalParts(T, c, s, in.g);
    const double cd = toDouble(c), sd = toDouble(s);

    const double line = fontPixels * 1.5;
    const double panelTop = kEarthTop + 2 * kRadius + 30 + line;
    const double height = panelTop + 7 * line;

    QByteArray out;
    Drawing d(out, colours);
    QXmlStreamWriter& xml = d.xml();
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeAttribute(QStringLiteral("baseProfile"), QStringLiteral("tiny"));
    xml.writeAttribute(QStringLiteral("width"), number(kWidth));
    xml.writeAttribute(QStringLiteral("height"), number(height));
    xml.writeAttribute(QStringLiteral("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(number(kWidth), number(height)));
    xml.writeAttribute(QStringLiteral("font-size"), QString::number(fontPixels));
    xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
    xml.writeTextElement(QStringLiteral("title"), texts.frameTitle);

    // The Earth, its axis and its equator.
    xml.writeEmptyElement(QStringLiteral("circle"));
    xml.writeAttribute(QStringLiteral("cx"), number(kCentre.x()));
    xml.writeAttribute(QStringLiteral("cy"), number(kCentre.y()));
    xml.writeAttribute(QStringLiteral("r"), number(kRadius));
    xml.writeAttribute(QStringLiteral("stroke"), colours.text.name());
    xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1.5"));
    const QPointF north = kCentre - QPointF(0, kRadius + 20);
    d.line(kCentre + QPointF(0, kRadius + 20), north, colours.text, 1, kDashed);
    d.text(north - QPointF(0, 6), texts.frameAxis, "middle");
    const QPointF east = kCentre + QPointF(kRadius + 12, 0);
    d.line(kCentre - QPointF(kRadius + 12, 0), east, colours.text, 1, kDotted);
    d.text(kCentre - QPointF(kRadius + 16, -fontPixels * 0.35), texts.frameEquator, "end");

    // The point, its radius and the circle of radius R cos(phi) it goes round,
    // seen from the side.
    const QPointF point = kCentre + QPointF(kRadius * cd, -kRadius * sd);
    const QPointF onAxis(kCentre.x(), point.y());
    d.line(kCentre, point, colours.text, 1);
    xml.writeEmptyElement(QStringLiteral("ellipse"));
    xml.writeAttribute(QStringLiteral("cx"), number(onAxis.x()));
    xml.writeAttribute(QStringLiteral("cy"), number(onAxis.y()));
    xml.writeAttribute(QStringLiteral("rx"), number(std::max(0.5, kRadius * std::fabs(cd))));
    xml.writeAttribute(QStringLiteral("ry"), number(std::max(0.5, kRadius * std::fabs(cd) * 0.12)));
    xml.writeAttribute(QStringLiteral("stroke"), colours.text.name());
    xml.writeAttribute(QStringLiteral("stroke-width"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("stroke-dasharray"), QLatin1String(kDotted));
    d.line(onAxis, point, colours.text, 2);
    d.text((onAxis + point) / 2 - QPointF(0, 9), texts.frameCircle, "middle");
    d.text(kCentre + QPointF(28 * std::cos(std::atan2(sd, cd) / 2),
                             -28 * std::sin(std::atan2(sd, cd) / 2) + fontPixels * 0.35),
           QStringLiteral("φ"));
    xml.writeEmptyElement(QStringLiteral("circle"));
    xml.writeAttribute(QStringLiteral("cx"), number(point.x()));
    xml.writeAttribute(QStringLiteral("cy"), number(point.y()));
    xml.writeAttribute(QStringLiteral("r"), QStringLiteral("4"));
    xml.writeAttribute(QStringLiteral("fill"), colours.text.name());

    // The forces on 1 kg at the point. Outwards along the radius (up, for the
    // picture) and along the ground towards the equator.
    const QPointF up(cd, -sd), towardsEquator(sd, cd);
    const double scale = kEquatorLength / parts.equator;  // px per N
    d.arrow(point, point - up * kGravityLength, colours.text, 2.5);
    d.arrow(point, point + QPointF(parts.whole * scale, 0), colours.force, 2.5);
    d.arrow(point, point + up * (parts.vertical * scale), colours.part, 2, kDashed);
    d.arrow(point, point + towardsEquator * (parts.horizontal * scale), colours.part, 2, kDotted);
    const QPointF beside = QPointF(-up.y(), up.x()) * 7;
    d.arrow(point + beside, point + beside + up * (parts.sweep * scale), colours.force, 1.5,
            kDashed);

    // What each arrow is, with its value.
    const auto sample = [&](double y, const QColor& colour, double width, const char* dashes) {
        d.line({20, y - fontPixels * 0.35}, {56, y - fontPixels * 0.35}, colour, width, dashes);
    };
    double y = panelTop - line;
    d.text({20, y}, texts.frameHeading.arg(field(u"%3.2f", in.Latitude)));
    y += line;
    sample(y, colours.text, 2.5, nullptr);
    d.text({66, y}, texts.frameGravity.arg(field(u"%2.4f", in.g)));
    y += line;
    sample(y, colours.force, 2.5, nullptr);
    // Beyond 90 degrees the cosine is negative: the values are the sizes of
    // the forces in the directions the words give.
    d.text({66, y}, texts.frameWhole.arg(field(u"%6.4f", std::fabs(parts.whole))));
    y += line;
    sample(y, colours.part, 2, kDashed);
    d.text({66, y}, texts.frameVertical.arg(field(u"%6.4f", parts.vertical)));
    y += line;
    sample(y, colours.part, 2, kDotted);
    d.text({66, y}, texts.frameHorizontal.arg(field(u"%6.4f", std::fabs(parts.horizontal))));
    y += line;
    sample(y, colours.force, 1.5, kDashed);
    d.text({66, y}, texts.frameSweep.arg(field(u"%6.4f", parts.sweep)));
    y += line;
    const double magnified = scale / (kGravityLength / in.g);
    d.text({20, y}, texts.frameScale.arg(QString::number(std::round(magnified / 10) * 10, 'f', 0)));

    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QImage rotatingFrameImage(const QByteArray& svg, qreal devicePixelRatio) {
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

}  // namespace earth
