#pragma once
// The arithmetic operators with their type rules: one function per operator,
// one switch on the tags (left outer, right inner), a new result or an
// ErrorObject. The left operand is stack level 2, the right one level 1.

#include "objects/algebraic_object.h"
#include "objects/calc_object.h"

namespace rirezi {

ObjectPtr add(const CalcObject& left, const CalcObject& right);
ObjectPtr subtract(const CalcObject& left, const CalcObject& right);
ObjectPtr multiply(const CalcObject& left, const CalcObject& right);
ObjectPtr divide(const CalcObject& left, const CalcObject& right);
ObjectPtr power(const CalcObject& base, const CalcObject& exponent);
ObjectPtr square(const CalcObject& x);
ObjectPtr inverse(const CalcObject& x);

// The operator of `kind` (OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_POW) on operands
// the caller gives up: a symbolic result is built from them directly and not
// copied. Used by evaluation, which copies only its final value.
ObjectPtr combineTaking(OperatorKind kind, ObjectPtr left, ObjectPtr right);
// As combineTaking, but operands the operator refuses stay with the caller
// as they were; only a symbolic result takes them over.
ObjectPtr combineKeeping(OperatorKind kind, ObjectPtr& left, ObjectPtr& right);

// The five operators as commands, on operands the stack gave up (TakingOp):
// a symbolic result is built from the operands themselves, with the
// diagnostic lines their copies would have written, so a long sum grows by
// one node per "+" instead of being copied whole. Results are the same as
// add, subtract, multiply, divide and power give.
ObjectPtr addTaking(ObjectPtr& left, ObjectPtr& right);
ObjectPtr subtractTaking(ObjectPtr& left, ObjectPtr& right);
ObjectPtr multiplyTaking(ObjectPtr& left, ObjectPtr& right);
ObjectPtr divideTaking(ObjectPtr& left, ObjectPtr& right);
ObjectPtr powerTaking(ObjectPtr& left, ObjectPtr& right);

// Division by zero, overflow and underflow give IEEE infinities and zeros
// instead of traps. Done once; the operators call it on first use.
void maskFloatingPointTraps();

} // namespace rirezi
