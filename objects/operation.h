#pragma once
// The one form of every operation function: arguments by reference, never
// changed or kept; the result is a new object, never null, an ErrorObject
// when the argument types are not accepted.

#include "objects/calc_object.h"

namespace rirezi {

using NullaryOp = ObjectPtr (*)();
using UnaryOp = ObjectPtr (*)(const CalcObject& x);
using BinaryOp = ObjectPtr (*)(const CalcObject& a, const CalcObject& b);

} // namespace rirezi
