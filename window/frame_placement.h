#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <optional>

class QWidget;
class QWindow;

namespace earth {

// The outer (frame-inclusive) geometry a window is put at on a screen whose
// available area is `area`: the designed one where the area holds it; moved
// to lie wholly inside where it does not; and no larger than the area where
// the area is smaller than the design.
QRect fitIntoArea(const QRect& designed, const QRect& area);

// A window manager's frame margins as a window reports them, where they can be
// believed: no side negative and the frame smaller than the window. Margins
// read while the manager's frame is still 1 x 1 come out at -1000 or so.
std::optional<QMargins> plausibleFrame(const QMargins& frame, const QSize& outer);

// Puts a top-level widget at an outer (frame-inclusive) geometry, fitted into
// its screen's available area (fitIntoArea), and keeps it there until the
// window system has told the real frame.
//
// A window manager frames a window only once it is mapped, so the frame
// margins are unknown when the geometry is first applied: under openbox the
// frame would come out 1002 x 865 at (299,130) instead of 1000 x 840 at
// (300,150). The geometry is therefore applied again when the real frame is
// known. On X11 that is the manager's own word, _NET_FRAME_EXTENTS, watched as
// it changes; what Qt guesses from the frame window's geometry in its absence
// is a frame still 1 x 1, or an invisible shadow (XWayland under weston), and
// is never taken. Elsewhere the window's frame margins are taken once they are
// plausible. The geometry is applied with a real frame once; a window
// maximised, minimised or made full screen before that is left alone, and so
// is every later move or resize, the user's. Without a window manager there is
// no frame and the first application is final. Where the window system does
// not let a window place itself (Wayland) only the size is applied.
//
// The geometry applied is the client area's, worked out from the known frame:
// Qt's own frame-inclusive placement depends on what Qt has learnt of the
// frame, and a move asked for while that is out of date is lost.
class FramePlacement : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FramePlacement(QWidget* window);
    ~FramePlacement() override;

    void place(const QRect& outer);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QMargins> knownFrame() const;
    QRect target() const;  // m_outer fitted into its screen
    void apply(const QMargins& frame);
    void watchHandle();
    void check();

    QWidget* m_window;
    QWindow* m_watched = nullptr;
    QRect m_outer;                      // the requested outer geometry
    std::optional<QMargins> m_applied;  // the real frame it was applied with
    bool m_settled = true;
    bool m_checkQueued = false;
};

}  // namespace earth
