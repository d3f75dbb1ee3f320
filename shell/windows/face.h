#pragma once
// The calculator face: the main window of the desktop program. It turns key
// clicks and keyboard messages into calls on the key routing and copies the
// engine's display lines into its seven display fields after each of them.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/calculator.h"
#include "engine/key_ids.h"
#include "gui/gui.h"
#include "shell/core/shell_state.h"

namespace rirezi {

inline constexpr std::uint16_t FACE_WINDOW = 3000;        // template, menu, icon
inline constexpr std::uint16_t FACE_DISPLAY_FIRST = 3001; // annunciator line; 3007 is level 1
inline constexpr int FACE_DISPLAY_LINES = 7;
inline constexpr std::uint16_t FACE_KEY_SPC = KEY_SPACE; // holds the focus while the face runs
static_assert(FACE_DISPLAY_LINES == DISPLAY_LINES);

// Adds the face's dialog template to the program's own resources.
void addFaceTemplate(platform::Platform& platform);

// The colours of the face's keys in the given font; the tool boxes' buttons
// wear them too.
platform::PresParams keyColours(const char* font);

// What the face works on, and its window.
class StateSaving; // shell/windows/state_saving.h

struct Face {
    Gui& gui;
    Calculator& calc;
    ShellState& shell;
    GuiWindow window;
    std::array<std::string, FACE_DISPLAY_LINES> shown; // the lines last copied to the face
    bool filled = false;                               // the fields hold `shown`
    // The references of the windows the face opens (shell/windows/own_windows.h);
    // the face's own is `window`, its item here stays empty.
    PerWindow<GuiWindow> windows = {};
    // The keeping of the stack and the variables across runs; none unless
    // the program asks for it (shell/windows/state_saving.h).
    std::shared_ptr<StateSaving> stateSaving = {};
};

// Loads the face owned by the desktop; 1 when it was loaded. The load
// sequence gives SPC the focus and fills the display lines.
int createFace(Face& face);

// Copies the engine's display lines into the seven display fields.
void refreshDisplay(Face& face);

// A key typed on the face, or in a window beside it that passes its keys
// on (the tool boxes), as WM_CHAR's parameters: the key routing as for the
// face, then the display and what the key asked for (the editor, OFF).
// False for a key the routing left alone.
bool faceKeyboard(Face& face, MsgParam mp1, MsgParam mp2);

// The three ways out. Exit (the menu, Alt+F4): the profile written when
// saveOnExit is 1, the stack cleared, the state written (the variables),
// the program quits. OFF (right shift, then ON): the same, but the stack
// is kept, and the state written has the stack and the open command line.
// Close (the window system's close): every tool window still there
// dismissed (PARTS hidden with the face too), the stack cleared, the
// profile written when saveOnExit is 1, the state written as by Exit, the
// face dismissed, so that its loop and the program end.
void exitProgram(Face& face);
void switchOff(Face& face);
void closeFace(Face& face);

// The face's own messages, after the step all own windows share; what it
// does once a new size reached its controls: the fonts are fitted and its
// place remembered; and once it moved: its place remembered, so that a
// save keeps where the face stands now.
std::optional<MsgResult> faceMessages(Face& face, Hwnd hwnd, Msg msg, MsgParam mp1, MsgParam mp2);
void faceResized(Face& face);
void faceMoved(Face& face);

} // namespace rirezi
