#pragma once
// EVAL and ->Q.

#include "objects/calc_object.h"

namespace rirezi {

// The value of an expression, computed node by node: a negation is its
// operand times -1, as NEG gives. A node around a name without a value
// stays, with the values of its operands ('X*(1+1)' gives 'X*2'). A node
// that cannot be computed otherwise ('1/0', '2>1', SIN of two arguments)
// makes the whole an ErrorObject. Every other type is rejected. Operands
// are never copied on the way, so the time is linear in the nodes.
ObjectPtr evalObject(const CalcObject& x);
// A real as the expression 'p/q'; every other type is rejected.
ObjectPtr toFraction(const CalcObject& x);

} // namespace rirezi
