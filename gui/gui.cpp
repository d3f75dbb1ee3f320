/*
 * Fills in the two fixed windows and the default ends of the procedure chains.
 */
#include "gui/gui.h"

namespace rirezi {

Gui::Gui(int argc, char** argv) : argc(argc), argv(argv) {
    desktop.setKind(KIND_DESKTOP);
    desktop.window = desktop.client = platform::HWND_DESKTOP;
    object.setKind(KIND_OBJECT);
    object.window = object.client = platform::HWND_OBJECT;
    object.parent = platform::HWND_DESKTOP;
    // Both targets capture this, which stays valid because Gui cannot be copied.
    defaultDialogTarget = [this](Hwnd h, Msg m, MsgParam a, MsgParam b) {
        return platform.defaultDialogProc(h, m, a, b);
    };
    defaultWindowTarget = [this](Hwnd h, Msg m, MsgParam a, MsgParam b) {
        return platform.defaultWindowProc(h, m, a, b);
    };
}

} // namespace rirezi
