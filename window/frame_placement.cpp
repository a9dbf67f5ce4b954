#include "window/frame_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace earth {

FramePlacement::FramePlacement(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
    watchHandle();
}

void FramePlacement::place(const QRect& outer) {
    m_outer = outer;
    m_settled = false;
    apply(frameMargins());
}

QMargins FramePlacement::frameMargins() const {
    const QWindow* handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void FramePlacement::apply(const QMargins& frame) {
    m_frame = frame;
    m_clientSize = m_outer.size().shrunkBy(frame);
    m_window->resize(m_clientSize);
    // The position of the frame, not of the client area: Qt then asks the
    // window manager for north-west gravity, so the frame's corner lands there
    // whatever size the frame turns out to have.
    if (QWindow* handle = m_window->windowHandle())
        handle->setFramePosition(m_outer.topLeft());
    else
        m_window->move(m_outer.topLeft());
    if (!frame.isNull()) m_settled = true;
}

void FramePlacement::watchHandle() {
    QWindow* handle = m_window->windowHandle();
    if (!handle || handle == m_watched) return;
    if (m_watched) m_watched->removeEventFilter(this);
    m_watched = handle;
    handle->installEventFilter(this);
}

void FramePlacement::check() {
    if (m_settled) return;
    const QMargins frame = frameMargins();
    if (frame == m_frame) return;
    // The handle's own geometry and state: the widget learns them only after
    // this filter has seen the event.
    if (m_watched->size() != m_clientSize || m_watched->windowState() != Qt::WindowNoState) {
        m_settled = true;  // the user's own geometry
        return;
    }
    apply(frame);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::WinIdChange:
        case QEvent::Show:
            if (watched == m_window) watchHandle();
            break;
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (watched == m_watched) check();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace earth
