#pragma once
// The commands of the face's menu bar and accelerator table.

#include <cstdint>

#include "gui/platform/platform.h"

namespace rirezi {

inline constexpr std::uint16_t FACE_MENU = 3000; // menu and accelerator table

enum MenuCommand : std::uint16_t {
    MENU_FILE = 2000,
    MENU_SAVE = 2001, // writes the profile, nothing else
    MENU_SETTINGS = 2002,
    MENU_EXIT = 2003,
    MENU_TOOLS = 2004,
    MENU_BASE_TOOLS = 2005,
    MENU_PART_TOOLS = 2006,
    MENU_HYP_TOOLS = 2007,
    MENU_VARIABLES = 2008,
    MENU_EDITOR = 2009,
    MENU_HELP = 2010,
    MENU_HELP_INDEX = 2011,
    MENU_HELP_CONTENTS = 2012,
    MENU_HELP_FOR_HELP = 2013,
    MENU_ABOUT = 2014,
    // The clipboard: the accelerators and the display lines' menu.
    MENU_COPY = 2015,
    MENU_PASTE = 2016,
    // Undo and Redo (engine/undo.h): the accelerators and the display
    // lines' menu.
    MENU_UNDO = 2017,
    MENU_REDO = 2018,
    LAST_MENU_COMMAND = MENU_REDO,
};

// Adds menu 3000, accelerator table 3000 and help table 4000 to the
// program's own resources.
void addFaceMenu(platform::Platform& platform);

} // namespace rirezi
