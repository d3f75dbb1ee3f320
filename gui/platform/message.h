#pragma once
// Window handles, messages and their parameters: the vocabulary every window
// procedure speaks. A procedure receives (window, message, first parameter,
// second parameter) and answers with one result. Sending a message calls the
// window's procedure at once; a procedure that replaced another (subclassing)
// passes what it does not handle on to the one it replaced.

#include <cstdint>
#include <functional>

namespace rirezi::platform {

using Hwnd = std::uint32_t; // names one window; 0 names none, handles are never reused
using Msg = std::uint32_t;
using MsgParam = std::intptr_t;
using MsgResult = std::intptr_t;
using WindowProc = std::function<MsgResult(Hwnd, Msg, MsgParam, MsgParam)>;
using ModuleHandle = std::uint32_t; // 0 is the program's own resources
using ImageHandle = std::uint32_t;  // a loaded bitmap or icon; 0 is none
using AccelHandle = std::uint32_t;
using ProfileHandle = std::uint32_t;

inline constexpr Hwnd HWND_DESKTOP = 1; // the screen; parent of every top-level window
inline constexpr Hwnd HWND_OBJECT = 2;  // the parent of windows that are never shown

// Two 16-bit halves in one parameter.
constexpr MsgParam makeParam(std::uint16_t low, std::uint16_t high) {
    return static_cast<MsgParam>((std::uint32_t(high) << 16) | low);
}
constexpr std::uint16_t lowHalf(MsgParam p) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(p) & 0xFFFFu);
}
constexpr std::uint16_t highHalf(MsgParam p) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(p) >> 16);
}
template <class T>
MsgParam fromPointer(T* p) {
    return reinterpret_cast<MsgParam>(p);
}
template <class T>
T* toPointer(MsgParam p) {
    return reinterpret_cast<T*>(p);
}

// Window messages. The numbers are fixed: traces print them by number and by
// name, and the framework's own messages start at 4097 above these.
enum : Msg {
    WM_NULL = 0,
    WM_CREATE = 1,  // first: control data; second: CreateParams*
    WM_DESTROY = 2, // the window is about to go away
    WM_ENABLE = 4,
    WM_SHOW = 5, // first: 1 shown, 0 hidden
    WM_MOVE = 6,
    WM_SIZE = 7,
    WM_ADJUSTWINDOWPOS = 8,
    WM_CALCVALIDRECTS = 9,
    WM_SETWINDOWPARAMS = 10,
    WM_QUERYWINDOWPARAMS = 11,
    WM_HITTEST = 12,
    WM_ACTIVATE = 13, // first: 1 activated, 0 deactivated; second: the window
    WM_SETFOCUS = 15, // first: the other window; second: 1 gets the focus, 0 loses it
    WM_SETSELECTION = 16,
    WM_COMMAND = 32, // first: command id (low half); second: command source (low half)
    WM_SYSCOMMAND = 33,
    WM_HELP = 34,
    WM_PAINT = 35, // second: PaintContext* for windows that draw themselves
    WM_TIMER = 36,
    WM_SEM1 = 37,
    WM_SEM2 = 38,
    WM_SEM3 = 39,
    WM_SEM4 = 40,
    WM_CLOSE = 41, // the close box or the system menu's Close
    WM_QUIT = 42,  // posted to the queue; ends every modal loop
    WM_SYSCOLORCHANGE = 43,
    WM_SYSVALUECHANGED = 45,
    WM_CONTROL = 48, // first: control id (low), notification code (high); second: control
    WM_VSCROLL = 49,
    WM_HSCROLL = 50,
    WM_INITMENU = 51, // first: submenu id; second: the menu window
    WM_MENUSELECT = 52,
    WM_MENUEND = 53,
    WM_DRAWITEM = 54,
    WM_MEASUREITEM = 55,
    WM_CONTROLPOINTER = 56, // first: control id; second: the pointer proposed
    WM_CONTROLHEAP = 57,
    WM_QUERYDLGCODE = 58,
    WM_INITDLG = 59, // first: focus window; second: creation parameter of the load
    WM_SUBSTITUTESTRING = 60,
    WM_MATCHMNEMONIC = 61,
    WM_FLASHWINDOW = 64,
    WM_FORMATFRAME = 65,
    WM_UPDATEFRAME = 66,
    WM_FOCUSCHANGE = 67,
    WM_SETBORDERSIZE = 68,
    WM_TRACKFRAME = 69,
    WM_MINMAXFRAME = 70,
    WM_SETICON = 71,
    WM_QUERYICON = 72,
    WM_SETACCELTABLE = 73,
    WM_QUERYACCELTABLE = 74,
    WM_TRANSLATEACCEL = 75,
    WM_QUERYTRACKINFO = 76,
    WM_QUERYBORDERSIZE = 77,
    WM_NEXTMENU = 78,
    WM_ERASEBACKGROUND = 79,
    WM_QUERYFRAMEINFO = 80,
    WM_QUERYFOCUSCHAIN = 81,
    WM_OWNERPOSCHANGE = 82,
    WM_CALCFRAMERECT = 83,
    WM_SYSTEMSHUTDOWN = 84,
    WM_WINDOWPOSCHANGED = 85, // first: WindowPos[2] (new, old)
    WM_ADJUSTFRAMEPOS = 86,
    WM_FRAMEDESTROY = 87,
    WM_QUERYTASKFOCUS = 88,
    WM_QUERYFRAMECTLCOUNT = 89,
    WM_MOUSEMOVE = 112, // the pointer entered or moved over the window
    WM_BUTTON1DOWN = 113,

