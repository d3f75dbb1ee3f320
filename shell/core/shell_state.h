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

// The display widths the settings dialog accepts. A stored width outside
// them stays in displayWidthSetting (and goes back to the profile as it
// came) while the display draws DEFAULT_DISPLAY_WIDTH columns.
inline constexpr int MIN_DISPLAY_WIDTH = 22, MAX_DISPLAY_WIDTH = 49;
inline constexpr int DEFAULT_DISPLAY_WIDTH = 23;

constexpr bool isDisplayWidth(int width) {
    return width >= MIN_DISPLAY_WIDTH && width <= MAX_DISPLAY_WIDTH;
}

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
    // The zoom of the face and the tool boxes in percent, as last chosen;
    // one out of range (shell/core/zoom.h) stays here while they use 100.
    std::int16_t zoomSetting = 0;

    // Not kept: the folder of RIREZI.INI and RIREZI.STATE, empty for the
    // current folder (shell/core/files_folder.h).
    std::string filesFolder;

    bool operator==(const ShellState&) const = default;
};

} // namespace rirezi
