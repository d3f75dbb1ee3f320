#include "objects/eval.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "engine/commands.h"
#include "objects/algebraic_object.h"
#include "objects/functions.h"
#include "objects/operators.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

// An argument of a function application. A bare name stands for itself as
// an expression, so EVAL of 'SIN(X)' gives 'SIN(X)' back, as 'X+1' does.
ObjectPtr asArgument(ObjectPtr value) {
    if (value->type == TYPE_NAME) return quoteExpression(std::move(value));
    return value;
}

// Flattens the OP_ARGS chain under a call and evaluates every argument.
std::vector<ObjectPtr> evaluateArguments(const CalcObject* args) {
    std::vector<ObjectPtr> values;
    while (args && args->type == TYPE_ALGEBRAIC &&
           static_cast<const AlgebraicObject*>(args)->kind() == OP_ARGS) {
        auto* node = static_cast<const AlgebraicObject*>(args);
        values.push_back(asArgument(node->left()->evaluate()));
        args = node->right();
    }
    if (args) values.push_back(asArgument(args->evaluate()));
    return values;
}

ObjectPtr evaluateCall(const AlgebraicObject& call) {
    const CalcObject* name = call.left();
    if (!name || name->type != TYPE_NAME) return makeError();
    // The function is the command of that name: one table for keys and
    // expressions alike.
    const Command* fn = findFunction(static_cast<const NameObject*>(name)->name());
    if (!fn) return makeError();
    std::vector<ObjectPtr> args = evaluateArguments(call.right());
    if (fn->wrapper == WRAP_UNARY && args.size() == 1) return fn->unary(*args[0]);
    if (fn->wrapper == WRAP_BINARY && args.size() == 2) return fn->binary(*args[0], *args[1]);
    return makeError();
}

} // namespace

ObjectPtr AlgebraicObject::evaluate() const {
    if (kind_ == OP_CALL) return evaluateCall(*this);

    ObjectPtr l = left_ ? left_->evaluate() : nullptr;
    ObjectPtr r = right_ ? right_->evaluate() : nullptr;
    const bool both = l && r;
    switch (kind_) {
    case OP_QUOTE:
    case OP_PLUS:
    case OP_PAREN: return r ? r->duplicate() : makeError();
    case OP_ADD:
    case OP_SUB:
    case OP_MUL:
    case OP_DIV:
    case OP_POW: return combineTaking(kind_, std::move(l), std::move(r));
    case OP_EQUATION:
        if (!both || isError(*l) || isError(*r)) return makeError();
        return buildBinary(l->duplicate(), r->duplicate(), OP_EQUATION);
    case OP_AND: return both ? cmdAnd(*l, *r) : makeError();
    case OP_OR: return both ? cmdOr(*l, *r) : makeError();
    case OP_XOR: return both ? cmdXor(*l, *r) : makeError();
    default: return makeError(); // negation, comparisons: no value
    }
}

ObjectPtr evalObject(const CalcObject& x) {
    return x.type == TYPE_ALGEBRAIC ? x.evaluate() : makeError();
}

} // namespace rirezi
