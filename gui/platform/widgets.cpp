/*
 * Draws the platform's plain windows, static controls and push buttons, and supplies the help
 * window and the application style. Window and static widgets hold only a handle and look up their
 * record in the shared state at each event, so an event that finds no record does nothing. A plain
 * window passes its painting on as a WM_PAINT message, while a static picks its drawing from the
 * record's style bits. Resizing leads to relayout, which moves the children, then fits menu and
 * client, and last places the zoom grip.
 */
#include "gui/platform/widgets.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/platform/presentation.h"

namespace rirezi::platform {

WindowWidget::WindowWidget(Platform::State& s, Hwnd hwnd, QWidget* parent)
    : QWidget(parent), s(s), hwnd(hwnd) {}

void WindowWidget::paintEvent(QPaintEvent*) {
    auto* r = s.find(hwnd);
    if (!r || r->kind != WidgetKind::Plain) return;
    QPainter painter(this);
    PaintContext ctx{&painter, width(), height()};
    // The message carries the address of a context on this stack frame, around a painter that ends
    // with it, so a window procedure may use both only until send returns.
    s.platform.send(hwnd, WM_PAINT, 0, fromPointer(&ctx));
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (auto* r = s.find(hwnd)) relayout(s, *r);
}

// Fits a window's contents to its present height. Qt counts y from the top, so children must move
// by the change in height to stay at the same distance from the lower edge: from 300 to 340
// pixels, a child at y 50 goes to 90. A layoutHeight of 0 means nothing was laid out yet, and the
// children stay where they are.
void relayout(Platform::State& s, WindowRecord& r) {
    QWidget* w = r.widget;
    if (!w) return;
    const int height = w->height();
    if (r.layoutHeight != 0 && height != r.layoutHeight) {
        // Window coordinates count from the lower edge: keep that distance.
        const int dy = height - r.layoutHeight;
        for (Hwnd child : r.children) {
            // The menu and the client get their whole geometry below, and a child that is a window
            // of its own has screen coordinates, so none of these may be shifted.
            auto* c = s.find(child);
            if (!c || !c->widget || child == r.menu || child == r.client || c->widget->isWindow())
                continue;
            c->widget->move(c->widget->x(), c->widget->y() + dy);
        }
    }
    // Stored after the shift, so that a second call at the same height moves nothing.
    r.layoutHeight = height;
    if (auto* menu = s.find(r.menu); menu && menu->widget)
        menu->widget->setGeometry(0, 0, w->width(), r.contentTop);
    // The client gets what the menu bar leaves: with a height of 300 and a contentTop of 22 it
    // starts at 22 and is 278 high.
    if (auto* client = s.find(r.client); client && client->widget)
        client->widget->setGeometry(0, r.contentTop, w->width(), height - r.contentTop);
    placeZoomGrip(s, r);
}

StaticWidget::StaticWidget(Platform::State& s, Hwnd hwnd, QWidget* parent)
    : QLabel(parent), s(s), hwnd(hwnd) {
    // Otherwise QLabel would guess the format, and a text that looks like markup would be taken as
    // rich text.
    setTextFormat(Qt::PlainText);
}

void StaticWidget::paintEvent(QPaintEvent*) {
    auto* r = s.find(hwnd);
    if (!r) return;
    QPainter painter(this);
    // Active is used for every enabled control, so the colours stay the same when the window loses
    // activation.
    const auto group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor foreground = palette().color(group, QPalette::WindowText);
    const QColor background = palette().color(group, QPalette::Window);
    const QColor halftone = palette().color(group, QPalette::Mid);
    // A one pixel pen draws one pixel beyond the width and height of a rectangle, so without this
    // the right and lower lines would fall outside the widget.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    switch (r->style & SS_KIND_MASK) {
    case SS_TEXT: paintText(painter, *r); break;
    case SS_GROUPBOX: paintGroupBox(painter, *r); break;
    case SS_ICON:
    case SS_BITMAP:
        if (r->image) {
            const qreal ratio = devicePixelRatioF();
            QPixmap image = renderImage(s, r->image, size(), ratio);
            // The pixmap's size counts device pixels, the widget's logical ones. At a ratio of 2 a
            // 64 pixel image takes 32 units, and a 40 unit widget leaves 4 on each side.
            QSizeF shown = QSizeF(image.size()) / ratio;
            painter.drawPixmap(
                QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), image);
        }
        break;
    case SS_FGNDRECT: painter.fillRect(rect(), foreground); break;
    case SS_HALFTONERECT: painter.fillRect(rect(), halftone); break;
    case SS_BKGNDRECT: painter.fillRect(rect(), background); break;
    case SS_FGNDFRAME: painter.setPen(foreground), painter.drawRect(outline); break;
    case SS_HALFTONEFRAME: painter.setPen(halftone), painter.drawRect(outline); break;
    case SS_BKGNDFRAME: painter.setPen(background), painter.drawRect(outline); break;
    case SS_SYSICON:
        style()->standardIcon(QStyle::SP_MessageBoxInformation).paint(&painter, rect());
        break;
    default: break; // no kind yet: nothing to draw
    }
}

