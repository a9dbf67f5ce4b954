/*
 * The constructor filters only the push buttons that already exist in the window at that moment;
 * buttons added later are not watched.
 */
#include "window/return_key_clicks.h"

#include <QKeyEvent>
#include <QPushButton>

namespace earth {

ReturnKeyClicks::ReturnKeyClicks(QWidget* window) : QObject(window) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool ReturnKeyClicks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // One click a press: a held key does not repeat it.
    if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
    // An auto-repeated press is still consumed, so holding the key neither repeats the click nor
    // reaches the button.
    return true;
}

}  // namespace earth
