#include "objects/eval.h"

#include <cmath>
#include <numeric>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/engine_seam.h"
#include "objects/functions.h"
#include "objects/operators.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

// An argument of a function application. A bare name stands for itself as
// an expression, so EVAL of 'SIN(X)' gives 'SIN(X)' back, as 'X+1' does.
ObjectPtr asArgument(ObjectPtr value) {
    if (value && value->type == TYPE_NAME) return quoteExpression(std::move(value));
    return value;
}

// The value handed on as the value of a node that only passes its operand
// through. The copy the value stands for is not made: the value is not
// used anywhere else, and copying at every level of brackets made nested
// brackets quadratic. Its diagnostic lines are written all the same.
ObjectPtr passOn(ObjectPtr value) {
    if (!value) return makeError();
    writeCopyLines(*value);
    return value;
}

// Evaluation with a work list instead of recursion: one frame per node
// whose operands are being evaluated, children first, left to right, as a
// recursive evaluation would go. A function application evaluates the
// arguments of its separator chain as its operands.
class Evaluation {
  public:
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
                    frame.values.push_back(operand ? operand->evaluate() : nullptr);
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
        if (frame.node->kind() == OP_CALL) return call(frame.function, frame.values);
        return combine(frame.node->kind(), std::move(frame.values[0]), std::move(frame.values[1]));
    }

    static ObjectPtr call(const NamedFunction& fn, std::vector<ObjectPtr>& values) {
        for (ObjectPtr& value : values) {
            value = asArgument(std::move(value));
            if (!value) return makeError();
        }
        if (fn.unary && values.size() == 1) return fn.unary(*values[0]);
        if (fn.binary && values.size() == 2) return fn.binary(*values[0], *values[1]);
        return makeError();
    }

    static ObjectPtr combine(OperatorKind kind, ObjectPtr l, ObjectPtr r) {
        const bool both = l && r;
        switch (kind) {
        case OP_QUOTE:
        case OP_PLUS:
        case OP_PAREN: return passOn(std::move(r));
        case OP_ADD:
        case OP_SUB:
        case OP_MUL:
        case OP_DIV:
        case OP_POW: return combineTaking(kind, std::move(l), std::move(r));
        case OP_EQUATION:
            if (!both || isError(*l) || isError(*r)) return makeError();
            // The sides stand for copies of themselves, as in passOn.
            writeCopyLines(*l);
            writeCopyLines(*r);
            return buildBinary(std::move(l), std::move(r), OP_EQUATION);
        case OP_AND: return both ? cmdAnd(*l, *r) : makeError();
        case OP_OR: return both ? cmdOr(*l, *r) : makeError();
        case OP_XOR: return both ? cmdXor(*l, *r) : makeError();
        default: return makeError(); // negation, comparisons: no value
        }
    }

    std::vector<Frame> frames_;
};

} // namespace

ObjectPtr AlgebraicObject::evaluate() const { return Evaluation().run(*this); }

ObjectPtr evalObject(const CalcObject& x) {
    return x.type == TYPE_ALGEBRAIC ? x.evaluate() : makeError();
}

} // namespace rirezi
