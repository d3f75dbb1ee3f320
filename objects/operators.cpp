// Placeholder until the operator tables land.
#include "objects/operators.h"

namespace rirezi {

ObjectPtr add(const CalcObject&, const CalcObject&) { return makeError(); }
ObjectPtr subtract(const CalcObject&, const CalcObject&) { return makeError(); }
ObjectPtr multiply(const CalcObject&, const CalcObject&) { return makeError(); }
ObjectPtr divide(const CalcObject&, const CalcObject&) { return makeError(); }
ObjectPtr power(const CalcObject&, const CalcObject&) { return makeError(); }
ObjectPtr square(const CalcObject&) { return makeError(); }
ObjectPtr inverse(const CalcObject&) { return makeError(); }
void maskFloatingPointTraps() {}

} // namespace rirezi
