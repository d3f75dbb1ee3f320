#pragma once
// Command-line entry: typing, cursor movement, deleting, the sign and
// exponent keys, ENTER, ON and EDIT. The command line shows on display line
// 6 with CURSOR_MARK at the cursor while levels 1-3 move up one line.

#include <string>
#include <string_view>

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
// ENTER: parses and closes the command line (DUP when none is open). A
// line that does not parse, or whose objects do not all fit on the stack,
// stays open from the first literal not pushed, with the cursor where the
// parser stopped; lines 0 and 1 then show `title` and why, and the result
// is false. Commands that enter the line first pass their own name.
bool enterLine(Calculator& calc, const std::string& title);
void enter(Calculator& calc); // enterLine with the title "ENTER"
// enterLine for a command that runs next: the stack lines are left for the
// command's own redraw, so the entered objects are not drawn twice.
bool enterForCommand(Calculator& calc, const std::string& name);

void attention(Calculator& calc);
// EDIT asks the shell for its editor: requestEdit records the request and
// takeEditRequest hands it over once (true at most once per request).
void requestEdit(Calculator& calc);
bool takeEditRequest(Calculator& calc);

// What the editor edits: without an open command line, level 1 is taken
// off the stack and its text in the standard format (editText) becomes the
// command line, the cursor at its end; the object is kept in
// calc.editTaken. An open line is edited as it is, and nothing is kept.
void takeLevelOneIntoLine(Calculator& calc);
// The command line becomes `text`, open, with the cursor at its end.
void replaceCommandLine(Calculator& calc, const std::string& text);
// The editor's OK with its text: the text the object was taken as puts the
// kept object back itself, closing the line; any other text replaces the
// command line and is entered (false when it stays open with its error).
bool enterEdited(Calculator& calc, const std::string& text);
// The editor's Cancel: the kept object goes back while the line still holds
// the text it was taken as; otherwise the line is entered as it is.
void cancelEdit(Calculator& calc);
// The editor closed without OK or Cancel: the line stays open as text and
// the kept object is let go (ENTER reads the text).
void leaveEditOpen(Calculator& calc);
// The text the editor and the clipboard give an object: the standard
// format's, 12 significant digits, whatever the display format is.
std::string editText(const CalcObject& obj);
// Pasted text, typed as any key types: stack browsing ends first.
void typePaste(Calculator& calc, const std::string& text);

// What typeText types of `text`: all but the control characters (below 32,
// and 127), which are never typed.
std::string typeableOnly(std::string_view text);

// Display line 6 = the command line with CURSOR_MARK at the cursor. Code
// that changes commandLine or cursor directly calls it afterwards.
void showCommandLine(Calculator& calc);

} // namespace rirezi
