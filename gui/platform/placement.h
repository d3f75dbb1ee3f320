#pragma once
// Top-level windows are never placed where their title bar cannot be
// reached, whether a template or a remembered position put them there: a
// profile written on a larger screen, or a template meant for another scale,
// must not leave a window that cannot be moved.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSizeF>
#include <optional>

class QWidget;

namespace rirezi::platform {

// Where a window whose frame would cover `frame` goes. When its title bar
// (the top `titleBar` pixels of the frame) lies whole on the screens it
// stays; otherwise it goes to the nearest place on the nearest screen that
// shows the frame whole, or, for a frame larger than that screen, its top
// left part, title bar first.
QRect keptOnScreen(const QRect& frame, int titleBar, const QList<QRect>& screens);

// Where the client rectangle `place` of top-level widget `w` goes, by the
// rule above on the available areas of the desktop's screens. The frame
// around it is what the window system reports once the window has been
// shown, and before that a title bar as high as the style draws one.
QRect placedOnScreen(const QWidget& w, const QRect& place);

// Where the client rectangle `place` of top-level widget `w` goes after a
// change of its size: where it is when its frame lies whole in the
// available area of its screen, else moved as little as brings it whole
// into it, and for a frame larger than the area to the area's top or left.
QRect keptWhole(const QWidget& w, const QRect& place);

// The frame the window system puts around top-level widget `w`: as it
// reports it once the window has been shown, and before that a title bar
// as high as the style draws one.
QMargins expectedFrame(const QWidget& w);

// The largest zoom at which a window of size `unzoomed` at zoom 1, in a
// frame of `frame`, fits whole in an area of `area`.
double zoomToFit(const QSizeF& unzoomed, const QMargins& frame, const QSize& area);

// Where a frame of `size` goes beside the frame `next`, whole inside the
// available area `area`: touching its right edge when there is room on
// that side, else its left edge, with its top level with the top of `next`
// or moved as little as keeps it inside the area (at the area's top when
// it is taller). None when neither side has the room.
std::optional<QRect> besideFrame(const QRect& next, const QSize& size, const QRect& area);

// Where top-level widget `w` goes (the top left of its geometry) beside
// the frame of top-level widget `next`, by the rule above on the available
// area of the screen that shows `next`; none when neither side has room.
// Until `w` has been shown its frame is taken to be as wide as that of
// `next`, which the same window manager decorates.
std::optional<QPoint> placedBeside(const QWidget& w, const QWidget& next);

} // namespace rirezi::platform
