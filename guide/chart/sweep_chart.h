#pragma once

#include <QChart>
#include <QString>

#include "guide/chart/chart_data.h"
#include "guide/texts.h"

class QAbstractAxis;
class QLineSeries;
class QScatterSeries;

namespace earth {

// The sweep as a picture: the ratio of centrifugal force to gravity (left
// axis) and the surface speed (right axis) against the rotation period on a
// logarithmic axis from 0.1 h to 24 h, a line at ratio 1 with the period where
// the ratio reaches it, and today's 24 h marked on both curves.
//
// The points are the rows of chartData(), so they are the very values of the
// calculator's log. A value axis is logarithmic while all its values are
// positive (the ratio falls as 1 / T^2 and the speed as 1 / T: straight lines)
// and linear otherwise (beyond 90 degrees the speed is negative).
class SweepChart : public QChart {
    Q_OBJECT

public:
    explicit SweepChart(const CompanionTexts& texts, QGraphicsItem* parent = nullptr);

    // Sets a theme of Qt Charts and keeps the chart's own line styles.
    void useTheme(QChart::ChartTheme theme);

    // Draws the chart for new numbers.
    void setData(const ChartData& data);
    const ChartData& data() const { return m_data; }

    QLineSeries* ratioSeries() const { return m_ratio; }
    QLineSeries* speedSeries() const { return m_speed; }
    QScatterSeries* crossingSeries() const { return m_crossing; }
    // The ratio with the vertical part of the real centrifugal force (cos^2
    // of the latitude) beside the program's (cos^4): hidden until its legend
    // entry is clicked.
    QLineSeries* comparisonSeries() const { return m_vertical; }
    void setComparisonShown(bool shown);

    // The index of the row nearest to a period on the logarithmic axis.
    int nearestRow(double period) const;
    // One row's values as the log writes them, one per line, with captions.
    QString describeRow(int index) const;

private:
    void toggleComparison();
    void styleSeries();
    void showLegendEntries();
    void replaceValueAxis(QAbstractAxis*& axis, Qt::Alignment side, const QString& title,
                          double low, double high, const QList<QAbstractSeries*>& series);

    const CompanionTexts& m_texts;
    ChartData m_data;
    QLineSeries* m_ratio;
    QLineSeries* m_speed;
    QLineSeries* m_unity;
    QLineSeries* m_vertical;
    QScatterSeries* m_crossing;
    QScatterSeries* m_todayRatio;
    QScatterSeries* m_todaySpeed;
    QAbstractAxis* m_periodAxis = nullptr;
    QAbstractAxis* m_ratioAxis = nullptr;
    QAbstractAxis* m_speedAxis = nullptr;
};

}  // namespace earth
