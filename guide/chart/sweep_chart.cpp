/*
 * Builds a chart of the sweep: ratio and speed curves against a logarithmic period axis, a unity
 * line at ratio 1, a hidden comparison line, and scatter markers for today's row and the crossing.
 * The constructor creates every series and the fixed period axis. setData() fills the series from
 * ChartData, keeps a copy for the hover lookups, and rebuilds the left and right value axes
 * through replaceValueAxis(), which switches between log and linear types as the data's signs
 * require. Setting a theme resets colours and pens, so styleSeries() reapplies them after each
 * theme.
 */
#include "guide/chart/sweep_chart.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "earth_form/sweep_text.h"
#include "physics/centrifugal_parts.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"

namespace earth {

namespace {

// A number as the chart shows it: without the blanks that align the log's columns.
QString shown(const std::u16string& text) {
    return toQString(text).trimmed();
}

QString number(std::u16string_view pattern, double value) {
    return shown(Format(pattern, value));
}

QScatterSeries* marker(const QString& name, qreal size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerSize(size);
    series->setPointLabelsVisible(true);
    // Labels are drawn even outside the plot area, so a marker near an edge keeps its whole label.
    series->setPointLabelsClipping(false);
    return series;
}

}  // namespace

SweepChart::SweepChart(const CompanionTexts& texts, QGraphicsItem* parent)
    : QChart(parent),
      m_texts(texts),
      m_ratio(new QLineSeries),
      m_speed(new QLineSeries),
      m_unity(new QLineSeries),
      m_vertical(new QLineSeries),
      m_crossing(marker(texts.crossingSeries, 11)),
      m_todayRatio(marker(texts.todaySeries, 9)),
      m_todaySpeed(marker(texts.todaySeries, 9)) {
    m_ratio->setName(texts.ratioSeries);
    m_speed->setName(texts.speedSeries);
    m_unity->setName(texts.unitySeries);
    m_vertical->setName(texts.comparisonSeries);
    // Every series must be added here, before the period axis exists, because the loop below
    // attaches each added series to it.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{
             m_ratio, m_speed, m_unity, m_crossing, m_todayRatio, m_todaySpeed, m_vertical})
        addSeries(s);
    m_vertical->setVisible(false);

    // Runs after the series are added, since it reads their legend markers, which exist only for
    // series in the chart.
    styleSeries();

    auto* period = new QLogValueAxis;
    period->setBase(10);
    // A little beyond the first and last rows, so that 0.1 has its label
    // and today's point is drawn whole.
    period->setRange(0.095, 32);
    period->setLabelFormat(QStringLiteral("%g"));
    period->setMinorTickCount(8);
    period->setTitleText(texts.periodAxis);
    addAxis(period, Qt::AlignBottom);
    // Only the period axis exists yet; the value axes are created and attached in setData().
    for (QAbstractSeries* s : series()) s->attachAxis(period);
    // Kept so that setData() can read the axis range for the unity line.
    m_periodAxis = period;

    legend()->setAlignment(Qt::AlignBottom);
}

void SweepChart::useTheme(QChart::ChartTheme theme) {
    // An unchanged theme returns early, since setTheme() would reset the pens and colours
    // styleSeries() set.
    if (theme == this->theme()) return;
    setTheme(theme);
    styleSeries();
}

// A theme gives each series its colour; these keep that colour.
void SweepChart::styleSeries() {
    for (QLineSeries* line : {m_ratio, m_speed}) {
        // Each pen is read from the series first, so the theme's colour stays and only the width
        // changes.
        QPen pen = line->pen();
        pen.setWidthF(2);
        line->setPen(pen);
    }
    QPen dashed = m_unity->pen();
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(1);
    m_unity->setPen(dashed);
    // The same quantity as the ratio in another form: its colour, another stroke.
    QPen comparison = m_vertical->pen();
    // Copies the ratio's current colour, so this must run after every theme change.
    comparison.setColor(m_ratio->color());
    comparison.setStyle(Qt::DashDotLine);
    comparison.setWidthF(1.5);
    m_vertical->setPen(comparison);
    m_todayRatio->setColor(m_ratio->color());
    m_todaySpeed->setColor(m_speed->color());
    // Runs last, because the legend label colour it uses comes from the theme just applied.
    showLegendEntries();
}

