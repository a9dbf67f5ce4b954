#include "window/design_fonts.h"

#include <QFont>
#include <QFontDatabase>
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
        const int excess = label->width() - designed;
        if (results.contains(label->objectName()) || label->text().isEmpty() ||
            label->width() <= designed * design::kCaptionFitTolerance ||
            excess <= design::kCaptionFitSlackPixels)
            continue;
        // Tighter letters rather than a condensed face: asking for a condensed
        // width would make the font matcher pick another family.
        QFont font = label->font();
        const qsizetype letters = label->text().size();
        font.setLetterSpacing(QFont::AbsoluteSpacing, -std::ceil(double(excess) / letters));
        label->setFont(font);
        label->adjustSize();
    }
}

}  // namespace earth
