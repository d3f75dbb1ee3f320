#pragma once
// The text an object is edited and copied as: the standard number format
// (12 significant digits), whatever format the display uses, so that
// taking an object into the editor or onto the clipboard loses no digits.

#include <string>

#include "objects/calc_object.h"

namespace rirezi {

// obj's text as the standard format writes it, binary integers in the
// current base (exact in any). The display modes are the same afterwards.
std::string standardText(const CalcObject& obj);

} // namespace rirezi
