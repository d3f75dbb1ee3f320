// Zooming a top-level window: every control on it placed, sized and lettered
// at a scale of what the program gave, its pictures drawn afresh at their new
// size (they are SVG, so they stay sharp), the window's size following with
// its upper left corner where it was; and the grip at its lower right corner
// that asks for a zoom as it is dragged.

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "gui/platform/placement.h"
#include "gui/platform/presentation.h"
#include "gui/platform/state.h"
#include "gui/platform/widgets.h"

namespace rirezi::platform {

namespace {

// The side of the grip in dialog units at zoom 1.
constexpr double GRIP_UNITS = 6.0;

int scaled(double value, double zoom) { return int(std::lround(value * zoom)); }

QFont scaledFont(QFont font, double zoom) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), zoom)));
    return font;
}

// The controls of a window: its children that are no windows of their own.
template <class Visit>
void forEachControl(Platform::State& s, WindowRecord& r, Visit&& visit) {
    for (Hwnd child : std::vector<Hwnd>(r.children))
        if (auto* c = s.find(child); c && c->widget && !c->widget->isWindow()) visit(*c);
}

// The font of a window and its controls at zoom: its presentation
// parameter's, and for a top-level window without one the application's,
// which the controls without a font of their own inherit. A fitted font
// grows with the rest until the program fits it again to its new field.
void zoomFonts(Platform::State& s, WindowRecord& r, double zoom, double before) {
    QWidget* w = r.widget;
    if (const auto parts = parseFontText(r.presParams.font))
        w->setFont(fontOf(*parts, zoom));
    else if (w->isWindow())
        w->setFont(scaledFont(QApplication::font(), zoom));
    if (r.fontFit.pixelSize > 0) {
        r.fontFit.pixelSize = std::max(1, scaled(r.fontFit.pixelSize, zoom / before));
        w->setFont(fittedFont(w->font(), r.fontFit));
    }
    forEachControl(s, r, [&](WindowRecord& c) { zoomFonts(s, c, zoom, before); });
}

// The window's new size: its size at zoom 1 scaled, and the menu bar as
// high as its zoomed font makes it; the upper left corner stays, unless
// the window would then reach past the screen's available area, where it
// moves back as far as it can.
void resizeWindow(Platform::State& s, WindowRecord& r) {
    QWidget* w = r.widget;
    if (auto* menu = s.find(r.menu); menu && menu->widget)
        r.contentTop = menu->widget->sizeHint().height();
    const QSize size(scaled(r.unzoomed.cx, r.zoom), scaled(r.unzoomed.cy, r.zoom) + r.contentTop);
    const QRect place = keptWhole(*w, QRect(w->geometry().topLeft(), size));
    if (!(r.style & FCF_SIZEBORDER)) w->setFixedSize(size);
    w->setGeometry(place);
}

// Every control at its place at zoom 1 scaled, its own controls too; the
// menu bar and a frame's client fill the window as they always do.
void placeControls(Platform::State& s, WindowRecord& r, double zoom) {
    r.layoutHeight = r.widget->height();
    relayout(s, r);
    forEachControl(s, r, [&](WindowRecord& c) {
        if (c.hwnd != r.menu && c.hwnd != r.client) {
            // Edges rounded, not sizes: controls that touch go on touching.
            const UnzoomedPlace& u = c.unzoomed;
            const int x = scaled(u.x, zoom), y = scaled(u.y, zoom);
            placeZoomed(s, c, x, y, scaled(u.x + u.cx, zoom) - x, scaled(u.y + u.cy, zoom) - y);
        }
        placeControls(s, c, zoom);
    });
}

// The controls learn their new places first (pictures are drawn afresh at
// their new size), then the window: what it does on a new size finds its
// controls where they stay.
void notifyPlaces(Platform::State& s, WindowRecord& r) {
    forEachControl(s, r, [&](WindowRecord& c) { notifyPlaces(s, c); });
    notifyGeometry(s, r);
}

