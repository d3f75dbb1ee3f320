/*
 * Answers the messages that window procedures leave over and hands the rest to a final target. A
 * message to a program window passes programWindowHandling, then defaultHandling, then that
 * target. The answer to WM_GUIDATAINDEX links the levels: zero or more locates the framework's
 * window words, a negative one means the pointer image is looked up in the window's FrameRecord.
 * Frames and menus get procedures of their own, which fall back to the one they replaced. The
 * nesting guard and the message hook work on state kept in Gui, the handler depth and the
 * requested and loaded help files.
 */
#include "gui/default_handling.h"

#include "gui/errors.h"
#include "gui/help.h"
#include "gui/window_protocol.h"

namespace rirezi {

using namespace platform;

namespace {

// Where the framework keeps its 16 bytes in a control's window words.
enum : int {
    // Offsets from the index a window answers to WM_GUIDATAINDEX: with an index of 8, the pointer
    // lies at 8 + 12 = 20. The position and size are 16-bit words, the pointer a 32-bit one that
    // fills the last four of the 16 bytes.
    WORD_X = 0,
    WORD_Y = 2,
    WORD_WIDTH = 4,
    WORD_HEIGHT = 6,
    WORD_POINTER = 12,
};

ImageHandle pointerOf(Gui& gui, Hwnd hwnd) {
    // Leaves out the null window and the reserved handles up to HWND_OBJECT, so callers can pass
    // the result of parent() or childWithId() unchecked.
    if (hwnd <= HWND_OBJECT) return 0;
    const auto offset = static_cast<int>(sendToWindow(gui, hwnd, WM_GUIDATAINDEX));
    if (offset < 0) {
        FrameRecord* record = frameRecord(gui, hwnd);
        return record ? record->pointer : 0;
    }
    return gui.platform.windowULong(hwnd, offset + WORD_POINTER);
}

// The ancestor of window that is a direct child of parent (or the last one
// below the desktop); a null window and the desktop stay as they are.
Hwnd ownerUnder(Gui& gui, Hwnd window, Hwnd parent) {
    if (window == 0 || window == HWND_DESKTOP) return window;
    // Climbs until the next step up would be parent. With C in B, B in A and A on the desktop,
    // ownerUnder(C, A) gives B, and ownerUnder(C, HWND_DESKTOP) gives A.
    Hwnd at = window;
    for (Hwnd up = gui.platform.parent(at); up && up != parent && up != HWND_DESKTOP;
         up = gui.platform.parent(at))
        at = up;
    return at;
}

// Restores the sign of a coordinate carried in the low half: 65531 (0xFFFB) becomes -5.
std::int16_t low16(MsgParam value) { return static_cast<std::int16_t>(lowHalf(value)); }

MsgResult getGeneric(Gui& gui, Hwnd hwnd, std::uint16_t number, MsgParam buffer) {
    Platform& p = gui.platform;
    const WindowPos pos = p.windowPos(hwnd);
    switch (number) {
    case PROPERTY_ID: return p.windowId(hwnd);
    case PROPERTY_PARENT:
    case PROPERTY_OWNER:
        // The result of these two travels through the caller's GuiWindow; the return value is 0
        // whether or not a buffer was given.
        if (auto* out = toPointer<GuiWindow>(buffer))
            guiWindowOf(gui, number == PROPERTY_PARENT ? p.parent(hwnd) : p.owner(hwnd), *out);
        return 0;
    case PROPERTY_X: return static_cast<std::int16_t>(pos.x);
    case PROPERTY_Y: return static_cast<std::int16_t>(pos.y);
    case PROPERTY_WIDTH: return static_cast<std::int16_t>(pos.cx);
    case PROPERTY_HEIGHT: return static_cast<std::int16_t>(pos.cy);
    case PROPERTY_TEXT:
        // The text goes into the caller's string, so that no copy is left to free.
        if (auto* out = toPointer<std::string>(buffer)) {
            *out = p.windowText(hwnd);
            return MsgResult(out->size());
        }
        return 0;
    case PROPERTY_VISIBLE: return p.isVisible(hwnd) ? 1 : 0;
    case PROPERTY_ENABLED: return p.isEnabled(hwnd) ? 1 : 0;
    case PROPERTY_POINTER: return pointerOf(gui, hwnd);
    default: return 0;
    }
}

void setGeneric(Gui& gui, Hwnd hwnd, std::uint16_t number, MsgParam value) {
    Platform& p = gui.platform;
    const WindowPos pos = p.windowPos(hwnd);
    switch (number) {
    case PROPERTY_ID: p.setWindowId(hwnd, lowHalf(value)); break;
    case PROPERTY_PARENT:
        if (auto* target = toPointer<const GuiWindow>(value)) {
            // Read before setParent, so that the owner carried over is the one the window had
            // under its old parent.
            const Hwnd oldOwner = p.owner(hwnd);
            p.setParent(hwnd, target->client);
            p.bringToTop(hwnd);
            // The old owner may lie deep inside another window; ownerUnder lifts it to the level
            // directly below the new parent.
            p.setOwner(hwnd, ownerUnder(gui, oldOwner, target->client));
        }
        break;
    case PROPERTY_OWNER:
        if (auto* target = toPointer<const GuiWindow>(value))
            p.setOwner(hwnd, ownerUnder(gui, target->client, p.parent(hwnd)));
        break;
    // The platform call takes coordinates and sizes in pairs, so the half that is not being set is
    // passed back unchanged from pos.
    case PROPERTY_X: p.setWindowPos(hwnd, low16(value), pos.y, 0, 0, SWP_MOVE); break;
    case PROPERTY_Y: p.setWindowPos(hwnd, pos.x, low16(value), 0, 0, SWP_MOVE); break;
    case PROPERTY_WIDTH: p.setWindowPos(hwnd, 0, 0, low16(value), pos.cy, SWP_SIZE); break;
    case PROPERTY_HEIGHT: p.setWindowPos(hwnd, 0, 0, pos.cx, low16(value), SWP_SIZE); break;
    case PROPERTY_TEXT: {
        const char* text = toPointer<const char>(value);
        p.setWindowText(hwnd, text ? text : "");
        break;
    }
    case PROPERTY_VISIBLE: p.showWindow(hwnd, lowHalf(value) != 0); break;
    case PROPERTY_ENABLED: p.enableWindow(hwnd, lowHalf(value) != 0); break;
    case PROPERTY_UPDATE: p.enableUpdate(hwnd, lowHalf(value) != 0); break;
    case PROPERTY_POINTER: {
        const auto offset = static_cast<int>(sendToWindow(gui, hwnd, WM_GUIDATAINDEX));
        // Only a window that has the framework's words stores the image here;
        // programWindowHandling has already dealt with this property for the program's own
        // windows.
        if (offset >= 0) p.setWindowULong(hwnd, offset + WORD_POINTER, std::uint32_t(value));
        // Shows the new image at once when the mouse is already over the window; otherwise it
        // would appear only with the next WM_MOUSEMOVE.
        if (p.isPointerOver(hwnd)) p.showPointer(hwnd, ImageHandle(value));
        break;
    }
    default: break;
    }
    // Relies on X, Y, WIDTH and HEIGHT being consecutive property numbers (4 to 7).
    if (number >= PROPERTY_X && number <= PROPERTY_HEIGHT) p.invalidate(hwnd);
}

// F1 alone, pressed (not released).
bool isHelpKey(MsgParam mp1, MsgParam mp2) {
    // Shift+F1 has KC_SHIFT set beside KC_VIRTUALKEY and fails the second test, so it goes on to
    // defaultHandling like other keys.
    const std::uint16_t flags = lowHalf(mp1);
    return (flags & KC_VIRTUALKEY) && !(flags & (KC_KEYUP | KC_SHIFT | KC_CTRL | KC_ALT)) &&
           highHalf(mp2) == VK_F1;
}

// The first level, for the program's own windows.
MsgResult programWindowHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2,
                                const WindowProc& finalTarget) {
    switch (msg) {
    case WM_CHAR:
        // F1 in any window of the program shows its help. No window names
        // a panel of its own, so that is the library's contents page; the
        // message-filter hook switches to the requested library first.
        if (isHelpKey(mp1, mp2) && gui.helpInstance) {
            requestHelp(gui, HM_HELP_CONTENTS);
            return 1;
        }
        break;
    case WM_INITDLG:
    // For WM_GUIQUERYQUIT the 1 is consent: messageFilterHook lets the quit through unless the
    // window's own procedure answered 0 before getting here.
    case WM_GUIQUERYQUIT: return 1;
    case WM_GUIDATAINDEX: return -1;
    // Ends here because these windows have no window words for defaultHandling to fill in.
    case WM_CREATE: return 0;
    case WM_GUIGETPROPERTY:
    case WM_GUISETPROPERTY:
        // Only the pointer is kept in the FrameRecord; the other properties are read from and
        // written to the platform by defaultHandling.
        if (highHalf(mp1) == PROPERTY_POINTER) {
            FrameRecord* record = frameRecord(gui, hwnd);
            if (msg == WM_GUIGETPROPERTY) return record ? record->pointer : 0;
            if (record) record->pointer = ImageHandle(mp2);
            if (gui.platform.isPointerOver(hwnd)) gui.platform.showPointer(hwnd, ImageHandle(mp2));
            return 0;
        }
        break;
    default: break;
    }
    // A mouse move over the frame border outside the client would go straight
    // to the final target; Qt's window frames are outside the window.
    return defaultHandling(gui, hwnd, msg, mp1, mp2, finalTarget);
}

} // namespace

