#include "guide/companions.h"

#include "earth_form/earth_model.h"
#include "guide/chart/chart_window.h"
#include "guide/guide_window.h"
#include "guide/texts.h"

namespace earth {

namespace {

void raise(QWidget& window) {
    window.show();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

template <class W>
void prepare(W& window, const QIcon& icon) {
    // Closing hides the window, to be raised again as it was left; it keeps
    // the program alive no longer than the calculator does.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.setWindowIcon(icon);
}

}  // namespace

Companions::Companions(const EarthModel& model, QIcon icon, QObject* parent)
    : QObject(parent), m_model(model), m_icon(std::move(icon)) {}

Companions::~Companions() = default;

void Companions::showGuide() {
    if (!m_guide) {
        m_guide = std::make_unique<GuideWindow>(companionTexts());
        prepare(*m_guide, m_icon);
        connect(m_guide.get(), &GuideWindow::chartRequested, this, &Companions::showChart);
        connect(m_guide.get(), &GuideWindow::impactExampleChosen, this,
                &Companions::impactExampleChosen);
    }
    redrawGuide();
    raise(*m_guide);
}

void Companions::showChart() {
    if (!m_chart) {
        m_chart = std::make_unique<ChartWindow>(companionTexts());
        prepare(*m_chart, m_icon);
    }
    redrawChart();
    raise(*m_chart);
}

void Companions::modelChanged() {
    // A hidden chart is brought up to date when it is shown again.
    if (m_chart && m_chart->isVisible()) redrawChart();
    if (m_guide) redrawGuide();
}

void Companions::redrawGuide() {
    m_guide->browser()->follow({m_model.Pi, m_model.g, m_model.Latitude});
}

void Companions::redrawChart() {
    m_chart->follow({m_model.Pi, m_model.g, m_model.Latitude});
}

}  // namespace earth
