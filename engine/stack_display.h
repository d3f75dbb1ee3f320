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

// One stack line for `level`; `marked` puts the browsing mark in it.
std::string stackLine(const Calculator& calc, int level, bool marked);

// Rewrites `count` stack lines, the lowest one showing level `first`.
void redrawStack(Calculator& calc, int first, int count);

// Display line 0 (the annunciators L, R and a) and line 1 ("RAD" in
// radians) from the key and angle states.
void rebuildAnnunciators(Calculator& calc);
void rebuildModeLine(Calculator& calc);

void viewUp(Calculator& calc);
void viewDown(Calculator& calc);

} // namespace rirezi
