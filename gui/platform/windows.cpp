// Place, size, visibility, focus, texts and presentation parameters of
// windows, and the notifications that report their changes.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include "gui/platform/presentation.h"
#include "gui/platform/state.h"
#include "gui/platform/widgets.h"

namespace rirezi::platform {

namespace {

// QLineEdit keeps two pixels free on either side of its text.
constexpr int LINE_EDIT_MARGIN = 2;

// Where a window's text goes. An entry field draws it inside its contents
// and text margins, less its own margins, and scrolls once the text's width,
// rounded, and a pixel for the cursor are more than that.
QSizeF textArea(const WindowRecord& r) {
    auto* edit = qobject_cast<QLineEdit*>(r.widget.data());
    if (!edit) return r.widget->contentsRect().size();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    return {contents.width() - 2 * LINE_EDIT_MARGIN - 1.5, double(contents.height())};
}

// Where a text ends when blanks at its end do not count.
qsizetype endOfShown(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return end;
}

// A field shows the part of a text too long for it where its cursor stands,
// at the end. A read-only field shows text, not typing: blanks at its end
// never push the text out of view, and a text longer than the field shows
// its last character that is not a blank.
void showFromStart(const WindowRecord& r, QLineEdit& edit) {
    const QString text = edit.text();
    const qsizetype end = endOfShown(text);
    const bool fits =
        QFontMetricsF(edit.font(), &edit).horizontalAdvance(text.left(end)) <= textArea(r).width();
    edit.setCursorPosition(fits ? 0 : int(end));
}

// The window's font from its presentation parameter, at the size it was fitted to.
void applyFontFit(WindowRecord& r) {
    if (!r.widget || r.fontFit.pixelSize <= 0) return;
    const auto parts = parseFontText(r.presParams.font);
    r.widget->setFont(fittedFont(parts ? fontOf(*parts) : r.widget->font(), r.fontFit));
}

} // namespace

void notifyGeometry(Platform::State& s, WindowRecord& r) {
    if (!r.widget) return;
    const WindowPos now = windowPosOf(s, r);
    const WindowPos before = r.notifiedPos;
    std::uint32_t flags = 0;
    if (now.cx != before.cx || now.cy != before.cy) flags |= SWP_SIZE;
    if (now.x != before.x || now.y != before.y) flags |= SWP_MOVE;
    if (!flags) return;
    r.notifiedPos = now;
    if ((flags & SWP_SIZE) && r.image) refreshImage(s, r);
    WindowPos change[2] = {now, before};
    change[0].flags = flags;
    s.platform.send(r.hwnd, WM_WINDOWPOSCHANGED, fromPointer(change), 0);
}

void notifyVisibility(Platform::State& s, WindowRecord& r, bool visible) {
    if (r.notifiedVisible == visible) return;
    r.notifiedVisible = visible;
    s.platform.send(r.hwnd, WM_SHOW, visible ? 1 : 0, 0);
}

WindowPos Platform::windowPos(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? windowPosOf(*s, *r) : WindowPos{};
}

bool Platform::setWindowPos(Hwnd hwnd, int x, int y, int cx, int cy, std::uint32_t swpFlags) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    if (swpFlags & (SWP_MOVE | SWP_SIZE)) {
        const WindowPos now = windowPosOf(*s, *r);
        const bool move = swpFlags & SWP_MOVE;
        const bool size = swpFlags & SWP_SIZE;
        placeWidget(*s, *r, move ? x : now.x, move ? y : now.y, size ? cx : now.cx,
                    size ? cy : now.cy);
        notifyGeometry(*s, *r);
    }
    if (swpFlags & SWP_SHOW) showWindow(hwnd, true);
    if (swpFlags & SWP_HIDE) showWindow(hwnd, false);
    return true;
}

bool Platform::bringToTop(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    r->widget->raise();
    return true;
}

bool Platform::isVisible(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    if (hwnd == HWND_DESKTOP) return true;
    return r && r->widget && r->widget->isVisible();
}

bool Platform::showWindow(Hwnd hwnd, bool show) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    QWidget* w = r->widget;
    if (!w->isWindow()) {
        w->setVisible(show);
        notifyVisibility(*s, *r, !w->isHidden());
        return true;
    }
    if (show) {
        // An owned window stays above its owner.
        auto* owner = s->find(topLevel(r->owner));
        if (owner && owner->widget && owner != r) {
            w->winId();
            owner->widget->winId();
            if (w->windowHandle())
                w->windowHandle()->setTransientParent(owner->widget->windowHandle());
        }
    }
    w->setVisible(show);
    notifyVisibility(*s, *r, show);
    return true;
}

bool Platform::showModal(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    QWidget* w = r->widget;
    // The window system learns of the modality as the window maps: a window
    // already on the screen keeps what it was shown with.
    if (w->isWindow() && !w->isVisible())
        w->setWindowModality(hasOwnerWindow(*s, *r) ? Qt::WindowModal : Qt::NonModal);
    return showWindow(hwnd, true);
}

bool Platform::isEnabled(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r && r->widget && r->widget->isEnabled();
}

bool Platform::enableWindow(Hwnd hwnd, bool enable) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    const bool was = r->widget->isEnabled();
    r->widget->setEnabled(enable);
    if (was != enable) send(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    return true;
}

bool Platform::enableUpdate(Hwnd hwnd, bool enable) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    r->widget->setUpdatesEnabled(enable);
    return true;
}

