#pragma once

#include <QMainWindow>
#include <memory>

#include "earth_form/earth_form.h"

namespace earth {

namespace Ui {
class EarthWindow;
}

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectEvents();
    void dispatch(Operation operation, QObject* sender);
    void showError(const QString& message);

    std::unique_ptr<Ui::EarthWindow> m_ui;
    std::unique_ptr<WidgetView> m_view;
    std::unique_ptr<TEarth> m_earth;
};

}  // namespace earth
