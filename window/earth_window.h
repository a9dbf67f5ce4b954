#pragma once

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "earth_form/earth_form.h"

namespace earth {

namespace Ui {
class EarthWindow;
}

class Companions;
class Exception;
class WidgetView;

// The calculator's window. Constructing it builds the controls of the Designer
// file, connects their events to the calculator's operations and runs start-up.
//
// Every event runs through dispatch(): a failure of the operation, an exception
// of the run-time layer, ends up in the modal error box and the program goes on.
class EarthWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EarthWindow(QWidget* parent = nullptr);
    ~EarthWindow() override;

    TEarth& earth() { return *m_earth; }

    // The guide (F1) and the chart, top-level windows beside this one, each
    // built when first asked for; asking again raises the same window.
    void showGuide();
    void showChart();

signals:
    // An event has been handled: its operation ran, or failed and its error
    // box was answered.
    void eventHandled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectEvents();
    void connectClick(QWidget* widget, ControlKind kind, Operation operation);
    void addMenuBarKey();
    void announceResultChanges();
    void dispatch(Operation operation, QObject* sender);
    void showError(const Exception& failure);
    Companions& companions();

    std::unique_ptr<Ui::EarthWindow> m_ui;
    std::unique_ptr<WidgetView> m_view;
    std::unique_ptr<TEarth> m_earth;
    std::unique_ptr<Companions> m_companions;
    QHash<QObject*, Operation> m_panelClicks;  // the panel's click operation
};

}  // namespace earth
