/*
 * Creates, destroys and queries the help window, whose handle in Gui is 0 while there is no help.
 */
#include "gui/help.h"

#include "gui/default_handling.h"

namespace rirezi {

using namespace platform;

bool createHelpInstance(Gui& gui, const char* title, const char* library, std::uint16_t helpTable) {
    HelpInit init;
    init.title = title ? title : "";
    init.library = library ? library : DEFAULT_HELP_FILE;
    init.helpTable = helpTable;
    gui.helpInstance = gui.platform.createHelpInstance(init);
    // Recorded so that messageFilterHook switches libraries only when another file is requested.
    gui.helpFileLoaded = init.library;
    return gui.helpInstance != 0;
}

void destroyHelpInstance(Gui& gui) {
    if (gui.helpInstance) gui.platform.destroyWindow(gui.helpInstance);
    gui.helpInstance = 0;
}

MsgResult requestHelp(Gui& gui, Msg request, MsgParam mp1, MsgParam mp2) {
    if (!gui.helpInstance) return 0;
    // Runs first, so the requested library is loaded before the page is shown.
    if (messageFilterHook(gui, gui.helpInstance, request, mp1, mp2)) return 0;
    return gui.platform.send(gui.helpInstance, request, mp1, mp2);
}

} // namespace rirezi
