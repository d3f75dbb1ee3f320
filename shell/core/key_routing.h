#pragma once
// The shell's key routing, without windows: a click on a face key or a
// tool-box button, and a keyboard event, each turned into engine calls on
// the Calculator. The desktop program feeds these from its windows and then
// copies the display lines to the face; the headless driver rirezi-keys
// feeds them from a script.
//
//   click on key id ---> clickKey ---> pressKey / enter / shift keys / ...
//   keyboard event  ---> handleKeyboard ---> the same calls, or typeText
//   either          ---> the edit request taken into the outcome, endKey
//
// The keys the shell handles itself are listed in shell/core/
// shell_key_rules.h; the keyboard's characters and virtual keys in the
// face-key table (shell/core/face_keys.h).

#include "engine/calculator.h"
#include "engine/key_ids.h"
#include "shell/core/face_keys.h"
#include "shell/core/shell_state.h"

namespace rirezi {

struct RouteOutcome {
    bool handled = false;    // the id or event meant something
    bool quit = false;       // OFF: end the program without clearing the stack
    bool openEditor = false; // EDIT: open the editor owned by the face
};

// True for every id a click can come from: the keys of the face (disabled
// ones included) and the buttons of the three tool boxes.
bool isKnownKeyId(int id);

RouteOutcome clickKey(Calculator& calc, ShellState& shell, int id);

// A key press as the window system reports it.
struct KeyEvent {
    bool virtualKey = false; // `vk` is valid
    VirtualKey vk = VK_NONE;
    bool character = false; // `ch` is valid
    int ch = 0;             // 8-bit character code
    bool alt = false;
    bool ctrl = false; // held with Ctrl: no calculator key
    bool keyUp = false;
};

// Handles a key press; `handled` is false for events it leaves alone.
RouteOutcome handleKeyboard(Calculator& calc, ShellState& shell, const KeyEvent& event);

// Every click and keyboard key above is one step of the undo history when
// it changes something (engine/undo.h). Undo and Redo are keys of their
// own, outside it (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y on the face, the
// actions undo and redo of a key script): they put back the state before
// the last step, or after the last undone one, and end as a key does.
RouteOutcome undoKey(Calculator& calc, ShellState& shell);
RouteOutcome redoKey(Calculator& calc, ShellState& shell);

// Pasted text typed into the command line as it is (typePaste), ended as
// a key, and a step of its own.
void pasteKey(Calculator& calc, const std::string& text);

} // namespace rirezi
