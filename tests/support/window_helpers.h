#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace earth::testing {

// The control of the window with this object name; a missing control ends the test run.
template <class W>
W* findControl(const QWidget* window, const char* name) {
    W* w = window->findChild<W*>(QString::fromLatin1(name));
    if (!w) qFatal("the window has no control %s", name);
    return w;
}

}  // namespace earth::testing