    // Messages of this platform only; traces print them by number.
    WM_PRESPARAMCHANGED = 0x0100, // the window's colours or font changed
    WM_QUERYHELPINFO = 0x0101,    // answer: the help instance of the window
    WM_CHAR = 0x0102, // first: key flags (low), repeat (bits 16-23), scan code (bits 24-31);
                      // second: character (low), virtual key (high)
    // The pointer's right button or the menu key asks the window under the
    // pointer for its menu; controls pass it to their owner. First: the
    // window's id (low), 1 from the keyboard (high); second: the window.
    // Answer 1 when the program took it (showed its own menu or none), 0
    // to let the widget show its stock menu.
    WM_CONTEXTMENU = 0x0103,
    // The zoom grip of a top-level window was dragged. First: the zoom the
    // pointer asks for, in percent.
    WM_ZOOM = 0x0104,

    // Help instance messages.
    HM_DISPLAY_HELP = 0x0200,          // first: panel number, 0 with second 0 = help on using help
    HM_HELP_CONTENTS = 0x0201,         // show the contents page
    HM_HELP_INDEX = 0x0202,            // show the index page (the contents page when there is none)
    HM_SET_ACTIVE_WINDOW = 0x0203,     // first: the window help is given for
    HM_SET_HELP_LIBRARY_NAME = 0x0204, // first: const char* library name; answer 0 when found
    HM_LOAD_HELP_TABLE = 0x0205,       // first: help table id (low); second: module

    WM_USER = 0x1000, // the first number programs may use for their own messages
};

// Command sources in the low half of WM_COMMAND's second parameter.
enum : std::uint16_t {
    CMDSRC_OTHER = 0,
    CMDSRC_PUSHBUTTON = 1,
    CMDSRC_MENU = 2,
    CMDSRC_ACCELERATOR = 3,
};

// Notification code of WM_CONTROL for a clicked check box or radio button.
inline constexpr std::uint16_t BN_CLICKED = 1;

// Command ids of the usual dialog buttons.
inline constexpr std::uint16_t DID_OK = 1;
inline constexpr std::uint16_t DID_CANCEL = 2;

// Key flags in the low half of WM_CHAR's first parameter.
enum : std::uint16_t {
    KC_CHAR = 0x0001,       // the second parameter's low half holds a character
    KC_VIRTUALKEY = 0x0002, // its high half holds a virtual-key code
    KC_SCANCODE = 0x0004,   // bits 24-31 of the first parameter hold the scan code
    KC_SHIFT = 0x0008,
    KC_CTRL = 0x0010,
    KC_ALT = 0x0020,
    KC_KEYUP = 0x0040,    // the key was released
    KC_PREVDOWN = 0x0080, // the key was already down (auto-repeat)
};

// Virtual-key codes in the high half of WM_CHAR's second parameter.
enum : std::uint16_t {
    VK_NONE = 0,
    VK_BACKSPACE = 1,
    VK_TAB = 2,
    VK_BACKTAB = 3,
    VK_NEWLINE = 4, // the main Enter key
    VK_ESC = 5,
    VK_SPACE = 6,
    VK_PAGEUP = 7,
    VK_PAGEDOWN = 8,
    VK_END = 9,
    VK_HOME = 10,
    VK_LEFT = 11,
    VK_UP = 12,
    VK_RIGHT = 13,
    VK_DOWN = 14,
    VK_INSERT = 15,
    VK_DELETE = 16,
    VK_ENTER = 17, // the keypad's Enter key
    VK_SHIFT = 18,
    VK_CTRL = 19,
    VK_ALT = 20,
    VK_CAPSLOCK = 21,
    VK_NUMLOCK = 22,
    VK_F1 = 32, // F1 to F24 follow in order
};

// The virtual key of function key Fn, 1 <= n <= 24.
constexpr std::uint16_t functionKey(int n) { return std::uint16_t(VK_F1 + n - 1); }

// The new and the old place of a window in WM_WINDOWPOSCHANGED, in window
// coordinates (pixels, origin at the lower left of the parent, y upwards).
struct WindowPos {
    std::uint32_t flags = 0; // SWP_ flags: what changed
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    Hwnd hwnd = 0;
};

enum : std::uint32_t {
    SWP_SIZE = 0x0001,
    SWP_MOVE = 0x0002,
    SWP_SHOW = 0x0008,
    SWP_HIDE = 0x0010,
};

} // namespace rirezi::platform
