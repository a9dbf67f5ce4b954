/*
 * Wraps a SweepChart in a main window with a chart view, a save action and hover tool tips.
 * follow() is the entry point: it rebuilds the chart only when the inputs differ from the last
 * ones drawn, which m_shown holds. Hovering either curve turns the period under the pointer into
 * the nearest sweep row through the chart's nearestRow() and describeRow(). Saving goes through a
 * file dialog and writeChart(), and palette changes reach the chart as a light or dark theme.
 */
#include "guide/chart/chart_window.h"

#include <QAction>
#include <QChartView>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QLineSeries>
#include <QMessageBox>
#include <QToolBar>
#include <QToolTip>

#include "guide/chart/chart_export.h"
#include "guide/chart/sweep_chart.h"
#include "guide/texts.h"
#include "guide/window_keys.h"
#include "runtime/errors.h"
#include "runtime/qt_text.h"

namespace earth {

ChartWindow::ChartWindow(const CompanionTexts& texts, QWidget* parent)
    : QMainWindow(parent), m_texts(texts), m_chart(new SweepChart(texts)) {
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(texts.chartTitle);
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    setCentralWidget(m_view);
    // Set before the window is first shown, so the chart starts with the palette's theme; later
    // changes come through changeEvent().
    applyPalette();

    QToolBar* tools = addToolBar(texts.chartTitle);
    tools->setObjectName(QStringLiteral("ChartTools"));
    tools->setMovable(false);
    QAction* save = tools->addAction(texts.save, this, &ChartWindow::saveAs);
    // Save and Save As run the same dialog, since saving always asks for a name.
    save->setShortcuts({QKeySequence::Save, QKeySequence::SaveAs});

    // Only the two curves report hovering; the markers, the unity line and the comparison line
    // show no tool tip.
    for (QLineSeries* curve : {m_chart->ratioSeries(), m_chart->speedSeries()}) {
        connect(curve, &QLineSeries::hovered, this, [this](const QPointF& point, bool entered) {
            if (entered)
                QToolTip::showText(QCursor::pos(), pointTip(point.x()), m_view);
            else
                QToolTip::hideText();
        });
    }
    resize(960, 640);
    addCloseKeys(this);
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::follow(const SweepInputs& inputs) {
    // m_shown starts empty, so the first call always draws; equal inputs after that skip
    // recomputing chartData().
    if (m_shown == inputs) return;
    m_chart->setData(chartData(inputs));
    m_shown = inputs;
}

QString ChartWindow::pointTip(double period) const {
    return m_chart->describeRow(m_chart->nearestRow(period));
}

void ChartWindow::save(const QString& fileName) const {
    writeChart(*m_chart, fileName, m_chart->size(), devicePixelRatioF());
}

void ChartWindow::saveAs() {
    QString filter;
    QString fileName =
        QFileDialog::getSaveFileName(this, m_texts.save, QString(), m_texts.saveFilter, &filter);
    if (fileName.isEmpty()) return;
    // A name without a known suffix takes the one of the chosen filter.
    if (!chartFormat(fileName)) {
        // For a filter reading "Images (*.png)", the text between the star and the next ')' is
        // ".png", and that is appended to the name.
        const qsizetype star = filter.indexOf(u'*');
        fileName += filter.mid(star + 1, filter.indexOf(u')', star) - star - 1);
    }
    try {
        // save() throws Exception when the file cannot be written; the warning shows its message
        // instead of letting it leave the action's slot.
        save(fileName);
    } catch (const Exception& failure) {
        QMessageBox::warning(this, m_texts.chartTitle, messageOf(failure));
    }
}

// Dark curves on a dark desktop: the chart takes the theme that matches the
// window's palette.
void ChartWindow::applyPalette() {
    // Lightness runs from 0 to 255, so a window colour below 128 counts as dark.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    m_chart->useTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
}

void ChartWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyPalette();
}

}  // namespace earth
