#pragma once
// Command-line entry: typing, cursor movement, deleting, the sign and
// exponent keys, ENTER, ON and EDIT. The command line shows on display line
// 6 with CURSOR_MARK at the cursor while levels 1-3 move up one line.

#include <string>

#include "engine/calculator.h"

namespace rirezi {

void typeText(Calculator& calc, const std::string& text);
void typeAndStepBack(Calculator& calc, const std::string& text);
void cursorLeft(Calculator& calc);
void cursorRight(Calculator& calc);
void backspaceOrDrop(Calculator& calc);
void deleteAtCursor(Calculator& calc);
void signKey(Calculator& calc);
void exponentKey(Calculator& calc);
void enter(Calculator& calc);
void attention(Calculator& calc);
void requestEdit(Calculator& calc);

// Display line 6 = the command line with CURSOR_MARK at the cursor.
void showCommandLine(Calculator& calc);

} // namespace rirezi
