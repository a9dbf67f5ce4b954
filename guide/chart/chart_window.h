#pragma once

#include <QMainWindow>

#include "guide/chart/chart_data.h"

class QChartView;

namespace earth {

struct CompanionTexts;
class SweepChart;

// The chart window: the sweep as a picture for the calculator's latitude.
// Hovering a curve shows the nearest row's values; the tool bar saves the
// chart as PNG, SVG or PDF.
class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit ChartWindow(const CompanionTexts& texts, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // Draws the chart for these inputs, unless it already shows them.
    void follow(const SweepInputs& inputs);

    SweepChart* chart() const { return m_chart; }
    QChartView* chartView() const { return m_view; }

    // Writes the chart as it is shown, at the screen's pixel ratio for PNG.
    // Throws Exception when the file cannot be written.
    void save(const QString& fileName) const;

    // The tool tip for a point under the mouse, at a period in hours.
    QString pointTip(double period) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void saveAs();
    void applyPalette();

    const CompanionTexts& m_texts;
    SweepChart* m_chart;
    QChartView* m_view;
    std::optional<SweepInputs> m_shown;
};

}  // namespace earth
