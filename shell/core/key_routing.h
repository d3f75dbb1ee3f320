#pragma once
// The shell's key routing, without windows: a click on a face key or a
// tool-box button, and a keyboard event, each turned into engine calls on
// the Calculator. The desktop program feeds these from its windows and then
// copies the display lines to the face; the headless driver rirezi-keys
// feeds them from a script.
//
//   click on key id ---> clickKey ---> pressKey / enter / shift keys / ...
//   keyboard event  ---> handleKeyboard ---> the same calls, or typeText

#include "engine/calculator.h"
#include "shell/core/shell_state.h"

namespace rirezi {

// Ids of the face that the shell handles itself.
enum FaceKey : int {
    KEY_ENTER = 1,
    KEY_ON = 3013,
    KEY_RIGHT_SHIFT = 3017,
    KEY_LEFT_SHIFT = 3022,
    KEY_ALPHA = 3027,
    KEY_SIGN = 3033,
    KEY_DOWN = 3047,
    KEY_RIGHT = 3048,
    KEY_UP = 3053,
};

// Base buttons of the BASE tool box: the binary base 1 to 4 (engine/modes.h).
enum BaseButton : int { BUTTON_HEX = 3071, BUTTON_DEC, BUTTON_OCT, BUTTON_BIN };

struct RouteOutcome {
    bool handled = false;    // the id or event meant something
    bool quit = false;       // OFF: end the program without clearing the stack
    bool openEditor = false; // EDIT: open the editor owned by the face
};

// True for every id a click can come from: the keys of the face (disabled
// ones included) and the buttons of the three tool boxes.
bool isKnownKeyId(int id);

RouteOutcome clickKey(Calculator& calc, ShellState& shell, int id);

// Virtual keys the keyboard routing knows.
enum VirtualKey : int {
    VK_NONE = 0,
    VK_BACKSPACE,
    VK_SPACE,
    VK_LEFT,
    VK_RIGHT,
    VK_DELETE,
    VK_UP,
    VK_DOWN,
    VK_KEYPAD_ENTER,
    VK_OTHER,
};

// A key press as the window system reports it.
struct KeyEvent {
    bool virtualKey = false; // `vk` is valid
    VirtualKey vk = VK_NONE;
    bool character = false; // `ch` is valid
    int ch = 0;             // 8-bit character code
    bool alt = false;
    bool keyUp = false;
};

// Handles a key press; `handled` is false for events it leaves alone.
RouteOutcome handleKeyboard(Calculator& calc, ShellState& shell, const KeyEvent& event);

} // namespace rirezi
