#include "window/design_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "earth_form/controls.h"
#include "runtime/qt_text.h"
#include "window/design_constants.h"

namespace earth {

namespace {

bool isMincho(const QString& family) {
    return std::ranges::any_of(design::kSerifFamilyMarks, [&](const char16_t* mark) {
        return family.contains(QStringView(mark), Qt::CaseInsensitive);
    });
}

QFont designFont(const QFont& designed) {
    QFont font = designed;
    const QString family = designed.family();
    const QString fallback =
        isMincho(family) ? QStringLiteral("Noto Serif CJK JP") : QStringLiteral("Noto Sans CJK JP");
    // A missing family would be replaced by the system's own substitute first,
    // and then every caption would load two faces.
    if (QFontDatabase::hasFamily(family))
        font.setFamilies({family, fallback});
    else
        font.setFamilies({fallback});
    if (designed.pointSizeF() > 0)
        font.setPixelSize(
            int(std::lround(designed.pointSizeF() * design::kDesignDpi / design::kPointsPerInch)));
    return font;
}

// Sets the label in a slightly smaller size, so that its visible caption of
// `width` pixels fits `designed`: rather than tighter letters, which would
// overlap their glyphs, or a condensed width, which would make the font
// matcher pick another family.
void fitToWidth(QLabel* label, const QString& visible, int width, int designed) {
    QFont font = label->font();
    double pixels = font.pixelSize() > 0
                        ? font.pixelSize()
                        : font.pointSizeF() * design::kDesignDpi / design::kPointsPerInch;
    pixels *= double(designed) / width;
    font.setPointSizeF(pixels * design::kPointsPerInch / design::kDesignDpi);
    while (QFontMetrics(font).horizontalAdvance(visible) > designed && pixels > 1) {
        pixels *= 0.98;
        font.setPointSizeF(pixels * design::kPointsPerInch / design::kDesignDpi);
    }
    label->setFont(font);
    label->adjustSize();
}

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    return text.left(end);
}

}  // namespace

void applyDesignFonts(QWidget* window) {
    window->setFont(designFont(window->font()));
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont) && child->font().pixelSize() <= 0)
            child->setFont(designFont(child->font()));
    }
}

void fitCaptionsToDesign(QWidget* window) {
    // A few pixels over the design never reach a neighbour; a long caption can.
    QSet<QString> results;
    for (int i = 0; i < kFieldCount; ++i) results.insert(toQString(fieldName(Field(i))));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const int designed = label->width();
        label->adjustSize();
        if (results.contains(label->objectName())) continue;
        // Trailing blanks (U+3000 too) are there but never seen.
        const QString visible = withoutTrailingBlanks(label->text());
        if (visible.isEmpty()) continue;
        const int width = QFontMetrics(label->font()).horizontalAdvance(visible);
        if (width > designed * design::kCaptionFitTolerance &&
            width - designed > design::kCaptionFitSlackPixels)
            fitToWidth(label, visible, width, designed);
        // The blanks after the caption may run past the box, and into a
        // neighbour's; nothing shows there.
        const int margins =
            label->width() - QFontMetrics(label->font()).horizontalAdvance(label->text());
        const int box = std::max(designed, QFontMetrics(label->font()).horizontalAdvance(visible) +
                                               std::max(margins, 0));
        if (label->width() > box) label->resize(box, label->height());
    }
}

}  // namespace earth
