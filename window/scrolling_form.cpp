#include "window/scrolling_form.h"

#include <QMainWindow>
#include <QScrollArea>

namespace earth {

void makeFormScrollable(QMainWindow* window) {
    // The controls' margin to the form's right and bottom edges, as on its left.
    constexpr int kMargin = 8;
    QWidget* form = window->takeCentralWidget();
    const QRect controls = form->childrenRect();
    form->setMinimumSize(controls.right() + 1 + kMargin, controls.bottom() + 1 + kMargin);

    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("FormScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // no tab stop: the first field keeps the focus
    scroll->setWidgetResizable(true);     // as large as the window, never below the controls
    scroll->setWidget(form);
    window->setCentralWidget(scroll);
}

}  // namespace earth