// One entry for today's two points; none for a crossing that is not there.
void SweepChart::showLegendEntries() {
    for (QLegendMarker* entry : legend()->markers(m_todaySpeed)) entry->setVisible(false);
    for (QLegendMarker* entry : legend()->markers(m_crossing))
        entry->setVisible(m_crossing->count() > 0);
    // The comparison's entry stays, dimmed while the line is hidden, and
    // clicking it shows or hides the line.
    for (QLegendMarker* entry : legend()->markers(m_vertical)) {
        entry->setVisible(true);
        QBrush label = entry->labelBrush();
        QColor colour = legend()->labelColor();
        if (!m_vertical->isVisible()) colour.setAlphaF(0.5);
        label.setColor(colour);
        entry->setLabelBrush(label);
        // This runs after every setData() and theme change; without UniqueConnection each call
        // would add another connection, and one click would toggle the line several times.
        connect(entry, &QLegendMarker::clicked, this, &SweepChart::toggleComparison,
                Qt::UniqueConnection);
    }
}

void SweepChart::setComparisonShown(bool shown) {
    m_vertical->setVisible(shown);
    showLegendEntries();
}

void SweepChart::toggleComparison() {
    setComparisonShown(!m_vertical->isVisible());
}

void SweepChart::replaceValueAxis(QAbstractAxis*& axis, Qt::Alignment side, const QString& title,
                                  double low, double high,
                                  const QList<QAbstractSeries*>& attached) {
    // low is the smallest value, so a positive low means every value is positive and a log axis
    // can show them all.
    const bool logarithmic = low > 0;
    // An axis of the right type is kept and only its range changes; one of the wrong type is
    // removed and deleted and a new one built.
    const bool fits = axis && (axis->type() == QAbstractAxis::AxisTypeLogValue) == logarithmic;
    if (!fits) {
        if (axis) {
            removeAxis(axis);
            delete axis;
        }
        if (logarithmic) {
            auto* log = new QLogValueAxis;
            log->setBase(10);
            log->setLabelFormat(QStringLiteral("%.10g"));
            axis = log;
        } else {
            auto* linear = new QValueAxis;
            linear->setLabelFormat(QStringLiteral("%.10g"));
            axis = linear;
        }
        axis->setTitleText(title);
        addAxis(axis, side);
        // A new axis is attached to each series the caller lists, or those series would lose their
        // vertical scale.
        for (QAbstractSeries* s : attached) s->attachAxis(axis);
    }
    if (logarithmic) {
        // Whole decades, so that every tick has a label; a hair wider, or
        // rounding drops the label at either end.
        axis->setRange(std::pow(10.0, std::floor(std::log10(low))) * 0.999,
                       std::pow(10.0, std::ceil(std::log10(high))) * 1.001);
    } else {
        auto* linear = static_cast<QValueAxis*>(axis);
        // Equal ends get a range one unit wide: all speeds 0 give 0 to 1 instead of an empty
        // range.
        linear->setRange(low, high == low ? low + 1 : high);
        linear->applyNiceNumbers();
    }
}

