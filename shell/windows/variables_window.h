#pragma once
// The variables window: the stored variables, newest first, each as its
// name followed by its value. It is for reading only and is filled once,
// as it opens.

#include "gui/platform/platform.h"
#include "shell/windows/face.h"

namespace rirezi {

inline constexpr std::uint16_t VARIABLES_WINDOW = 3131; // template and icon
inline constexpr std::uint16_t VARIABLES_LIST = 3132;
inline constexpr std::uint16_t VARIABLES_HELP = 3020;

// Adds the variables window's template to the program's resources (once).
void addVariablesTemplate(platform::Platform& platform);

// The window's own messages, after the step all own windows share.
std::optional<MsgResult> variablesMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1,
                                           MsgParam mp2);

} // namespace rirezi
