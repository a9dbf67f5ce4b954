/*
 * Makes a list of radio buttons act as one unit for keyboard use. The constructor filters each
 * option's key presses and moves the tab stop whenever any option toggles. setChecked blocks
 * signals, so it must move the tab stop itself. The list must hold at least one option, since
 * front() and the wrap-around modulo rely on it.
 */
#include "window/option_group.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace earth {

OptionGroup::OptionGroup(QList<QRadioButton*> options, QObject* parent)
    : QObject(parent), m_options(std::move(options)) {
    for (QRadioButton* option : m_options) {
        option->installEventFilter(this);
        connect(option, &QAbstractButton::toggled, this, [this] { moveTabStop(); });
    }
    moveTabStop();
}

void OptionGroup::setChecked(QRadioButton* option, bool checked) {
    {
        // The blocker keeps toggled and the slots connected to it from firing.
        const QSignalBlocker quiet(option);
        option->setChecked(checked);
    }
    moveTabStop();
}

void OptionGroup::moveTabStop() {
    // Tab skips an option that only takes focus by a click. With none selected
    // the first option is the stop.
    const auto selected = std::find_if(m_options.begin(), m_options.end(),
                                       [](const QRadioButton* o) { return o->isChecked(); });
    const QRadioButton* stop = selected != m_options.end() ? *selected : m_options.front();
    for (QRadioButton* option : m_options)
        option->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier except keypad lets the key pass to the button.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    int step = 0;
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            return false;
    }
    const qsizetype count = m_options.size();
    const qsizetype here = m_options.indexOf(static_cast<QRadioButton*>(watched));
    // The step wraps around: with three options, Up on index 0 gives (0 - 1 + 3) % 3 = 2, the last
    // one.
    QRadioButton* next = m_options[(here + step + count) % count];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // click emits toggled, and through the constructor's connection that moves the tab stop.
    if (!next->isChecked()) next->click();
    // Consuming the key stops the button's own arrow-key handling.
    return true;
}

}  // namespace earth