// The grip: three diagonal lines in the window's text colour, faint, and the
// diagonal sizing pointer. A drag asks the window for the zoom at which its
// lower right corner would come under the pointer (the aspect kept, so the
// pointer's offset along the window's diagonal) as WM_ZOOM, once for each
// new percentage.
class ZoomGrip : public QWidget {
  public:
    ZoomGrip(Platform::State& s, Hwnd hwnd, QWidget* parent) : QWidget(parent), s(s), hwnd(hwnd) {
        setObjectName(QStringLiteral("zoomGrip"));
        setCursor(Qt::SizeFDiagCursor);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.5);
        painter.setPen(QPen(line, std::max(1.0, width() / 12.0)));
        for (int i = 1; i <= 3; ++i) {
            const double at = width() * i / 4.0;
            painter.drawLine(QPointF(width() - 1, at), QPointF(at, height() - 1));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        auto* r = s.find(hwnd);
        if (!r) return;
        dragging = true;
        start = e->globalPosition();
        startZoom = r->zoom;
        startSize = QSizeF(r->unzoomed.cx * r->zoom, r->unzoomed.cy * r->zoom);
        asked = int(std::lround(startZoom * 100));
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!dragging || startSize.isEmpty()) return;
        const QPointF moved = e->globalPosition() - start;
        const double w = startSize.width(), h = startSize.height();
        const double along = (moved.x() * w + moved.y() * h) / (w * w + h * h);
        const int percent = std::max(1, int(std::lround(startZoom * (1 + along) * 100)));
        if (percent == asked) return;
        asked = percent;
        s.platform.send(hwnd, WM_ZOOM, MsgParam(percent), 0);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) dragging = false;
    }

  private:
    Platform::State& s;
    Hwnd hwnd;
    bool dragging = false;
    QPointF start;
    double startZoom = 1.0;
    QSizeF startSize;
    int asked = 0;
};

} // namespace

double zoomOf(const Platform::State& s, const WindowRecord& r) {
    for (const WindowRecord* c = &r; c; c = s.find(c->parent))
        if (c->widget && c->widget->isWindow()) return c->zoom;
    return 1.0;
}

void placeZoomGrip(const Platform::State& s, WindowRecord& r) {
    QWidget* grip = r.zoomGrip;
    if (!grip || !r.widget) return;
    const int side = std::max(8, scaled(GRIP_UNITS * s.dialogUnit, r.zoom));
    grip->setGeometry(r.widget->width() - side, r.widget->height() - side, side, side);
    grip->raise();
}

double Platform::zoom(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? zoomOf(*s, *r) : 1.0;
}

bool Platform::setZoom(Hwnd hwnd, double zoom) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget || !r->widget->isWindow() || !(zoom > 0)) return false;
    const double before = r->zoom;
    if (zoom == before) return true;
    r->zoom = zoom;
    // Qt's resize and move events of the window and its controls come as
    // each is placed; the controls move by themselves only once all are.
    r->zooming = true;
    zoomFonts(*s, *r, zoom, before);
    resizeWindow(*s, *r);
    placeControls(*s, *r, zoom);
    r->zooming = false;
    notifyPlaces(*s, *r);
    return true;
}

double Platform::fittingZoom(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    if (!r || !r->widget || !r->widget->isWindow()) return 0;
    const QWidget& w = *r->widget;
    const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return 0;
    // The menu bar counts as part of the window at zoom 1.
    const QSizeF unzoomed(r->unzoomed.cx, r->unzoomed.cy + r->contentTop / r->zoom);
    return zoomToFit(unzoomed, expectedFrame(w), screen->availableGeometry().size());
}

bool Platform::setZoomGrip(Hwnd hwnd, bool shown) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget || !r->widget->isWindow()) return false;
    if (shown && !r->zoomGrip) {
        r->zoomGrip = new ZoomGrip(*s, hwnd, r->widget);
        r->zoomGrip->show();
        placeZoomGrip(*s, *r);
    } else if (!shown && r->zoomGrip) {
        delete r->zoomGrip.data();
    }
    return true;
}

} // namespace rirezi::platform
