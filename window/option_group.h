#pragma once

#include <QList>
#include <QObject>

class QRadioButton;

namespace earth {

// Options that form one group behave as the desktop's radio groups do: the
// group is a single tab stop, at the selected option, and the arrow keys move
// to the next or previous option and select it (the first follows the last).
// The options keep their own signals: selecting one by the arrow keys is a
// click on it, as selecting it by the mouse is.
class OptionGroup : public QObject {
public:
    OptionGroup(QList<QRadioButton*> options, QObject* parent);

    // Sets an option's state from the program: no signal, no operation.
    void setChecked(QRadioButton* option, bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTabStop();

    QList<QRadioButton*> m_options;
};

}  // namespace earth
