#pragma once
// Variables: STO stores the object of level 2 under the name on level 1.
// The list only grows; the newest entry is listed first.

#include <string>

#include "engine/calculator.h"

namespace rirezi {

// The STO operation: y = level 1 (the name), x = level 2 (the value).
ObjectPtr storeOperation(const CalcObject& y, const CalcObject& x);

int variableCount(const Calculator& calc);
// The i-th newest entry (1 <= i <= count): its name followed by the value's
// text, with no separator ("X5"); the empty text outside that range.
std::string variableText(const Calculator& calc, int i);

} // namespace rirezi
