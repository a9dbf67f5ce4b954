#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;
class QWindow;

namespace earth {

// Puts a top-level widget at an outer (frame-inclusive) geometry and keeps it
// there until the window system has told the real frame.
//
// A window manager frames a window only once it is mapped, so the frame
// margins are unknown when the geometry is first applied: under openbox the
// frame would come out 1002 x 865 at (299,130) instead of 1000 x 840 at
// (300,150). The geometry is therefore applied again each time the window
// reports frame margins other than those it was last applied with, until it
// has been applied with a real frame. A window that has been resized,
// maximised, minimised or made full screen in the meantime (by the user) is
// left alone from then on. Without a window manager there is no frame and the
// first application is final.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget* window);

    void place(const QRect& outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins frameMargins() const;
    void apply(const QMargins& frame);
    void watchHandle();
    void check();

    QWidget* m_window;
    QWindow* m_watched = nullptr;
    QRect m_outer;       // the requested outer geometry
    QMargins m_frame;    // the frame margins it was last applied with
    QSize m_clientSize;  // the client size that application asked for
    bool m_settled = true;
};

}  // namespace earth