// The cast is unchecked: the window's user data must be a FrameRecord or null. Callers test for
// null.
FrameRecord* frameRecord(Gui& gui, Hwnd hwnd) {
    return static_cast<FrameRecord*>(gui.platform.userData(hwnd));
}

// Differs from defaultWindowHandling only in the end of the chain, which Gui's constructor sets
// up.
MsgResult defaultDialogHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    return programWindowHandling(gui, hwnd, msg, mp1, mp2, gui.defaultDialogTarget);
}

MsgResult defaultWindowHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2) {
    return programWindowHandling(gui, hwnd, msg, mp1, mp2, gui.defaultWindowTarget);
}

MsgResult defaultHandling(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2,
                          const WindowProc& finalTarget) {
    Platform& p = gui.platform;
    // An empty final target counts as an answer of 0.
    auto toFinal = [&] { return finalTarget ? finalTarget(hwnd, msg, mp1, mp2) : MsgResult(0); };
    switch (msg) {
    case WM_CREATE: {
        // Asked through the window rather than assumed, since a control class can place the words
        // behind the data of the standard control it wraps.
        const auto offset = static_cast<int>(sendToWindow(gui, hwnd, WM_GUIDATAINDEX));
        if (auto* params = toPointer<CreateParams>(mp2); params && offset >= 0) {
            // Negative positions are stored as their 16-bit pattern, -5 as 65531.
            p.setWindowUShort(hwnd, offset + WORD_X, std::uint16_t(params->x));
            p.setWindowUShort(hwnd, offset + WORD_Y, std::uint16_t(params->y));
            p.setWindowUShort(hwnd, offset + WORD_WIDTH, std::uint16_t(params->cx));
            p.setWindowUShort(hwnd, offset + WORD_HEIGHT, std::uint16_t(params->cy));
            p.setWindowULong(hwnd, offset + WORD_POINTER, 0);
        }
        return toFinal();
    }
    case WM_CONTROLPOINTER: {
        // The window's own image wins over that of the child named in the low half of mp1. A
        // missing child yields 0 and the final target decides.
        if (ImageHandle own = pointerOf(gui, hwnd)) return own;
        if (ImageHandle child = pointerOf(gui, p.childWithId(hwnd, lowHalf(mp1)))) return child;
        return toFinal();
    }
    case WM_MOUSEMOVE: {
        // Here the order is the other way round: the parent's image covers the control, and the
        // control's own counts only when the parent has none.
        ImageHandle pointer = pointerOf(gui, p.parent(hwnd));
        if (!pointer) pointer = pointerOf(gui, hwnd);
        if (!pointer) return toFinal();
        p.showPointer(hwnd, pointer);
        // The final target is not called, so it cannot replace the pointer just shown.
        return 1;
    }
    case WM_GUIGETWINDOW:
        if (auto* out = toPointer<GuiWindow>(mp2)) {
            out->setKind(KIND_UNKNOWN);
            out->id = p.windowId(hwnd);
            // Both handles are the same because a window answering at this level has no separate
            // client.
            out->window = out->client = hwnd;
            out->parent = p.parent(hwnd);
            out->procedure = finalTarget;
        }
        return 0;
    case WM_GUIGETPROPERTY: return getGeneric(gui, hwnd, highHalf(mp1), mp2);
    case WM_GUISETPROPERTY: setGeneric(gui, hwnd, highHalf(mp1), mp2); return 0;
    case WM_GUIDATAINDEX: return 0;
    default: return toFinal();
    }
}

