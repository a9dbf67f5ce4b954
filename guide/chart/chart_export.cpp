#include "guide/chart/chart_export.h"

#include <QChart>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <optional>
#include <stdexcept>

#include "guide/texts.h"
#include "runtime/errors.h"
#include "runtime/qt_text.h"

namespace earth {

std::optional<ChartFormat> chartFormat(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png") return ChartFormat::Png;
    if (suffix == u"svg") return ChartFormat::Svg;
    if (suffix == u"pdf") return ChartFormat::Pdf;
    return std::nullopt;
}

namespace {

[[noreturn]] void cannotWrite(const QString& fileName) {
    throw Exception(toU16String(companionTexts().saveFailed.arg(fileName)));
}

// Draws the chart's whole rectangle onto the painter's device.
void paint(QChart& chart, QPainter& painter, const QRectF& target) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    chart.scene()->render(&painter, target, chart.sceneBoundingRect());
}

void writePng(QChart& chart, const QString& fileName, QSizeF size, qreal pixelRatio) {
    QImage image((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paint(chart, painter, QRectF(QPointF(), size));
    }
    if (!image.save(fileName, "PNG")) cannotWrite(fileName);
}

// QSvgGenerator and QPdfWriter report no failure: check first that the file
// can be made.
void checkWritable(const QString& fileName) {
    QFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly)) cannotWrite(fileName);
}

void writeSvg(QChart& chart, const QString& fileName, QSizeF size) {
    checkWritable(fileName);
    QSvgGenerator svg;
    svg.setFileName(fileName);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(companionTexts().chartTitle);
    QPainter painter(&svg);
    paint(chart, painter, QRectF(QPointF(), size));
}

void writePdf(QChart& chart, const QString& fileName, QSizeF size) {
    checkWritable(fileName);
    QPdfWriter pdf(fileName);
    pdf.setTitle(companionTexts().chartTitle);
    // One page the size of the chart, a logical pixel to a point.
    pdf.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF());
    QPainter painter(&pdf);
    paint(chart, painter, QRectF(QPointF(), QSizeF(pdf.width(), pdf.height())));
}

}  // namespace

void writeChart(QChart& chart, const QString& fileName, QSizeF size, qreal pixelRatio) {
    const std::optional<ChartFormat> format = chartFormat(fileName);
    if (!format) throw std::invalid_argument("not a PNG, SVG or PDF file name");

    // A chart of its own (the command line's) is laid out in a scene that
    // lends it a place while it is drawn; one in a view is drawn where it is.
    struct LentScene {
        QGraphicsScene scene;
        QChart* guest = nullptr;
        ~LentScene() {
            if (guest) scene.removeItem(guest);
        }
    } lent;
    if (!chart.scene()) {
        lent.scene.addItem(&chart);
        lent.guest = &chart;
        chart.resize(size);
        chart.layout()->activate();
    }
    switch (*format) {
        case ChartFormat::Png:
            writePng(chart, fileName, size, pixelRatio);
            break;
        case ChartFormat::Svg:
            writeSvg(chart, fileName, size);
            break;
        case ChartFormat::Pdf:
            writePdf(chart, fileName, size);
            break;
    }
}

}  // namespace earth
