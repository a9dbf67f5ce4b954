#pragma once

#include <QIcon>
#include <QObject>
#include <memory>

namespace earth {

struct EarthModel;
class ChartWindow;
class GuideWindow;
struct ImpactExample;

// The guide and the chart beside the calculator: two top-level windows of
// their own, not modal, each built the first time it is asked for and then
// raised again. Neither keeps the program running: it ends when the
// calculator's window closes.
//
// The chart follows the model: after every event of the calculator,
// modelChanged() redraws it if the latitude (or the sweep's constants) now
// differ from what it shows. A latitude that did not parse never reached the
// model, so the chart keeps what it shows.
class Companions : public QObject {
    Q_OBJECT

public:
    Companions(const EarthModel& model, QIcon icon, QObject* parent = nullptr);
    ~Companions() override;

    void showGuide();
    void showChart();
    void modelChanged();

    GuideWindow* guide() const { return m_guide.get(); }
    ChartWindow* chart() const { return m_chart.get(); }

signals:
    // A worked example of the guide: the calculator fills its impact fields.
    void impactExampleChosen(const ImpactExample& example);

private:
    void redrawChart();
    void redrawGuide();

    const EarthModel& m_model;
    QIcon m_icon;
    std::unique_ptr<GuideWindow> m_guide;
    std::unique_ptr<ChartWindow> m_chart;
};

}  // namespace earth
