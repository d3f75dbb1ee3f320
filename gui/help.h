#pragma once
// The help instance: a help window over the pages of the program's help
// library, and the requests the program sends it.

#include "gui/gui.h"

namespace rirezi {

// Creates the help instance for library ("RIREZI.hlp") with the help table
// of the program's resources; gui.helpInstance stays 0 when that fails, and
// the program then runs without help.
bool createHelpInstance(Gui& gui, const char* title, const char* library, std::uint16_t helpTable);
void destroyHelpInstance(Gui& gui);

// Sends a help request (HM_HELP_CONTENTS, HM_DISPLAY_HELP, HM_HELP_INDEX) to
// the help instance, after the message-filter hook switched to the help file
// requested with useHelpFile. Does nothing without a help instance.
MsgResult requestHelp(Gui& gui, Msg request, MsgParam mp1 = 0, MsgParam mp2 = 0);

} // namespace rirezi
