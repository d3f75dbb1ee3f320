#pragma once
// The one form of every operation function: arguments by reference, never
// changed or kept; the result is a new object, never null, an ErrorObject
// when the argument types are not accepted.

#include "objects/calc_object.h"

namespace rirezi {

using NullaryOp = ObjectPtr (*)();
using UnaryOp = ObjectPtr (*)(const CalcObject& x);
using BinaryOp = ObjectPtr (*)(const CalcObject& a, const CalcObject& b);
// The arithmetic operators' command form, on operands taken off the stack:
// a symbolic result takes them over (they are left null) instead of
// copying them; any other result leaves them as they were.
using TakingOp = ObjectPtr (*)(ObjectPtr& a, ObjectPtr& b);

} // namespace rirezi
