/*
 * Works out positions and zooms for top-level windows from rectangles of screens, frames and
 * clients. placedOnScreen, keptWhole and placedBeside grow a client rectangle by its window frame,
 * decide where that outer rectangle goes, and carry the result back to the client. clampedStart
 * does the moving along one axis for them. Nothing here moves a widget; callers get the answer and
 * apply it.
 */
#include "gui/platform/placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace rirezi::platform {

namespace {

// Screens are taken out of the area one by one, so a title bar that straddles two adjoining
// screens counts as covered though neither holds it whole.
bool coveredBy(const QRect& area, const QList<QRect>& screens) {
    QRegion uncovered(area);
    for (const QRect& screen : screens)
        uncovered -= screen;
    return uncovered.isEmpty();
}

// The squared distance between two rectangles; 0 when they touch or meet.
long long distance(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

long long overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : (long long)common.width() * common.height();
}

// The screen that shows most of the frame, or, when none shows any, the
// one closest to it.
const QRect& nearestScreen(const QRect& frame, const QList<QRect>& screens) {
    // Needs at least one screen, which keptOnScreen makes sure of before it calls.
    const QRect* best = &screens.front();
    for (const QRect& screen : screens) {
        const long long a = overlap(frame, screen), b = overlap(frame, *best);
        if (a > b || (a == b && a == 0 && distance(frame, screen) < distance(frame, *best)))
            best = &screen;
    }
    return *best;
}

// The start of a span of `length` moved into [first, first + room): where
// it is when it fits there, else as little away as it takes; at `first`
// when it is longer than the room.
int clampedStart(int start, int length, int first, int room) {
    // Past this return the length is below the room, so std::clamp gets its bounds in order. A
    // start of 1800 with length 400 in a room of 1920 from 0 is held to 0..1520 and becomes 1520.
    if (length >= room) return first;
    return std::clamp(start, first, first + room - length);
}

// The frame the window system puts around a shown window; none before that.
QMargins reportedFrame(const QWidget& w) {
    if (!w.testAttribute(Qt::WA_WState_Created) || w.frameGeometry() == w.geometry()) return {};
    return QMargins(w.geometry().left() - w.frameGeometry().left(),
                    w.geometry().top() - w.frameGeometry().top(),
                    w.frameGeometry().right() - w.geometry().right(),
                    w.frameGeometry().bottom() - w.geometry().bottom());
}

} // namespace

QRect keptOnScreen(const QRect& frame, int titleBar, const QList<QRect>& screens) {
    // At least one row high: an empty bar would leave an empty region, count as covered on any
    // desktop and keep the window where it is.
    const QRect bar(frame.left(), frame.top(), frame.width(), std::max(titleBar, 1));
    if (screens.isEmpty() || coveredBy(bar, screens)) return frame;
    const QRect& screen = nearestScreen(frame, screens);
    QRect moved = frame;
    moved.moveTo(clampedStart(frame.left(), frame.width(), screen.left(), screen.width()),
                 clampedStart(frame.top(), frame.height(), screen.top(), screen.height()));
    return moved;
}

QMargins expectedFrame(const QWidget& w) {
    QMargins frame = reportedFrame(w);
    // Only the top is estimated; the other margins stay 0 until the window system reports them.
    if (frame.isNull() && (w.windowFlags() & Qt::WindowTitleHint) &&
        !(w.windowFlags() & Qt::FramelessWindowHint))
        frame.setTop(w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w));
    return frame;
}

double zoomToFit(const QSizeF& unzoomed, const QMargins& frame, const QSize& area) {
    if (unzoomed.isEmpty()) return 0;
    // For a 400 by 300 window, a top margin of 30 and an area of 1920 by 1080 the ratios are 4.8
    // and 1050 / 300 = 3.5, so the zoom is 3.5.
    const double width = area.width() - frame.left() - frame.right();
    const double height = area.height() - frame.top() - frame.bottom();
    return std::max(0.0, std::min(width / unzoomed.width(), height / unzoomed.height()));
}

QRect placedOnScreen(const QWidget& w, const QRect& place) {
    const QMargins frame = expectedFrame(w);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect outer = place.marginsAdded(frame);
    const QRect kept = keptOnScreen(outer, frame.top(), screens);
    return place.translated(kept.topLeft() - outer.topLeft());
}

// Stricter than placedOnScreen: a frame whose title bar can be reached still moves when another
// edge sticks out, and only one screen counts.
QRect keptWhole(const QWidget& w, const QRect& place) {
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return place;
    const QRect area = screen->availableGeometry();
    const QRect outer = place.marginsAdded(expectedFrame(w));
    const QPoint at(clampedStart(outer.left(), outer.width(), area.left(), area.width()),
                    clampedStart(outer.top(), outer.height(), area.top(), area.height()));
    return place.translated(at - outer.topLeft());
}

std::optional<QRect> besideFrame(const QRect& next, const QSize& size, const QRect& area) {
    int left;
    // QRect::right() is the last column inside, so a frame put at right + 1 ends at right + width:
    // after 999, a width of 300 covers 1000 to 1299.
    if (next.right() + size.width() <= area.right())
        left = next.right() + 1;
    else if (next.left() - size.width() >= area.left())
        left = next.left() - size.width();
    else
        return std::nullopt;
    const int top = clampedStart(next.top(), size.height(), area.top(), area.height());
    return QRect(QPoint(left, top), size);
}

std::optional<QPoint> placedBeside(const QWidget& w, const QWidget& next) {
    const QScreen* screen = next.screen();
    if (!screen) return std::nullopt;
    QMargins frame = reportedFrame(w);
    if (frame.isNull()) frame = reportedFrame(next);
    const QRect outer = w.geometry().marginsAdded(frame);
    const auto beside =
        besideFrame(next.frameGeometry(), outer.size(), screen->availableGeometry());
    if (!beside) return std::nullopt;
    // The left and top margins lead from the corner of the outer rectangle to that of the client.
    return beside->topLeft() + QPoint(frame.left(), frame.top());
}

} // namespace rirezi::platform
