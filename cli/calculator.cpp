/*
 * Runs the window's calculator (TEarth) over a recording view to get the texts the window would
 * show. impact and model first write their inputs into the view's fields and radio buttons. They
 * then call the same click handlers the window calls and read the result fields back in a fixed
 * order. sweepTexts formats already computed rows directly instead.
 */
#include "cli/calculator.h"

#include "earth_form/sweep_text.h"
#include "runtime/qt_text.h"

namespace earth::cli {

QStringList sweepTexts(const SweepRows& rows, double g) {
    QStringList lines;
    // The lines are the header, kSweepRows row lines, then the five field texts, for 1 +
    // kSweepRows + 5 = kSweepRows + 6.
    lines.reserve(kSweepRows + 6);
    lines.append(toQString(sweepHeader()));
    for (const SweepRow& row : rows) lines.append(toQString(sweepLine(row)));
    // The field texts are built from rows.back(), the last row only.
    for (const std::u16string& text : sweepFieldTexts(rows.back(), g))
        lines.append(toQString(text));
    return lines;
}

Calculator::Calculator() {
    // Start-up's constants without the rest of start-up, whose two sweeps and
    // three impacts would be most of a command's time.
    const Constants c = constants();
    m_earth.Pi = c.Pi;
    m_earth.g = c.g;
}

// Both buttons are written on every call, so the core choice of an earlier call never carries
// over.
void Calculator::chooseCore(bool liquidCore) {
    // Set directly: selecting through the option rule would run the impact.
    m_view.setChecked(Option::RadioAll, !liquidCore);
    m_view.setChecked(Option::RadioNC, liquidCore);
}

std::array<QString, kImpactPanel.size()> Calculator::impact(const QString& density,
                                                            const QString& size,
                                                            const QString& velocity,
                                                            bool liquidCore) {
    // The texts go in unparsed. AsteroidCalcClick reads them as the window would and throws for a
    // refused value before any label is read.
    m_view.setText(Field::EditDencity, toU16String(density));
    m_view.setText(Field::EditSize, toU16String(size));
    m_view.setText(Field::EditVelocity, toU16String(velocity));
    chooseCore(liquidCore);
    m_earth.AsteroidCalcClick();
    std::array<QString, kImpactPanel.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = toQString(m_view.text(kImpactPanel[i].field));
    return texts;
}

std::array<QString, kModelFields.size()> Calculator::model(bool liquidCore) {
    chooseCore(liquidCore);
    // Mass runs before angular momentum, and the LabelP text returned is the one MomClick leaves.
    m_earth.MasClick();
    m_earth.MomClick();
    std::array<QString, kModelFields.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = toQString(m_view.text(kModelFields[i]));
    return texts;
}

}  // namespace earth::cli
