#pragma once
// GuiWindow: how the program names a window or a control. The program keeps
// one per window it refers to and talks to the window through the framework
// operations (gui/window_protocol.h) and the framework messages below.

#include <array>
#include <cstdint>
#include <string_view>

#include "gui/platform/message.h"

namespace rirezi {

using platform::Hwnd;
using platform::ModuleHandle;
using platform::Msg;
using platform::MsgParam;
using platform::MsgResult;
using platform::WindowProc;

inline constexpr std::size_t KIND_SIZE = 24; // kind names hold 23 characters and a zero

struct GuiWindow {
    std::array<char, KIND_SIZE> kind{};
    std::uint16_t id = 0;    // resource id of a window, control id of a control
    Hwnd window = 0;         // the window itself (for "Frame" the frame); 0 while not created
    Hwnd client = 0;         // the window that holds the controls
    Hwnd parent = 0;         // the desktop for top-level windows
    WindowProc procedure;    // the dialog procedure; for "Frame" the client class procedure
    ModuleHandle module = 0; // resources of the template; 0 is the program's own

    std::string_view kindName() const { return std::string_view(kind.data()); }
    bool isKind(std::string_view name) const { return kindName() == name; }
    void setKind(std::string_view name) {
        kind.fill('\0');
        name.copy(kind.data(), std::min(name.size(), KIND_SIZE - 1));
    }
};

// Kind names of windows; controls have the kind names of gui/control_classes.h.
inline constexpr std::string_view KIND_DIALOG = "Dialog";
inline constexpr std::string_view KIND_FRAME = "Frame";
inline constexpr std::string_view KIND_DESKTOP = "Desktop";
inline constexpr std::string_view KIND_OBJECT = "Object";
inline constexpr std::string_view KIND_UNKNOWN = "Unknown";
inline constexpr std::string_view KIND_MENU_BAR = "Menu Bar";
inline constexpr std::string_view KIND_SUB_MENU = "Sub Menu";
inline constexpr std::string_view KIND_MENU_ITEM = "Menu Item";

// The framework's messages, just above the platform's own.
enum : Msg {
    WM_GUIDATAINDEX = platform::WM_USER + 1,     // offset of the framework's window words; -1 for
                                                 // dialogs, frames and menus
    WM_GUIGETWINDOW = platform::WM_USER + 2,     // second: GuiWindow* to fill
    WM_GUIGETPROPERTY = platform::WM_USER + 3,   // first: property (high), id (low); second: buffer
    WM_GUISETPROPERTY = platform::WM_USER + 4,   // first: property (high), id (low); second: value
    WM_GUIWINDOWLOADED = platform::WM_USER + 5,  // to the client once the window is loaded
    WM_GUIPARENTRESIZED = platform::WM_USER + 6, // to every descendant of a resized window
    WM_GUITHREADENDED = platform::WM_USER + 7,   // reserved
    WM_GUIQUERYQUIT = platform::WM_USER + 8,     // non-zero lets a quit through
    WM_GUIQUERYHELPLIB = platform::WM_USER + 9,  // non-zero: the window chose its own help file
};
static_assert(WM_GUIDATAINDEX == 4097 && WM_GUIQUERYHELPLIB == 4105);

// Property numbers of WM_GUIGETPROPERTY and WM_GUISETPROPERTY.
enum GuiProperty : std::uint16_t {
    PROPERTY_ID = 1,
    PROPERTY_PARENT = 2, // get: fills the buffer's GuiWindow; set: the value is a GuiWindow*
    PROPERTY_OWNER = 3,
    PROPERTY_X = 4,
    PROPERTY_Y = 5,
    PROPERTY_WIDTH = 6,
    PROPERTY_HEIGHT = 7,
    PROPERTY_TEXT =
        10, // get: the buffer is a std::string* to fill; set: the value is a const char*
    PROPERTY_VISIBLE = 11,
    PROPERTY_ENABLED = 12,
    PROPERTY_UPDATE = 13,
    PROPERTY_POINTER = 14,
    PROPERTY_CLASS_15 = 15, // 15 to 17: the control class's own, gui/control_classes.h
    PROPERTY_CLASS_16 = 16,
    PROPERTY_CLASS_17 = 17,
    PROPERTY_MENU_CHECKED = 20,
};

} // namespace rirezi
