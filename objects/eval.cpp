#include "objects/eval.h"

#include <cmath>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/engine_seam.h"
#include "objects/functions.h"
#include "objects/operators.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

// An operand or argument as a value: a bare name stands for itself as an
// expression, so EVAL of 'SIN(X)' gives 'SIN(X)' back, as 'X+1' does, and
// 'X*2' stays 'X*2'.
ObjectPtr asArgument(ObjectPtr value) {
    if (value && value->type == TYPE_NAME) return quoteExpression(std::move(value));
    return value;
}

bool isSymbolic(const CalcObject& value) { return value.type == TYPE_ALGEBRAIC; }

// The value handed on as the value of a node that only passes its operand
// through. The copy the value stands for is not made: the value is not
// used anywhere else, and copying at every level of brackets made nested
// brackets quadratic. Its diagnostic lines are written all the same.
ObjectPtr passOn(ObjectPtr value) {
    if (!value) return makeError();
    writeCopyLines(*value);
    return value;
}

// A symbolic value built from operands given up by the evaluation, so no
// level copies what lies below it; an ErrorObject beyond the limits.
ObjectPtr limited(AlgebraicPtr built) {
    if (tooDeep(*built)) return makeError();
    return built;
}

// A negation has the value NEG gives its operand: the operand times -1. An
// operand without a value keeps its minus: EVAL of '-X' is '-X'.
ObjectPtr negate(ObjectPtr operand) {
    if (!operand || isError(*operand)) return makeError();
    operand = asArgument(std::move(operand));
    if (isSymbolic(*operand)) return limited(buildUnary(std::move(operand), OP_NEG));
    return multiply(*operand, RealObject(-1.0));
}

// How a function applied to an expression is written. Most functions give
// their own call, NAME(X); these few give the formula they stand for, as the
// commands do on the stack.
enum SymbolicForm {
    FORM_CALL,        // NAME(X), NAME(X;Y)
    FORM_POWER_OF_E,  // EXP: e^X
    FORM_POWER_OF_10, // 10^: 10^X
    FORM_SQUARE,      // SQ: X^2
    FORM_INVERSE,     // INV: 1/X
    FORM_ROOT,        // XROOT: X^(1/N)
    FORM_AND,         // AND: X AND Y
    FORM_OR,          // OR: X OR Y
    FORM_XOR,         // XOR: X XOR Y
    FORM_VALUE,       // EVAL: the argument's value, already computed
    SYMBOLIC_FORM_COUNT
};

struct FormRow {
    SymbolicForm form;
    UnaryOp unary;
    BinaryOp binary;
};

// One row per form but FORM_CALL, in enum order: the function it belongs to.
constexpr FormRow kForms[] = {
    {FORM_POWER_OF_E, cmdExp, nullptr}, {FORM_POWER_OF_10, cmdAlog, nullptr},
    {FORM_SQUARE, square, nullptr},     {FORM_INVERSE, inverse, nullptr},
    {FORM_ROOT, nullptr, cmdXroot},     {FORM_AND, nullptr, cmdAnd},
    {FORM_OR, nullptr, cmdOr},          {FORM_XOR, nullptr, cmdXor},
    {FORM_VALUE, evalObject, nullptr},
};

constexpr bool formsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kForms); ++i)
        if (kForms[i].form != i + 1) return false;
    return std::size(kForms) + 1 == SYMBOLIC_FORM_COUNT;
}
static_assert(formsInEnumOrder(), "form rows must follow SymbolicForm, after FORM_CALL");

SymbolicForm formOf(const NamedFunction& fn) {
    for (const FormRow& row : kForms)
        if ((fn.unary && row.unary == fn.unary) || (fn.binary && row.binary == fn.binary))
            return row.form;
    return FORM_CALL;
}

ObjectPtr real(double v) { return std::make_unique<RealObject>(v); }

