#pragma once
// The desktop program from start to end: the framework comes up, the face
// is loaded and runs until Exit, OFF or Close, and everything goes down in
// order again.
//
// How a key press flows through the program: the face's key (or a
// keyboard key, or a tool-box button) becomes WM_COMMAND or WM_CHAR to the
// face's procedure (shell/face.cpp), which hands it to the key routing
// (shell/key_routing.h) and then copies the engine's display lines into
// the face; menu commands and accelerators open the windows of
// shell/windows/own_windows.h or end the program.

#include <cstdint>
#include <string>

namespace rirezi {

// What the program keeps about itself while it runs.
struct Application {
    std::string title;       // the task-bar and help window title
    std::string messageFile; // "RIREZI.msg"
    std::string helpFile;    // "RIREZI.hlp"
    std::int64_t processId = 0;
    std::int16_t exitCode = 0;
};

// The desktop program's main: returns the exit code (0 in every path).
int runApplication(int argc, char** argv);

// The application id the windows carry: the desktop entry's name.
inline constexpr const char* APPLICATION_ID = "rirezi";

} // namespace rirezi
