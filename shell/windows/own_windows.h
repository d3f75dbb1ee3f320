#pragma once
// What the face and its own windows (settings, tool boxes, editor, variables,
// About) do alike in their procedures.

#include "gui/gui.h"
#include "gui/platform/platform.h"
#include "gui/window_protocol.h"

namespace rirezi {

// Adds the template build() makes to the program's resources under id the
// first time the window opens: none is built at start-up, none twice.
template <class Build>
void addTemplateOnce(platform::Platform& platform, std::uint16_t id, Build&& build) {
    platform::ResourceModule& resources = platform.module(0);
    if (!resources.dialog(id)) resources.addDialog(id, build());
}

// WM_WINDOWPOSCHANGED: a new size is passed on to every control as
// WM_GUIPARENTRESIZED. True when the size changed.
inline bool passOnResize(Gui& gui, Hwnd hwnd, MsgParam mp1) {
    const auto* pos = platform::toPointer<platform::WindowPos>(mp1);
    if (!pos || !(pos->flags & platform::SWP_SIZE)) return false;
    broadcastParentResized(gui, hwnd);
    return true;
}

} // namespace rirezi