// The function applied to arguments of which at least one has no value,
// built from the arguments themselves. Writing the result as text and
// reading it back, as the commands do, copied the whole argument at every
// level of nested functions. A function that takes no expression keeps its
// call all the same: its arguments may have a value later.
ObjectPtr symbolicApplication(const std::string& name, const NamedFunction& fn,
                              std::vector<ObjectPtr>& args) {
    switch (formOf(fn)) {
    case FORM_POWER_OF_E:
        return limited(buildBinary(std::make_unique<NameObject>("e"), std::move(args[0]), OP_POW));
    case FORM_POWER_OF_10: return limited(buildBinary(real(10), std::move(args[0]), OP_POW));
    case FORM_SQUARE: return limited(buildBinary(std::move(args[0]), real(2), OP_POW));
    case FORM_INVERSE: return limited(buildBinary(real(1), std::move(args[0]), OP_DIV));
    case FORM_ROOT: {
        ObjectPtr exponent = buildBinary(real(1), std::move(args[1]), OP_DIV);
        return limited(buildBinary(std::move(args[0]), std::move(exponent), OP_POW));
    }
    case FORM_AND: return limited(buildBinary(std::move(args[0]), std::move(args[1]), OP_AND));
    case FORM_OR: return limited(buildBinary(std::move(args[0]), std::move(args[1]), OP_OR));
    case FORM_XOR: return limited(buildBinary(std::move(args[0]), std::move(args[1]), OP_XOR));
    case FORM_VALUE: return std::move(args[0]);
    default: return limited(buildCall(name, std::move(args)));
    }
}

// Evaluation with a work list instead of recursion: one frame per node
// whose operands are being evaluated, children first, left to right, as a
// recursive evaluation would go. A function application evaluates the
// arguments of its separator chain as its operands.
class Evaluation {
  public:
    // Without stored values every name stays a name.
    explicit Evaluation(const StoredValues* stored = nullptr) : stored_(stored) {}

    ObjectPtr run(const AlgebraicObject& root) {
        frames_.reserve(root.height());
        if (ObjectPtr refused = open(root)) return refused;
        for (;;) {
            Frame& frame = frames_.back();
            if (frame.values.size() < frame.operands.size()) {
                const CalcObject* operand = frame.operands[frame.values.size()];
                if (operand && operand->type == TYPE_ALGEBRAIC) {
                    // Either a frame is added, after which `frame` is not
                    // used, or the operand is refused at once.
                    if (ObjectPtr refused = open(static_cast<const AlgebraicObject&>(*operand)))
                        frame.values.push_back(std::move(refused));
                } else {
                    frame.values.push_back(leafValue(operand));
                }
                continue;
            }
            ObjectPtr value = combine(frame);
            frames_.pop_back();
            if (frames_.empty()) return value;
            frames_.back().values.push_back(std::move(value));
        }
    }

  private:
    // A leaf's value: its copy, or for a name with a stored value a copy of
    // that value, within the evaluation's budget of copied nodes.
    ObjectPtr leafValue(const CalcObject* leaf) {
        if (!leaf) return nullptr;
        if (leaf->type == TYPE_NAME && stored_) {
            const auto& name = static_cast<const NameObject&>(*leaf).name();
            if (const CalcObject* value = stored_->valueOf(name)) {
                const std::uint32_t nodes = expressionNodes(*value);
                if (nodes > MAX_EXPRESSION_NODES - copiedNodes_) return makeError();
                copiedNodes_ += nodes;
                return value->duplicate();
            }
        }
        return leaf->evaluate();
    }

    struct Frame {
        const AlgebraicObject* node;
        NamedFunction function; // for OP_CALL
        std::vector<const CalcObject*> operands;
        std::vector<ObjectPtr> values; // of the first operands, in order
    };

    // A frame for the node, or at once an ErrorObject for a call of no
    // known function (its arguments are then not evaluated).
    ObjectPtr open(const AlgebraicObject& node) {
        Frame frame{&node, {}, {}, {}};
        if (node.kind() == OP_CALL) {
            const CalcObject* name = node.left();
            if (!name || name->type != TYPE_NAME) return makeError();
            // The function is the command of that name: one table for keys
            // and expressions alike.
            frame.function = functionNamed(static_cast<const NameObject*>(name)->name());
            if (!frame.function.unary && !frame.function.binary) return makeError();
            const CalcObject* args = node.right();
            while (args && args->type == TYPE_ALGEBRAIC &&
                   static_cast<const AlgebraicObject*>(args)->kind() == OP_ARGS) {
                auto* separator = static_cast<const AlgebraicObject*>(args);
                frame.operands.push_back(separator->left());
                args = separator->right();
            }
            if (args) frame.operands.push_back(args);
        } else {
            frame.operands = {node.left(), node.right()};
        }
        frames_.push_back(std::move(frame));
        return nullptr;
    }

