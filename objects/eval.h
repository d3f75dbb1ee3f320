#pragma once
// EVAL and ->Q.

#include <string_view>

#include "objects/calc_object.h"

namespace rirezi {

// The values stored under names, as an evaluation asks for them: the engine
// answers from its variables list, which the objects never see.
class StoredValues {
  public:
    // The value stored under `name`; null when nothing is.
    virtual const CalcObject* valueOf(std::string_view name) const = 0;

  protected:
    ~StoredValues() = default;
};

// The value of an expression, computed node by node: a negation is its
// operand times -1, as NEG gives. A node around a name without a value
// stays, with the values of its operands ('X*(1+1)' gives 'X*2'). A node
// that cannot be computed otherwise ('1/0', '2>1', SIN of two arguments)
// makes the whole an ErrorObject. Every other type is rejected. Operands
// are never copied on the way, so the time is linear in the nodes.
ObjectPtr evalObject(const CalcObject& x);
// evalObject where names can have values: a name of the expression that has
// a stored value stands for a copy of that value, taken as it is (a stored
// expression is not evaluated again, so a name stored in its own value
// cannot loop). A lone name with a stored value gives a copy of the value;
// one without stays refused. Copies of stored expressions beyond
// MAX_EXPRESSION_NODES nodes in all make the whole an ErrorObject, so the
// time stays linear in the expression and the values it takes in.
ObjectPtr evalObject(const CalcObject& x, const StoredValues& stored);
// A real as the expression 'p/q'; every other type is rejected.
ObjectPtr toFraction(const CalcObject& x);

} // namespace rirezi
