// Placeholder until evaluation lands.
#include "objects/eval.h"

#include "objects/algebraic_object.h"

namespace rirezi {

ObjectPtr AlgebraicObject::evaluate() const { return makeError(); }
ObjectPtr evalObject(const CalcObject&) { return makeError(); }
ObjectPtr toFraction(const CalcObject&) { return makeError(); }

} // namespace rirezi
