#pragma once
// The BASE, PARTS and HYP tool boxes: small windows beside the face whose
// buttons run the commands that have no key of their own. Each is owned by
// the desktop, so the face stays usable while one runs, and each button goes
// through the key routing with its own id exactly like a key of the face.

#include "gui/platform/platform.h"
#include "shell/windows/face.h"

namespace rirezi {

inline constexpr std::uint16_t BASE_TOOLS_WINDOW = 3086;
inline constexpr std::uint16_t PARTS_TOOLS_WINDOW = 3105;
inline constexpr std::uint16_t HYP_TOOLS_WINDOW = 3133;
inline constexpr std::uint16_t TOOL_BOX_CLOSE = 1;

// Each adds its box's template to the program's resources (once); the
// opener (shell/windows/own_windows.h) does so the first time a box opens.
void addBaseToolsTemplate(platform::Platform& platform);
void addPartToolsTemplate(platform::Platform& platform);
void addHypToolsTemplate(platform::Platform& platform);

// Each box's own messages, after the step all own windows share.
std::optional<MsgResult> baseToolsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1,
                                           MsgParam mp2);
std::optional<MsgResult> partToolsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1,
                                           MsgParam mp2);
std::optional<MsgResult> hypToolsMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1,
                                          MsgParam mp2);

} // namespace rirezi
