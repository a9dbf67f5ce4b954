#include "window/digits_only_typing.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace earth {

namespace {

bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

// Whether a line edit would insert the key's text: not for an editing
// shortcut and not for a control character (the rule of QLineEdit itself).
bool insertsText(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse || first.isHighSurrogate();
}

}  // namespace

DigitsOnlyTyping::DigitsOnlyTyping(QLineEdit* edit) : QObject(edit) {
    edit->installEventFilter(this);
}

bool DigitsOnlyTyping::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (insertsText(key) && !allDigits(key->text())) {
            event->accept();  // refused, and not passed on to the window
            return true;
        }
    } else if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (!allDigits(input->commitString())) {
            QString digits = input->commitString();
            digits.removeIf([](QChar c) { return !isDigit(c); });
            input->setCommitString(digits, input->replacementStart(), input->replacementLength());
        }
    }
    return false;
}

}  // namespace earth