void SweepChart::setData(const ChartData& data) {
    m_data = data;
    QList<QPointF> ratio, speed, vertical;
    const extended c = latitudeCosine(data.inputs.Pi, data.inputs.Latitude);
    // Both ends start at 1, so the unity line is always inside the ratio range.
    double ratioLow = 1, ratioHigh = 1;  // the line at 1 is always in view
    // The first and last rows are read here and below, so rows must not be empty.
    double speedLow = data.rows.front().v, speedHigh = speedLow;
    for (const SweepRow& row : data.rows) {
        ratio.append({row.T, row.Retio});
        // The row's position is found from its address; verticalRatio() gets it counted from 1, so
        // the first row passes 1.
        const double upright = verticalRatio(int(&row - data.rows.data()) + 1, c, data.inputs.g);
        vertical.append({row.T, upright});
        // The comparison line widens the top of the ratio range, so it stays in view once shown.
        ratioHigh = std::max(ratioHigh, upright);
        speed.append({row.T, row.v});
        ratioLow = std::min(ratioLow, row.Retio);
        ratioHigh = std::max(ratioHigh, row.Retio);
        speedLow = std::min(speedLow, row.v);
        speedHigh = std::max(speedHigh, row.v);
    }
    m_ratio->replace(ratio);
    m_speed->replace(speed);
    m_vertical->replace(vertical);
    const auto* period = static_cast<QLogValueAxis*>(m_periodAxis);
    // The unity line spans the whole period axis, from 0.095 to 32, so it crosses the plot from
    // edge to edge.
    m_unity->replace({{period->min(), 1}, {period->max(), 1}});

    // Today's row is the last one; its marker labels take the finished text as their format, so
    // they show the log's own digits.
    const SweepRow& today = data.rows.back();
    const SweepLineNumbers todayShown = sweepLineNumbers(today);
    m_todayRatio->replace({{today.T, today.Retio}});
    m_todayRatio->setPointLabelsFormat(shown(todayShown.ratio));
    m_todaySpeed->replace({{today.T, today.v}});
    m_todaySpeed->setPointLabelsFormat(shown(todayShown.speed) + QStringLiteral(" m/s"));

    QString outcome;
    if (data.crossing) {
        // A crossing lies on the unity line, so its point is at ratio 1.
        m_crossing->replace({{*data.crossing, 1}});
        const QString hours = number(u"%1.4f", *data.crossing);
        m_crossing->setPointLabelsFormat(hours + m_texts.hours);
        outcome = m_texts.crossingAt.arg(hours);
    } else {
        m_crossing->clear();
        outcome = m_texts.noCrossing;
    }
    // Called after the crossing is set or cleared, so its legend entry follows.
    showLegendEntries();
    setTitle(m_texts.heading.arg(number(u"%3.2f", data.inputs.Latitude)) + QStringLiteral(" — ") +
             outcome);

    // The ratio axis carries every series drawn on the ratio scale, the speed axis just the speed
    // and its marker.
    replaceValueAxis(m_ratioAxis, Qt::AlignLeft, m_texts.ratioAxis, ratioLow, ratioHigh,
                     {m_ratio, m_unity, m_crossing, m_todayRatio, m_vertical});
    replaceValueAxis(m_speedAxis, Qt::AlignRight, m_texts.speedAxis, speedLow, speedHigh,
                     {m_speed, m_todaySpeed});
}

int SweepChart::nearestRow(double period) const {
    const auto& rows = m_data.rows;
    // lower_bound needs rows sorted by rising T; it gives the first row whose period is at least
    // the one asked for.
    const auto above = std::lower_bound(rows.begin(), rows.end(), period,
                                        [](const SweepRow& row, double t) { return row.T < t; });
    // A period below the first row maps to row 0, one beyond the last to index kSweepRows - 1.
    if (above == rows.begin()) return 0;
    if (above == rows.end()) return kSweepRows - 1;
    // Between rows at 0.1 h and 0.2 h, a period of 0.15 gives 1.5 below and 1.33 above, so the
    // upper row is nearer.
    const auto below = above - 1;
    // Nearer on the logarithmic axis: compare ratios, not differences.
    return int((period / below->T < above->T / period ? below : above) - rows.begin());
}

QString SweepChart::describeRow(int index) const {
    // at() throws for an index outside the rows.
    const SweepLineNumbers row = sweepLineNumbers(m_data.rows.at(std::size_t(index)));
    return m_texts.hoverPeriod.arg(shown(row.period)) + u'\n' +
           m_texts.hoverSpeed.arg(shown(row.speed)) + u'\n' +
           m_texts.hoverForce.arg(shown(row.force)) + u'\n' +
           m_texts.hoverRatio.arg(shown(row.ratio));
}

}  // namespace earth
