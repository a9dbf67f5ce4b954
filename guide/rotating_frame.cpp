/*
 * Adapts the plain-C++ frame picture to Qt: the palette's Text, Highlight and Link roles become
 * its three colours, the texts' language picks the word table, and the UTF-16 SVG becomes UTF-8
 * bytes, which rotatingFrameImage then renders with QSvgRenderer.
 */
#include "guide/rotating_frame.h"

#include <QPainter>
#include <QSvgRenderer>

#include "guide/guide_words.h"
#include "guide/texts.h"
#include "runtime/qt_text.h"

namespace earth {

QByteArray rotatingFrameSvg(const FrameInputs& inputs, const CompanionTexts& texts,
                            const QPalette& palette, int fontPixels) {
    const auto colour = [&](QPalette::ColorRole role) {
        return toU16String(palette.color(role).name());
    };
    const FrameColours colours{colour(QPalette::Text), colour(QPalette::Highlight),
                               colour(QPalette::Link)};
    const GuideWords& words = guideWords(texts.language == u"ja");
    return toQString(rotatingFrameSvg(inputs, words, colours, fontPixels)).toUtf8();
}

// The image has size times the ratio in device pixels but carries the ratio, so it lays out at the
// SVG's own size: 400×300 at ratio 2 is 800×600 pixels shown as 400×300. It is filled transparent
// first because a new QImage's pixels are uninitialized.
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
