#pragma once

// The texts the window shows, for the commands' text output: the impact and
// the model from the calculator's own operations on a recording view, the
// sweep from the rows with the window's own line texts.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

#include "cli/recording_view.h"
#include "cli/values.h"
#include "earth_form/earth_form.h"
#include "earth_form/impact_results.h"

namespace earth::cli {

// A result label of the impact panel with the caption beside it on the panel.
struct PanelLabel {
    Field field;
    QStringView caption;
};

// The result labels of the impact panel, top to bottom, from the calculator's
// table of results. A label on a row without a caption of its own takes the
// caption of the row above it (AfterMD, afterCFD, LabelDifS); the day lengths
// take their row captions.
inline constexpr std::array<PanelLabel, kImpactLabelCount> kImpactPanel = [] {
    std::array<PanelLabel, kImpactLabelCount> panel{};
    for (const ImpactResult& result : kImpactResults)
        if (result.field)
            panel[std::size_t(result.panelRow)] = {
                *result.field,
                QStringView(result.caption.data(), qsizetype(result.caption.size()))};
    return panel;
}();

// The fields the model buttons write.
inline constexpr std::array<Field, 4> kModelFields = {Field::Edit7, Field::Edit8, Field::HEarth,
                                                      Field::LabelP};

// What a sweep shows: the 241 lines it appends to the log (sweepHeader(),
// sweepLine() of each row), then the texts of Edit1 to Edit5, which hold the
// last row. The window rewrites those five on every row; a command needs
// them once, and 1200 number texts fewer are most of its time.
QStringList sweepTexts(const SweepRows& rows, double g);

// The calculator as the window runs it, on a view that records: what a command
// prints as text is what the window shows for the same input, the locale's
// decimal separator included. It holds the constants start-up sets. Each call
// runs the operations the window runs for it and throws what they throw (the
// run-time errors).
class Calculator {
public:
    Calculator();

    // The impact for the three field texts, with RadioNC selected when
    // `liquidCore`: the texts of the labels of kImpactPanel, in its order.
    std::array<QString, kImpactPanel.size()> impact(const QString& density, const QString& size,
                                                    const QString& velocity, bool liquidCore);

    // The mass (地球の質量), then the angular momentum (角運動量計算), with
    // RadioNC selected when `liquidCore`: the texts of kModelFields, LabelP as
    // the angular momentum leaves it.
    std::array<QString, kModelFields.size()> model(bool liquidCore);

    // The model state: the constants and what the last call stored.
    const EarthModel& state() const { return m_earth; }

private:
    void chooseCore(bool liquidCore);

    RecordingView m_view;
    TEarth m_earth{m_view};
};

}  // namespace earth::cli
