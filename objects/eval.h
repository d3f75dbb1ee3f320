#pragma once
// EVAL and ->Q.

#include "objects/calc_object.h"

namespace rirezi {

// The value of an expression; every other type is rejected.
ObjectPtr evalObject(const CalcObject& x);
// A real as the expression 'p/q'; every other type is rejected.
ObjectPtr toFraction(const CalcObject& x);

} // namespace rirezi