MsgResult frameProcedure(Gui& gui, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2,
                         const WindowProc& previous) {
    switch (msg) {
    case WM_ACTIVATE:
    case WM_INITMENU:
        if (gui.helpInstance) {
            // For WM_ACTIVATE a zero mp1 means the window is losing activation. WM_INITMENU always
            // counts as active, whatever its mp1 holds.
            if (msg == WM_INITMENU || mp1 != 0) {
                gui.platform.send(gui.helpInstance, HM_SET_ACTIVE_WINDOW, MsgParam(hwnd),
                                  MsgParam(hwnd));
                // A window that answers 0 has no help file of its own, so the request is reset
                // here. The library itself is switched later, when messageFilterHook sees a help
                // request.
                if (!sendToWindow(gui, hwnd, WM_GUIQUERYHELPLIB)) useHelpFile(gui, nullptr, 0);
            } else {
                gui.platform.send(gui.helpInstance, HM_SET_ACTIVE_WINDOW, 0, 0);
            }
        }
        // Leaves the switch without an answer, so that the previous procedure still does the
        // frame's normal activation and menu work.
        break;
    case WM_CONTROLPOINTER:
        // The frame itself keeps the pointer proposed; Qt draws the title bar
        // and buttons outside the window.
        if (lowHalf(mp1) == gui.platform.windowId(hwnd)) return mp2;
        break;
    case WM_QUERYHELPINFO: return MsgResult(gui.helpInstance);
    case WM_GUIDATAINDEX: return -1;
    default: break;
    }
    return previous ? previous(hwnd, msg, mp1, mp2) : 0;
}

