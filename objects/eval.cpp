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

// ->Q: scale by ten until the numerator is whole (the test is made on the
// exact product in extended precision), then reduce by the gcd. The gcd is
// taken on exact 64-bit integers; a numerator that is already whole keeps
// any size ('1E+300/1'). Infinities, NaN and scalings that overflow, or
// that leave the 64-bit range, are rejected.
ObjectPtr toFraction(const CalcObject& x) {
    if (x.type != TYPE_REAL) return makeError();
    double n = static_cast<const RealObject&>(x).value;
    double d = 1.0;
    if (!std::isfinite(n)) return makeError();

    long double exact = n;
    while (std::floor(exact) != exact) {
        exact = static_cast<long double>(n) * 10;
        n = static_cast<double>(exact);
        d *= 10;
        if (!std::isfinite(n) || !std::isfinite(d)) return makeError();
    }

    if (d != 1.0) {
        constexpr double kLimit = 9223372036854775808.0; // 2^63
        if (std::fabs(n) >= kLimit || d >= kLimit) return makeError();
        auto num = static_cast<std::int64_t>(n);
        auto den = static_cast<std::int64_t>(d);
        std::int64_t g = std::gcd(num < 0 ? -num : num, den);
        n = static_cast<double>(num / g);
        d = static_cast<double>(den / g);
    }
    return finishSymbolic(
        buildBinary(std::make_unique<RealObject>(n), std::make_unique<RealObject>(d), OP_DIV));
}

} // namespace rirezi
