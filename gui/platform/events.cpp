// Qt events into messages: keys into WM_CHAR (after the accelerator table
// had its say), the close box into WM_CLOSE, moves and size changes into
// WM_WINDOWPOSCHANGED, hiding and showing into WM_SHOW (minimising is
// neither), activation into WM_ACTIVATE, a request for a context menu into
// WM_CONTEXTMENU. Input to a window whose owned window runs modally is
// dropped, its close box too.

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "gui/platform/state.h"
#include "gui/platform/widgets.h"

namespace rirezi::platform {

namespace {

struct VirtualKey {
    int qtKey;
    std::uint16_t vk;
};

constexpr VirtualKey VIRTUAL_KEYS[] = {
    {Qt::Key_Backspace, VK_BACKSPACE},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_BACKTAB},
    {Qt::Key_Return, VK_NEWLINE},
    {Qt::Key_Enter, VK_ENTER},
    {Qt::Key_Escape, VK_ESC},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PAGEUP},
    {Qt::Key_PageDown, VK_PAGEDOWN},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CTRL},
    {Qt::Key_Alt, VK_ALT},
    {Qt::Key_CapsLock, VK_CAPSLOCK},
    {Qt::Key_NumLock, VK_NUMLOCK},
};

std::uint16_t virtualKey(int key) {
    for (const auto& entry : VIRTUAL_KEYS)
        if (entry.qtKey == key) return entry.vk;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::uint16_t(VK_F1 + (key - Qt::Key_F1));
    return VK_NONE;
}

// The character of a key: its text, or for a letter, digit or mark held
// with Alt or Ctrl (whose text may be a control code or nothing) the
// letter, digit or mark itself, on the main keyboard and the keypad.
char16_t keyCharacter(const QKeyEvent& e) {
    const QString text = e.text();
    if (!text.isEmpty() && text[0].isPrint()) return text[0].unicode();
    const bool held = e.modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (held && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) {
        const char16_t base = (e.modifiers() & Qt::ShiftModifier) ? u'A' : u'a';
        return char16_t(base + (e.key() - Qt::Key_A));
    }
    if (held && e.key() > Qt::Key_Space && e.key() <= Qt::Key_AsciiTilde) return char16_t(e.key());
    // Backspace, Tab, Enter and Esc carry their control codes as characters.
    if (!text.isEmpty() && !(e.modifiers() & Qt::ControlModifier)) {
        const char16_t c = text[0].unicode();
        if (c == 8 || c == 9 || c == 13 || c == 27) return c;
    }
    return 0;
}

std::pair<MsgParam, MsgParam> charParams(const QKeyEvent& e) {
    std::uint16_t flags = 0;
    const auto mods = e.modifiers();
    const std::uint16_t vk = virtualKey(e.key());
    const char16_t ch = keyCharacter(e);
    if (ch) flags |= KC_CHAR;
    // Keypad keys count as virtual keys even when they type a character.
    if (vk != VK_NONE || (mods & Qt::KeypadModifier)) flags |= KC_VIRTUALKEY;
    if (mods & Qt::ShiftModifier) flags |= KC_SHIFT;
    if (mods & Qt::ControlModifier) flags |= KC_CTRL;
    if (mods & Qt::AltModifier) flags |= KC_ALT;
    if (e.type() == QEvent::KeyRelease) flags |= KC_KEYUP;
    if (e.isAutoRepeat()) flags |= KC_PREVDOWN;
    const std::uint32_t scan = e.nativeScanCode() & 0xFFu;
    if (scan) flags |= KC_SCANCODE;
    const std::uint32_t repeat = std::uint32_t(std::clamp(e.count(), 1, 255));
    const auto mp1 = MsgParam(std::uint32_t(flags) | (repeat << 16) | (scan << 24));
    return {mp1, makeParam(ch, vk)};
}

// The command the top-level window's accelerator table gives the key, or 0.
std::uint16_t accelerator(const Platform::State& s, Hwnd top, MsgParam mp1, MsgParam mp2) {
    auto* r = s.find(top);
    if (!r || r->accel == 0) return 0;
    const std::uint16_t flags = lowHalf(mp1);
    const std::uint16_t ch = lowHalf(mp2);
    const std::uint16_t vk = highHalf(mp2);
    const bool shift = flags & KC_SHIFT, ctrl = flags & KC_CTRL, alt = flags & KC_ALT;
    for (const AccelEntry& entry : s.accels[r->accel - 1].entries) {
        if (bool(entry.flags & AF_ALT) != alt || bool(entry.flags & AF_CONTROL) != ctrl) continue;
        if (entry.flags & AF_VIRTUALKEY) {
            if ((flags & KC_VIRTUALKEY) && vk == entry.key && bool(entry.flags & AF_SHIFT) == shift)
                return entry.command;
        } else if (entry.flags & AF_CHAR) {
            // The character already tells whether Shift was down.
            if ((flags & KC_CHAR) && ch == entry.key) return entry.command;
        }
    }
    return 0;
}

