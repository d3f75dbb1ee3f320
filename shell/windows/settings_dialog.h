#pragma once
// The settings dialog: the display and angle modes, the display width, the
// digit count and the save-on-exit choice, applied all at once by OK.

#include <cstdint>

#include "shell/windows/face.h"
#include "shell/windows/program_messages.h" // MESSAGE_BAD_LENGTH, the refusals OK shows

namespace rirezi {

inline constexpr std::uint16_t SETTINGS_WINDOW = 3062; // template

// Control ids of the settings dialog.
enum : std::uint16_t {
    SETTINGS_RADIANS = 3063,
    SETTINGS_DEGREES = 3064,
    SETTINGS_GRADES = 3065,
    SETTINGS_STANDARD = 3066,
    SETTINGS_SCIENTIFIC = 3067,
    SETTINGS_FIXED = 3068,
    SETTINGS_ENGINEERING = 3069,
    SETTINGS_LENGTH = 3070,
    SETTINGS_HEXADECIMAL = 3071,
    SETTINGS_DECIMAL = 3072,
    SETTINGS_OCTAL = 3073,
    SETTINGS_BINARY = 3074,
    SETTINGS_SYMBOLIC = 3075,
    SETTINGS_SAVE_ON_EXIT = 3076,
    SETTINGS_BEEP = 3077,
    SETTINGS_DISPLAY_WIDTH = 3078,
    SETTINGS_FONT = 3079,
    SETTINGS_OK = 1,
    SETTINGS_CANCEL = 2,
    SETTINGS_HELP = 3082,
    SETTINGS_CARTESIAN = 3083,
    SETTINGS_CYLINDRICAL = 3084,
    SETTINGS_SPHERICAL = 3085,
};

// Adds the dialog's template to the program's resources (once).
void addSettingsTemplate(platform::Platform& platform);

// The dialog's own messages, after the step all own windows share. The
// dialog is owned by the face, so the face takes no input while it is open.
std::optional<MsgResult> settingsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1,
                                          MsgParam mp2);

} // namespace rirezi
