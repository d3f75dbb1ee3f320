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
//
// Blank lines and lines starting with '#' are ignored.

#include <istream>
#include <ostream>

namespace rirezi {

// 0 at the end of the input or after OFF; 2 after a bad line, with a message
// naming the line on `err`.
int runKeyScript(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace rirezi