bool dispatchKey(Platform::State& s, WindowRecord& r, QKeyEvent* e) {
    const auto [mp1, mp2] = charParams(*e);
    const Hwnd hwnd = r.hwnd;
    if (e->type() == QEvent::KeyPress) {
        const Hwnd top = s.platform.topLevel(hwnd);
        if (const std::uint16_t command = accelerator(s, top, mp1, mp2)) {
            s.platform.send(top, WM_COMMAND, makeParam(command, 0),
                            makeParam(CMDSRC_ACCELERATOR, 0));
            return true;
        }
    }
    const KeyContext outer = s.key;
    s.key = {e, hwnd};
    s.platform.send(hwnd, WM_CHAR, mp1, mp2);
    s.key = outer;
    // Taken, whoever handled it: Qt must not offer it to the parent widgets too.
    e->accept();
    return true;
}

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

// Asks the window for its menu; true when the program took the request,
// false lets the widget show its stock menu.
bool askForMenu(Platform::State& s, Hwnd hwnd, std::uint16_t id, QContextMenuEvent& e) {
    const bool keyboard = e.reason() == QContextMenuEvent::Keyboard;
    const std::optional<QPoint> outer = s.contextMenuAt;
    s.contextMenuAt = e.globalPos();
    const MsgResult taken =
        s.platform.send(hwnd, WM_CONTEXTMENU, makeParam(id, keyboard ? 1 : 0), MsgParam(hwnd));
    s.contextMenuAt = outer;
    if (taken) e.accept();
    return taken != 0;
}

// While a window is zoomed its controls are placed one by one; they and
// the window are told of their places once all stand where they go.
bool isZooming(const Platform::State& s, const WindowRecord& r) {
    const auto* top = s.find(r.widget->window());
    return top && top->zooming;
}

// The window that runs modally on top of the others, raised and active.
void bringModalForward() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace

bool EventBridge::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if (isInput(type)) {
        if (auto* w = qobject_cast<QWidget*>(watched)) {
            auto* top = s.find(w->window());
            if (top && top->blockers > 0) {
                if (type == QEvent::ShortcutOverride) e->accept(); // no menu mnemonics either
                return true;
            }
        }
    }
    auto* r = s.find(watched);
    if (!r || !r->widget) return false;
    const bool window = r->widget->isWindow();
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The menu bar walks its menus itself: an open menu hands it Left
        // and Right to move to the next one.
        if (r->kind == WidgetKind::Menu) return false;
        return dispatchKey(s, *r, static_cast<QKeyEvent*>(e));
    case QEvent::ShortcutOverride: {
        // Keys of the accelerator table come before the menu bar's mnemonics.
        const auto [mp1, mp2] = charParams(*static_cast<QKeyEvent*>(e));
        if (accelerator(s, s.platform.topLevel(r->hwnd), mp1, mp2)) {
            e->accept();
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        return askForMenu(s, r->hwnd, r->id, *static_cast<QContextMenuEvent*>(e));
    case QEvent::Close:
        if (!window) return false;
        e->ignore();
        // The close box is input too: a window whose owned window runs
        // modally stays, and the modal window comes forward instead.
        if (r->blockers > 0) {
            bringModalForward();
            return true;
        }
        s.platform.send(r->hwnd, WM_CLOSE, 0, 0);
        return true;
    case QEvent::Resize:
        if (isZooming(s, *r)) return false;
        relayout(s, *r);
        notifyGeometry(s, *r);
        return false;
    case QEvent::Move:
        // A window anchored at its lower left moves as it grows, and Qt
        // reports the move before the resize: its controls take their new
        // places first, so that what the window does on the change finds
        // them where they stay.
        if (isZooming(s, *r)) return false;
        relayout(s, *r);
        notifyGeometry(s, *r);
        return false;
    case QEvent::Show:
    case QEvent::Hide:
        // Hidden is what the program hid. A window the window manager
        // minimises (or unmaps with its minimised owner) has Qt send it a
        // hide event all the same, but stays shown for the program: it
        // comes back as it was when restored.
        notifyVisibility(s, *r, !r->widget->isHidden());
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (!window) return false;
        s.platform.send(r->hwnd, WM_ACTIVATE, type == QEvent::WindowActivate ? 1 : 0,
                        MsgParam(r->hwnd));
        // A click that activates a window whose owned window runs modally
        // hands the activation on to the modal window, once the window
        // system is done with this one.
        if (type == QEvent::WindowActivate && r->blockers > 0)
            QMetaObject::invokeMethod(qApp, bringModalForward, Qt::QueuedConnection);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        s.platform.send(r->hwnd, WM_SETFOCUS, 0, type == QEvent::FocusIn ? 1 : 0);
        return false;
    case QEvent::Enter: s.platform.send(r->hwnd, WM_MOUSEMOVE, 0, 0); return false;
    default: return false;
    }
}

} // namespace rirezi::platform
