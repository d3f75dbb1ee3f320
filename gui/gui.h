#pragma once
// The framework's state: the platform connection and what the framework
// keeps beside it. One Gui exists while the program runs, created after the
// QApplication, and every framework operation takes it.

#include <map>
#include <string>

#include "gui/gui_window.h"
#include "gui/platform/platform.h"

namespace rirezi {

inline constexpr const char* PROGRAM_NAME = "RIREZI";
inline constexpr const char* PROGRAM_TITLE = "ORMEK - alfa 3";
inline constexpr const char* DEFAULT_MESSAGE_FILE = "RIREZI.msg";
inline constexpr const char* DEFAULT_HELP_FILE = "RIREZI.hlp";
inline constexpr std::uint16_t HELP_TABLE = 4000;

// What a control class learns from the standard class it wraps.
struct ControlClassData {
    WindowProc standardProc;
    int standardDataSize = 0; // where the framework's 16 bytes of window words start
    WindowProc classProc;
};

struct Gui {
    Gui(int argc = 0, char** argv = nullptr);
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    platform::Platform platform;

    GuiWindow desktop; // "Desktop": window and client are the desktop
    GuiWindow object;  // "Object": the parent of windows that are never shown
    GuiWindow other;   // kind empty, all handles 0: windows that are none of the program's

    // The ends of the procedure chains: the platform's default procedures.
    WindowProc defaultDialogTarget;
    WindowProc defaultWindowTarget;

    Hwnd helpInstance = 0;
    Hwnd mainWindow = 0; // asked before a quit goes through
    std::string helpFileRequested = DEFAULT_HELP_FILE;
    ModuleHandle helpModuleRequested = 0;
    std::string helpFileLoaded = DEFAULT_HELP_FILE;
    std::string messageFile = DEFAULT_MESSAGE_FILE;
    int handlerDepth = 0;
    std::int16_t exitCode = 0;
    int argc = 0;
    char** argv = nullptr;
    std::map<std::string, ControlClassData> controlClasses;
};

} // namespace rirezi
