#pragma once

#include <QObject>

class QLineEdit;

namespace earth {

// Refuses typed characters other than the digits 0 to 9 in a line edit: key
// presses that would insert anything else, and whatever else the input method
// commits. Pastes and drops are not typing and go through whole, and so does
// text that the program sets; deleting and the editing shortcuts work as ever.
class DigitsOnlyTyping : public QObject {
public:
    explicit DigitsOnlyTyping(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace earth
