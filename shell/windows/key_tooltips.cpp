#include "shell/windows/key_tooltips.h"

#include "shell/core/key_descriptions.h"
#include "shell/windows/tool_boxes.h"

namespace rirezi {

void addKeyTooltips(platform::Platform& platform, platform::Hwnd window, KeyWindow kind) {
    for (platform::Hwnd child : platform.children(window)) {
        if (platform.widgetKind(child) != platform::WidgetKind::Button) continue;
        const int id = platform.windowId(child);
        // A tool box's id 1 is its close button, the face's is ENTER.
        const std::string tip = kind == KeyWindow::ToolBox && id == TOOL_BOX_CLOSE
                                    ? std::string(TOOL_BOX_CLOSE_TOOLTIP)
                                    : keyTooltip(id);
        if (!tip.empty()) platform.setToolTip(child, tip);
    }
}

} // namespace rirezi
