#pragma once
// The display lines' fonts, sized from their fields rather than from the
// template's point sizes, so that the display reads like a calculator's: a
// stack line of the display width fills its field, and so do the top lines'
// 30 characters, each font no higher than the lowest of its fields.

#include "engine/calculator.h"
#include "shell/windows/face.h"

namespace rirezi {

inline constexpr int FACE_TOP_LINE_COLUMNS = 30; // annunciator, mode and path lines

// How many characters the stack lines' font is sized for: a padded line of
// the display width, or a line cut to a long object's end, when that is longer.
int stackLineColumns(const Calculator& calc);

// Sizes the fonts of the seven display fields for the fields' present size
// and the calculator's display width, and lets the fields hold lines of any
// length. The face runs it when it has loaded and when its size changes;
// whoever changes `displayWidth` runs it after.
void fitDisplayFonts(Face& face);

} // namespace rirezi
