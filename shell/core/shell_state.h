#pragma once
// What the shell remembers between windows and, through the profile, from
// one run to the next. One instance, owned by the program and passed on.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/core/own_window_records.h"

namespace rirezi {

// One item for each own window, looked up by the window.
template <class T>
struct PerWindow {
    std::array<T, OWN_WINDOW_COUNT> items{};

    T& operator[](OwnWindow w) { return items[std::size_t(w)]; }
    const T& operator[](OwnWindow w) const { return items[std::size_t(w)]; }
    bool operator==(const PerWindow&) const = default;
};

// What the shell remembers of one window. The saved place holds the
// window's position and, for the editor, its size; placeSaved is 1 once it
// does. The face keeps only a place: it is open while the program runs.
struct WindowState {
    std::int16_t open = 0; // 1 from the moment the window is loaded until it is closed
    std::int16_t placeSaved = 0, x = 0, y = 0, cx = 0, cy = 0;

    bool operator==(const WindowState&) const = default;
};

struct ShellState {
    // Kept in the profile; all 0 and empty until the profile is read. The
    // places of the face, PARTS, BASE, settings and editor are kept in the
    // profile; that of HYP only until the program ends.
    std::int16_t saveOnExit = 0;
    PerWindow<WindowState> windows;
    std::int16_t displayWidthSetting = 0;
    std::string displayWidthText; // the settings dialog's texts, as last accepted
    std::string digitsText;
    std::int16_t baseSetting = 0, formatSetting = 0, angleSetting = 0;

    bool operator==(const ShellState&) const = default;
};

} // namespace rirezi
