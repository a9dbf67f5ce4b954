#include "window/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace earth {

QRect fitIntoArea(const QRect& designed, const QRect& area) {
    if (area.isEmpty() || area.contains(designed)) return designed;
    QRect fitted(designed.topLeft(), designed.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

std::optional<QMargins> plausibleFrame(const QMargins& frame, const QSize& outer) {
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    if (frame.left() + frame.right() >= outer.width() ||
        frame.top() + frame.bottom() >= outer.height())
        return std::nullopt;
    return frame;
}

namespace {

bool placesItself() {
    // A Wayland client has no say in where its window goes.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#if QT_CONFIG(xcb)

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, false, sizeof kName - 1, kName), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

// The frame the window manager says it has put around the window, in device
// pixels, or nothing while it has said none.
std::optional<QMargins> x11FrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t atom = frameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom; a side beyond int is no frame.
    for (int i = 0; i < 4; ++i) {
        if (sides[i] > 1u << 16) return std::nullopt;
    }
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

#endif

QMargins toLogical(const QMargins& device, qreal ratio) {
    const auto side = [ratio](int pixels) { return int(std::lround(pixels / ratio)); };
    return {side(device.left()), side(device.top()), side(device.right()), side(device.bottom())};
}

}  // namespace

FramePlacement::FramePlacement(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
    watchHandle();
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FramePlacement::~FramePlacement() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FramePlacement::place(const QRect& outer) {
    m_outer = outer;
    m_settled = false;
    const std::optional<QMargins> frame = knownFrame();
    apply(frame.value_or(QMargins()));
    m_applied = frame;
}

std::optional<QMargins> FramePlacement::knownFrame() const {
    const QWindow* handle = m_window->windowHandle();
    if (!handle) return QMargins();
    QMargins frame = handle->frameMargins();
#if QT_CONFIG(xcb)
    if (xcb_connection_t* connection = x11Connection()) {
        const std::optional<QMargins> extents = x11FrameExtents(connection, handle->winId());
        if (!extents) return std::nullopt;
        frame = toLogical(*extents, handle->devicePixelRatio());
    }
#endif
    return plausibleFrame(frame, target().size());
}

QRect FramePlacement::target() const {
    const QScreen* screen = QGuiApplication::screenAt(m_outer.center());
    if (!screen) screen = m_window->screen();
    return fitIntoArea(m_outer, screen->availableGeometry());
}

void FramePlacement::apply(const QMargins& frame) {
    const QRect outer = target();
    // The client area's own geometry, with its frame known: Qt's own
    // frame-inclusive placement depends on what it has learnt of the frame
    // itself, and is lost when it has not yet taken the manager's word for it.
    const QRect client = outer.marginsRemoved(frame);
    if (placesItself())
        m_window->setGeometry(client);
    else
        m_window->resize(client.size());
    m_applied = frame;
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
    m_checkQueued = false;
    // A window manager writes its frame extents while it takes the window on,
    // before it maps it; a geometry asked for then can be lost in its own
    // placement. Once the window shows, the manager is done with it.
    if (m_settled || !m_watched || !m_watched->isExposed()) return;
    // Maximised, minimised or full screen by the user or the window manager:
    // the window's own state wins over the design.
    if (m_watched->windowState() != Qt::WindowNoState) {
        m_settled = true;
        return;
    }
    const std::optional<QMargins> frame = knownFrame();
    if (frame && frame != m_applied) apply(*frame);
}

bool FramePlacement::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if QT_CONFIG(xcb)
    // The window manager has written its frame extents: Qt sends no event for
    // that, and nothing else need follow.
    if (m_settled || m_checkQueued || !m_watched || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    xcb_connection_t* connection = x11Connection();
    if (connection && change->window == m_watched->winId() &&
        change->atom == frameExtentsAtom(connection)) {
        m_checkQueued = true;
        QMetaObject::invokeMethod(this, &FramePlacement::check, Qt::QueuedConnection);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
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