MsgResult menuProcedure(Gui& gui, Hwnd menu, Msg msg, MsgParam mp1, MsgParam mp2,
                        const WindowProc& previous) {
    Platform& p = gui.platform;
    const std::uint16_t item = lowHalf(mp1);
    switch (msg) {
    case WM_GUIGETWINDOW:
        if (auto* out = toPointer<GuiWindow>(mp2)) {
            // The menu bar is the menu its parent frame reports as its own; any other menu is a
            // submenu.
            const bool bar = p.frameMenu(p.parent(menu)) == menu;
            out->setKind(bar ? KIND_MENU_BAR : KIND_SUB_MENU);
            out->id = p.windowId(menu);
            out->window = out->client = menu;
            out->parent = p.parent(menu);
            out->procedure = p.procedure(menu);
        }
        return 0;
    case WM_GUIDATAINDEX: return -1;
    // Property requests end here even for numbers without a case, which answer 0 and do not reach
    // the previous procedure.
    case WM_GUIGETPROPERTY:
        switch (highHalf(mp1)) {
        case PROPERTY_TEXT:
            if (auto* out = toPointer<std::string>(mp2)) {
                *out = p.menuItemText(menu, item);
                return MsgResult(out->size());
            }
            return 0;
        case PROPERTY_ENABLED: return p.menuItemEnabled(menu, item) ? 1 : 0;
        case PROPERTY_MENU_CHECKED: return p.menuItemChecked(menu, item) ? 1 : 0;
        default: return 0;
        }
    case WM_GUISETPROPERTY:
        switch (highHalf(mp1)) {
        case PROPERTY_TEXT: {
            const char* text = toPointer<const char>(mp2);
            p.setMenuItemText(menu, item, text ? text : "");
            break;
        }
        case PROPERTY_ENABLED: p.enableMenuItem(menu, item, lowHalf(mp2) != 0); break;
        case PROPERTY_MENU_CHECKED: p.checkMenuItem(menu, item, lowHalf(mp2) != 0); break;
        default: break;
        }
        return 0;
    default: return previous ? previous(menu, msg, mp1, mp2) : 0;
    }
}

