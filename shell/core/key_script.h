#pragma once
// The headless driver: runs a script of key actions through the shell's
// key routing, one action per line, and prints what it is asked to.
//
//   key ID      a click on face key or tool-box button ID
//   char C      one keyboard character (the word `space` for a blank)
//   vkey NAME   BACKSPACE SPACE LEFT RIGHT DELETE UP DOWN ENTER (keypad)
//   type TEXT   every character of the rest of the line, blanks included
//   paste TEXT  the rest of the line as Paste types it
//   undo, redo  Undo and Redo (Ctrl+Z, Ctrl+Y)
//   show        the seven display lines, each as |line|
//   vars        each variable from the newest, as |text|
//   exit        the menu's Exit: the stack cleared, the run ends
//   close       the window's close box: the same, for the calculator
//   start       a new run after OFF, exit or close (the state read again)
//
// OFF (right shift, then ON), exit and close end the run; the script ends
// there unless its next action is start. Blank lines and lines starting
// with '#' are ignored.
//
// No state is read or written unless the options name a folder for it:
// then each run starts from the state file in that folder and writes it as
// the program does (shell/core/state_keeper.h), `delay` milliseconds after
// the first key that changed the state (the program waits about a second;
// 0 writes after every such key), at the ways out, and at the end of the
// input. A write that fails says so on `err`.

#include <istream>
#include <ostream>
#include <string>

namespace rirezi {

struct KeyScriptOptions {
    std::string stateFolder; // empty: no state kept
    long delayMilliseconds = 1000;
};

// 0 at the end of the input or after a run's end; 2 after a bad line, with
// a message naming the line on `err`.
int runKeyScript(std::istream& in, std::ostream& out, std::ostream& err,
                 const KeyScriptOptions& options = {});

} // namespace rirezi
