#pragma once

#include <QObject>

class QWidget;

namespace earth {

// Return and Enter on a focused push button click it, as Space does, the way
// buttons behave on the desktop. Qt does so only for the buttons of a dialog.
class ReturnKeyClicks : public QObject {
public:
    // Watches every push button inside the window.
    explicit ReturnKeyClicks(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace earth
