#pragma once
// Where the keyboard's "-" and "+" belong to what is being typed rather
// than to the keys: a sign typed into an open command line right after the
// exponent letter of a number ("5e-3", "1E+5"), or inside an unclosed "("
// (the parts of a complex literal, "(1,-2)"). There the routing types the
// character; elsewhere it runs its key (SUB, ADD) as a click does.

#include "engine/calculator.h"

namespace rirezi {

// True when the cursor of the open command line stands directly after an
// "E" or "e" that follows the digits or decimal point of a number, or
// inside a "(" not yet closed (parentheses between quotes do not count).
// False with no command line open.
bool signTypedAtCursor(const Calculator& calc);

} // namespace rirezi
