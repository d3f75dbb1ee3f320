#pragma once
// The desktop program's own windows, one record each: the face and the
// windows it opens. The record holds what is fixed about a window; what
// changes (its open flag and saved place) is in ShellState::windows, its
// reference in the face (shell/windows/own_windows.h opens and closes them
// by these records). Windowless, so that the profile reads the records too.

#include <cstddef>
#include <cstdint>

namespace rirezi {

// In the order in which the profile keeps their places.
enum class OwnWindow : std::uint8_t {
    Face,
    Parts,
    Base,
    Settings,
    Editor,
    Hyp,
    Variables,
    About,
};
inline constexpr std::size_t OWN_WINDOW_COUNT = 8;
static_assert(std::size_t(OwnWindow::About) + 1 == OWN_WINDOW_COUNT);

// Who owns a window as it opens. A window owned by the desktop leaves the
// face usable; one owned by the face keeps it from input while it runs.
enum class WindowOwner : std::uint8_t { Desktop, Face };

// A dialog has the window's procedure; a frame's client has the procedure
// of its class.
enum class WindowKind : std::uint8_t { Dialog, Frame };

struct OwnWindowRecord {
    OwnWindow window;
    std::uint16_t templateId; // template, menu and icon
    WindowKind kind;
    WindowOwner owner; // the editor's is chosen as it opens
    // The profile's keys of the saved place: the stem followed by
    // "variablesset", "x", "y" and, with the size, "sizex" and "sizey".
    // Null: the place is not kept from one run to the next.
    const char* profileStem;
    bool keepsSize;     // the saved place holds the window's size too
    bool hidesWithFace; // hidden with the face (not minimised with it), then counted as closed
    int dismissOrder;   // closing the face dismisses it in this place, from 1; 0 never
};

// One line per window, in the order of OwnWindow. Settings and About are
// owned by the face, so the face cannot close while they run; the windows
// owned by the desktop are dismissed as the face closes.
namespace own_window_table {
using enum WindowKind;
using enum WindowOwner;
// clang-format off
inline constexpr OwnWindowRecord OWN_WINDOWS[] = {
    // window             template kind    owner    profile     keeps  hides with dismiss
    //                                              stem        size   the face   order
    {OwnWindow::Face,      3000,   Dialog, Desktop, "kel",      false, false,     0},
    {OwnWindow::Parts,     3105,   Dialog, Desktop, "parts",    false, true,      5},
    {OwnWindow::Base,      3086,   Dialog, Desktop, "base",     false, false,     1},
    {OwnWindow::Settings,  3062,   Dialog, Face,    "settings", false, false,     0},
    {OwnWindow::Editor,    3128,   Dialog, Desktop, "editor",   true,  false,     3},
    {OwnWindow::Hyp,       3133,   Dialog, Desktop, nullptr,    false, false,     2},
    {OwnWindow::Variables, 3131,   Dialog, Desktop, nullptr,    false, false,     4},
    {OwnWindow::About,     3061,   Frame,  Face,    nullptr,    false, false,     0},
};
// clang-format on
} // namespace own_window_table
using own_window_table::OWN_WINDOWS;

constexpr bool recordsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(OWN_WINDOWS); ++i)
        if (std::size_t(OWN_WINDOWS[i].window) != i) return false;
    return std::size(OWN_WINDOWS) == OWN_WINDOW_COUNT;
}
static_assert(recordsInEnumOrder(), "one line per window, in the order of OwnWindow");

constexpr const OwnWindowRecord& ownWindow(OwnWindow window) {
    return OWN_WINDOWS[std::size_t(window)];
}

} // namespace rirezi
