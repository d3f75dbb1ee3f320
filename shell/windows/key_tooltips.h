#pragma once
// The tooltips of the keys, set on a window's buttons as it loads: the
// face's keys, or a tool box's buttons and its close button. The texts come
// from shell/core/key_descriptions.h; each is also the button's accessible description.

#include "gui/platform/platform.h"

namespace rirezi {

enum class KeyWindow { Face, ToolBox };

void addKeyTooltips(platform::Platform& platform, platform::Hwnd window, KeyWindow kind);

} // namespace rirezi
