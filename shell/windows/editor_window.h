#pragma once
// The editor: a resizable window with a multi-line field in which the open
// command line, or the object on stack level 1, is edited as text and then
// entered through the engine.

#include "gui/platform/platform.h"
#include "shell/windows/face.h"

namespace rirezi {

inline constexpr std::uint16_t EDITOR_WINDOW = 3128; // template and icon
inline constexpr std::uint16_t EDITOR_TEXT = 3129;   // the multi-line field
inline constexpr std::uint16_t EDITOR_HELP = 3020;

// Adds the editor's template to the program's resources (once).
void addEditorTemplate(platform::Platform& platform);

// The editor's own messages, after the step all own windows share; after a
// resize the field follows the new size.
std::optional<MsgResult> editorMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
void editorResized(Face& face);

} // namespace rirezi
