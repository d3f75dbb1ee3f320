#pragma once
// The four stack lines (display lines 3 to 6): level number, colon and the
// object's text, right-aligned to the display width, with the browsing mark;
// and the annunciator and mode lines (0 and 1) as the keys leave them.

#include <string>

#include "engine/calculator.h"

namespace rirezi {

// Shown at the cursor in the command line and in place of the colon on the
// browsed level.
inline constexpr char CURSOR_MARK = 0x10;

// How long a stack line is when its object's text is too long for the
// width: width - 2 characters as a padded line, never fewer than 21.
int cutLineLength(const Calculator& calc);

// One stack line for `level`; `marked` puts the browsing mark in it.
std::string stackLine(const Calculator& calc, int level, bool marked);

// Rewrites `count` stack lines, the lowest one showing level `first`.
void redrawStack(Calculator& calc, int first, int count);

// The stack lines after a change of mode or state: levels 1 to 4, or 1 to
// 3 above an open command line, which is left as it is.
void redrawLevels(Calculator& calc);

// Display line 0 (the annunciators L, R and a) and line 1 ("RAD" in
// radians) from the key and angle states.
void rebuildAnnunciators(Calculator& calc);
void rebuildModeLine(Calculator& calc);
// Both, unless an error shown by the current key occupies the two lines.
void rebuildStatusLines(Calculator& calc);

// The object display line `line` (3 to 6) shows, from what the stack display
// last drew there; null when the line shows no object, or no longer the one
// it was drawn from (the command line over it, an error, another object).
const CalcObject* objectOnDisplayLine(const Calculator& calc, int line);

void viewUp(Calculator& calc);
void viewDown(Calculator& calc);

} // namespace rirezi