bool Platform::invalidate(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    r->widget->update();
    return true;
}

bool Platform::setFocus(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    if (r->widget->isWindow()) r->widget->activateWindow();
    r->widget->setFocus(Qt::OtherFocusReason);
    return true;
}

bool Platform::addSwitchEntry(Hwnd hwnd, const std::string& title) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget || !r->widget->isWindow()) return false;
    r->widget->setWindowIconText(QString::fromStdString(title));
    return true;
}

void Platform::setApplicationId(const std::string& id) {
    const QString name = QString::fromStdString(id);
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name);
}

Hwnd Platform::focus() const {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto it = s->byWidget.find(w); it != s->byWidget.end()) return it.value();
    return 0;
}

bool Platform::activate(Hwnd hwnd) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    QWidget* w = r->widget->window();
    w->raise();
    w->activateWindow();
    return true;
}

std::string Platform::windowText(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    if (!r) return {};
    if (auto* edit = qobject_cast<QLineEdit*>(r->widget.data())) return storedText(edit->text());
    if (auto* mle = qobject_cast<QPlainTextEdit*>(r->widget.data()))
        return mle->toPlainText().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(r->widget.data()))
        return storedText(combo->currentText());
    return r->text;
}

bool Platform::setWindowText(Hwnd hwnd, std::string_view text) {
    auto* r = s->require(hwnd);
    if (!r) return false;
    r->text = std::string(text);
    refreshText(*s, *r);
    return true;
}

bool Platform::setToolTip(Hwnd hwnd, std::string_view text) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    const QString plain = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // As rich text, escaped, so that a "<" in it is never taken for markup,
    // and unwrapped, so that each line stays one line.
    const QString shown = plain.isEmpty() ? QString()
                                          : QStringLiteral("<p style=\"white-space:pre\">") +
                                                plain.toHtmlEscaped().replace('\n', "<br>") +
                                                QStringLiteral("</p>");
    r->widget->setToolTip(shown);
    r->widget->setAccessibleDescription(plain);
    return true;
}

void refreshText(Platform::State&, WindowRecord& r) {
    QWidget* w = r.widget;
    if (!w) return;
    const QString shown = displayText(r.text, r.presParams.font);
    if (w->isWindow()) w->setWindowTitle(QString::fromStdString(r.text));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(mnemonicText(shown));
        // The mnemonic is underlined, but the dialog keyboard answers it, not Qt.
        button->setShortcut(QKeySequence());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(shown);
        if (edit->isReadOnly()) showFromStart(r, *edit);
    } else if (auto* mle = qobject_cast<QPlainTextEdit*>(w))
        mle->setPlainText(QString::fromStdString(r.text));
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setEditText(shown);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(labelText(r)); // for screen readers: the widget draws r.text
    else
        w->update();
}

PresParams Platform::presParams(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    return r ? r->presParams : PresParams{};
}

bool Platform::setPresParams(Hwnd hwnd, const PresParams& update) {
    auto* r = s->require(hwnd);
    if (!r || !r->widget) return false;
    mergePresParams(r->presParams, update);
    applyPresParams(r->widget, r->presParams, s->palettes, zoomOf(*s, *r));
    applyFontFit(*r);
    // The face decides how the text is drawn; an entry field keeps what was typed.
    if (r->kind != WidgetKind::EntryField && r->kind != WidgetKind::Mle &&
        r->kind != WidgetKind::ComboBox)
        refreshText(*s, *r);
    send(hwnd, WM_PRESPARAMCHANGED, 0, 0);
    return true;
}

std::pair<int, std::string> Platform::fontAttributes(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    if (!r || !r->widget) return {0, {}};
    const QFont font = r->widget->font();
    // A fitted font has a size in pixels; its size in points is the one it shows at.
    const int points = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    if (auto parts = parseFontText(r->presParams.font)) return {points, parts->face};
    return {points, font.family().toStdString()};
}

bool Platform::fitFont(const std::vector<Hwnd>& windows, int columns) {
    std::vector<WindowRecord*> records;
    QSizeF area(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (Hwnd hwnd : windows) {
        auto* r = s->require(hwnd);
        if (!r || !r->widget) return false;
        records.push_back(r);
        area = area.boundedTo(textArea(*r));
    }
    if (records.empty()) return false;
    WindowRecord& first = *records.front();
    const auto parts = parseFontText(first.presParams.font);
    const FontFit fit = platform::fitFont(parts ? fontOf(*parts) : first.widget->font(),
                                          first.widget.data(), area, columns);
    if (fit.pixelSize <= 0) return false;
    for (auto* r : records) {
        r->fontFit = fit;
        applyFontFit(*r);
    }
    return true;
}

bool Platform::fillRect(PaintContext& ctx, int x, int y, int cx, int cy, std::uint32_t rgb) {
    if (!ctx.painter) return false;
    ctx.painter->fillRect(QRect(x, ctx.cy - (y + cy), cx, cy), QColor::fromRgb(rgb));
    return true;
}

std::uint32_t Platform::backgroundColour(Hwnd hwnd) const {
    auto* r = s->find(hwnd);
    const QPalette palette = r && r->widget ? r->widget->palette() : QApplication::palette();
    return palette.color(QPalette::Window).rgb() & 0xFFFFFFu;
}

} // namespace rirezi::platform