void StaticWidget::paintText(QPainter& painter, const WindowRecord& r) {
    QString text = displayText(r.text, r.presParams.font);
    int flags = 0;
    // DT_LEFT and DT_TOP are 0 and cannot be tested for, so they are what remains when no other
    // bit is set. With both DT_CENTER and DT_RIGHT, centring wins.
    flags |= (r.style & DT_CENTER)  ? Qt::AlignHCenter
             : (r.style & DT_RIGHT) ? Qt::AlignRight
                                    : Qt::AlignLeft;
    flags |= (r.style & DT_VCENTER)  ? Qt::AlignVCenter
             : (r.style & DT_BOTTOM) ? Qt::AlignBottom
                                     : Qt::AlignTop;
    if (r.style & DT_WORDBREAK) flags |= Qt::TextWordWrap;
    // Only with this flag does Qt read "&" as the mnemonic mark; without it an ampersand in the
    // text is drawn as it stands.
    if (r.style & DT_MNEMONIC) {
        text = mnemonicText(text);
        flags |= Qt::TextShowMnemonic;
    }
    style()->drawItemText(&painter, rect(), flags, palette(), isEnabled(), text,
                          QPalette::WindowText);
}

void StaticWidget::paintGroupBox(QPainter& painter, const WindowRecord& r) {
    QStyleOptionGroupBox option;
    option.initFrom(this);
    option.text = displayText(r.text, r.presParams.font);
    option.textAlignment = Qt::AlignLeft;
    option.textColor = palette().color(QPalette::WindowText);
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    // Without a title only the frame is asked for.
    if (!option.text.isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

namespace {

// How strongly a disabled push button's frame and face are drawn.
constexpr qreal DISABLED_BEVEL_OPACITY = 0.45;

} // namespace

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

// Draws the button in layers, since each needs its own treatment: the bevel, the sunken edges
// while pressed, the hover frame, the label and last the focus rectangle.
void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A disabled button's frame and face are drawn faint, half into the
    // window behind it, so that it recedes beside the buttons that work; its
    // text takes the palette's disabled colours.
    if (!isEnabled()) painter.setOpacity(DISABLED_BEVEL_OPACITY);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // Opacity stays set on the painter, so it must go back to 1 before the label is drawn.
    painter.setOpacity(1.0);
    const bool hovered = underMouse() && isEnabled();
    const QColor text = palette().color(QPalette::ButtonText);
    // At 1.5 a one pixel pen covers exactly the pixel from 1 to 2, which keeps the straight lines
    // sharp under antialiasing. The sunken edges lie another 1.5 further in, at 3.
    const QRectF outline = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown()) {
        // Sunken: a shadow along the top and left, a lit edge along the
        // bottom and right, and the face moved down and right into it.
        const QRectF in = outline.adjusted(1.5, 1.5, -1.5, -1.5);
        QColor lit = text;
        lit.setAlphaF(0.55);
        painter.setPen(QPen(palette().color(QPalette::Shadow), 2.0));
        painter.drawPolyline(QPolygonF({in.bottomLeft(), in.topLeft(), in.topRight()}));
        painter.setPen(QPen(lit, 1.0));
        // Drawn after the shadow, so the lit line lies on top at the two corners they share.
        painter.drawPolyline(QPolygonF({in.topRight(), in.bottomRight(), in.bottomLeft()}));
    }
    if (hovered) {
        // A frame in the text's colour just inside the edge.
        painter.setPen(QPen(text, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outline, 2, 2);
    }
    // The label has its own copy of the option, so moving it while pressed leaves the focus
    // rectangle, worked out from the original, in place.
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown()) label.rect.translate(1, 1);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PushButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    // The hover frame depends on underMouse(), so entering and leaving must each ask for a
    // repaint.
    update();
}

void PushButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    update();
}

HelpWindow::HelpWindow(const QString& title) {
    setWindowTitle(title);
    resize(520, 440);
}

// Creates the view at the first call and returns the same one afterwards. The window is its parent
// and deletes it, so callers must not.
QTextBrowser* HelpWindow::browser() {
    if (view) return view;
    view = new QTextBrowser(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->setOpenLinks(true);
    return view;
}

namespace {

// A standard icon of a style, asked of the style when first drawn or sized.
class DeferredStandardIcon : public QIconEngine {
  public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which)
        : style(style), which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // The copy starts without a loaded icon and asks the style again when it is first used.
    QIconEngine* clone() const override { return new DeferredStandardIcon(style, which); }
    // Answered without loading, so that a mere test for a null icon does not call on the style.
    bool isNull() override { return false; }

  private:
    const QIcon& icon() {
        // The QPointer turns null when the style is destroyed. An icon loaded before that stays
        // usable; otherwise the result is an empty icon, which draws nothing.
        if (loaded.isNull() && style) loaded = style->standardIcon(which);
        return loaded;
    }

    QPointer<QStyle> style;
    QStyle::StandardPixmap which;
    QIcon loaded;
};

class PlatformStyle : public QProxyStyle {
  public:
    // Naming the base style keeps the look independent of the desktop's own default.
    PlatformStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

// The caller takes over the new style; nothing here keeps a pointer to it.
QStyle* createPlatformStyle() { return new PlatformStyle; }

} // namespace rirezi::platform
