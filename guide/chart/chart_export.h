#pragma once

#include <QSizeF>
#include <QString>
#include <optional>

class QChart;

namespace earth {

// The formats a chart is saved in, by the file's suffix (case ignored).
enum class ChartFormat { Png, Svg, Pdf };

// The format for a file name, or nothing for another suffix.
//   chartFormat("a.SVG") -> Svg   chartFormat("a.jpg") -> nullopt
std::optional<ChartFormat> chartFormat(const QString& fileName);

// Writes a chart to a file as it would look at size (logical pixels):
// PNG as pixels at the given device pixel ratio (2 draws it as on a screen
// at scale 2), SVG and PDF as vector drawings of that size.
// A chart that is in no scene is put in one while it is drawn.
// Throws Exception with the texts' saveFailed message when the file cannot be
// written, and std::invalid_argument for a name of another format.
void writeChart(QChart& chart, const QString& fileName, QSizeF size, qreal pixelRatio);

}  // namespace earth