    static ObjectPtr combine(Frame& frame) {
        if (frame.node->kind() == OP_CALL) return call(frame);
        return combine(frame.node->kind(), std::move(frame.values[0]), std::move(frame.values[1]));
    }

    static ObjectPtr call(Frame& frame) {
        const NamedFunction& fn = frame.function;
        std::vector<ObjectPtr>& values = frame.values;
        if (values.size() != (fn.unary ? 1u : 2u)) return makeError();
        bool symbolic = false;
        for (ObjectPtr& value : values) {
            value = asArgument(std::move(value));
            if (!value || isError(*value)) return makeError();
            symbolic = symbolic || isSymbolic(*value);
        }
        if (symbolic) {
            const auto& name = static_cast<const NameObject&>(*frame.node->left()).name();
            return symbolicApplication(name, fn, values);
        }
        if (fn.unary) return fn.unary(*values[0]);
        return fn.binary(*values[0], *values[1]);
    }

    // An operator node whose operands are evaluated. Where an operand has no
    // value and the operator cannot combine it, the node is kept with the
    // operands' values: 'A>B', 'X^(1,2)'. Otherwise a node that cannot be
    // computed ('2>1', '1/0') gives an ErrorObject.
    static ObjectPtr combine(OperatorKind kind, ObjectPtr l, ObjectPtr r) {
        switch (kind) {
        case OP_QUOTE:
        case OP_PLUS:
        case OP_PAREN: return passOn(std::move(r));
        case OP_NEG: return negate(std::move(r));
        default: break;
        }
        if (!l || !r || isError(*l) || isError(*r)) return makeError();
        l = asArgument(std::move(l));
        r = asArgument(std::move(r));
        const bool symbolic = isSymbolic(*l) || isSymbolic(*r);
        switch (kind) {
        case OP_ADD:
        case OP_SUB:
        case OP_MUL:
        case OP_DIV:
        case OP_POW: {
            ObjectPtr value = combineKeeping(kind, l, r);
            if (!isError(*value) || !symbolic) return value;
            return limited(buildBinary(std::move(l), std::move(r), kind));
        }
        case OP_EQUATION:
            // The sides stand for copies of themselves, as in passOn.
            writeCopyLines(*l);
            writeCopyLines(*r);
            return limited(buildBinary(std::move(l), std::move(r), OP_EQUATION));
        case OP_AND:
        case OP_OR:
        case OP_XOR:
            if (symbolic) return limited(buildBinary(std::move(l), std::move(r), kind));
            return logical(kind, *l, *r);
        default: // the comparisons: no value
            if (symbolic) return limited(buildBinary(std::move(l), std::move(r), kind));
            return makeError();
        }
    }

    static ObjectPtr logical(OperatorKind kind, const CalcObject& l, const CalcObject& r) {
        switch (kind) {
        case OP_AND: return cmdAnd(l, r);
        case OP_OR: return cmdOr(l, r);
        default: return cmdXor(l, r);
        }
    }

    std::vector<Frame> frames_;
    const StoredValues* stored_;
    std::uint32_t copiedNodes_ = 0; // of stored values taken in, at most MAX_EXPRESSION_NODES
};

} // namespace

ObjectPtr AlgebraicObject::evaluate() const { return Evaluation().run(*this); }

ObjectPtr evalObject(const CalcObject& x) {
    return x.type == TYPE_ALGEBRAIC ? x.evaluate() : makeError();
}

ObjectPtr evalObject(const CalcObject& x, const StoredValues& stored) {
    switch (x.type) {
    case TYPE_ALGEBRAIC: return Evaluation(&stored).run(static_cast<const AlgebraicObject&>(x));
    case TYPE_NAME:
        if (const CalcObject* value = stored.valueOf(static_cast<const NameObject&>(x).name()))
            return value->duplicate();
        return makeError();
    default: return makeError();
    }
}

} // namespace rirezi
