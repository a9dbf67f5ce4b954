/*
 * Helpers shared by the guide's windows: a close action bound to several keys, and a link colour
 * chosen by the relative-luminance contrast ratio, searched along the line from the link colour to
 * the text colour.
 */
#include "guide/window_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <cmath>

namespace earth {

void addCloseKeys(QWidget* window) {
    auto* close = new QAction(window);
    close->setObjectName(QStringLiteral("close-window"));
    // Escape and Ctrl+W come first, and the platform's Close bindings are added only when not
    // already listed, so no key is bound twice.
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key)) keys << key;
    }
    close->setShortcuts(keys);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        // Converts an sRGB channel from 0 to 1 into linear light: 0.5 gives about 0.214.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableLink(const QColor& link, const QColor& text, const QColor& background) {
    constexpr double kReadable = 4.5;
    constexpr int kSteps = 20;
    const QColor from = link.toRgb();
    const QColor to = text.toRgb();
    // t goes from 0 to 1 in twenty equal steps, so the unchanged link is tried first and the first
    // mix reaching 4.5 is kept; if none does, not even the text colour, the text colour is
    // returned anyway.
    for (int step = 0; step <= kSteps; ++step) {
        const double t = double(step) / kSteps;
        const auto mix = [t](double a, double b) { return a + (b - a) * t; };
        const QColor colour = QColor::fromRgbF(float(mix(from.redF(), to.redF())),
                                               float(mix(from.greenF(), to.greenF())),
                                               float(mix(from.blueF(), to.blueF())));
        if (contrastRatio(colour, background) >= kReadable) return colour;
    }
    return to;
}

}  // namespace earth