bool dialogKeyboard(Gui& gui, Hwnd client, MsgParam mp1, MsgParam mp2) {
    return gui.platform.dialogKeys(client, mp1, mp2);
}

bool enterHandler(Gui& gui, std::uint32_t code) {
    // Depths 0 to 4 let a handler in, so five can be nested; the sixth finds depth 5 and is
    // refused with the count unchanged. That is why a refused caller must not call leaveHandler.
    if (gui.handlerDepth >= MAX_HANDLER_DEPTH) {
        reportRuntimeError(gui, ERROR_RECURSIVE_EVENT_LOOP, code);
        return false;
    }
    ++gui.handlerDepth;
    return true;
}

void leaveHandler(Gui& gui) {
    if (gui.handlerDepth > 0) --gui.handlerDepth;
}

bool messageFilterHook(Gui& gui, Hwnd, Msg msg, MsgParam mp1, MsgParam) {
    switch (msg) {
    case HM_DISPLAY_HELP:
    case HM_HELP_CONTENTS:
    case HM_HELP_INDEX:
        // Comparing the names avoids reloading the library on each request. The name must be sent
        // before the table, which is loaded from that library.
        if (gui.helpInstance && gui.helpFileRequested != gui.helpFileLoaded) {
            gui.platform.send(gui.helpInstance, HM_SET_HELP_LIBRARY_NAME,
                              fromPointer(gui.helpFileRequested.c_str()));
            gui.platform.send(gui.helpInstance, HM_LOAD_HELP_TABLE, makeParam(HELP_TABLE, 0),
                              MsgParam(gui.helpModuleRequested));
            gui.helpFileLoaded = gui.helpFileRequested;
        }
        // The help request itself must still go out, so it is never swallowed.
        return false;
    case WM_QUIT:
        // The main window may refuse a quit without a first parameter; there
        // is no system shutdown to cancel here, so the quit is just swallowed.
        if (mp1 == 0 && gui.mainWindow && !sendToWindow(gui, gui.mainWindow, WM_GUIQUERYQUIT))
            return true;
        return false;
    default: return false;
    }
}

void installMessageHook(Gui& gui) {
    // The hook holds a reference to gui, which therefore has to stay alive as long as messages are
    // filtered.
    gui.platform.setMessageHook([&gui](Hwnd h, Msg m, MsgParam a, MsgParam b) {
        return messageFilterHook(gui, h, m, a, b);
    });
}

} // namespace rirezi
