#pragma once
// AlgebraicObject: a symbolic expression such as 'X+2*Y'.
//
// One class serves as the object on the stack (the top node, kind OP_QUOTE,
// whose `right` is the root) and as every operator node inside it. Leaves are
// reals, complex numbers, binary integers and value-less names. A function
// application is an OP_CALL node: `left` is the function's name, `right` its
// argument, or a right-leaning chain of OP_ARGS nodes for several arguments.
//
// Nodes are immutable once built, so a node may stand below several
// expressions at once: a node holds its operands as SharedObjects, and an
// expression built over another one (A+B from A and B, a copy for a new
// owner) shares its tree rather than copying it. Every node knows its
// height, so the depth limit below can be checked without walking the tree. Every walk over a
// tree (text, copy, evaluation, destruction) keeps its own work list on the
// heap instead of recursing, so no depth the limit allows can exhaust the
// C++ stack.

#include <cstdint>
#include <string>
#include <vector>

#include "objects/calc_object.h"

namespace rirezi {

enum OperatorKind : std::uint8_t {
    OP_QUOTE = 0,
    OP_ADD = 1,
    OP_SUB = 2,
    OP_DIV = 3,
    OP_MUL = 4,
    OP_EQUATION = 5,
    OP_CALL = 6,
    OP_NEG = 7,
    OP_PLUS = 8,
    OP_POW = 9,
    OP_PAREN = 10,
    OP_GT = 11,
    OP_LT = 12,
    OP_GE = 13,
    OP_LE = 14,
    OP_NE = 15,
    OP_EQ = 16,
    OP_AND = 17, // the infix words; blanks around them keep names apart
    OP_OR = 18,
    OP_XOR = 19,
    OP_ARGS = 20, // argument separator inside OP_CALL
    OPERATOR_KIND_COUNT
};

const char* operatorText(OperatorKind kind);
int operatorPrecedence(OperatorKind kind);

// Expressions deeper than this are refused by every builder's caller, so
// the work lists of the walks stay bounded.
inline constexpr std::uint32_t MAX_EXPRESSION_DEPTH = 10000;
// And larger than this: DUP + doubles an expression, so without a bound a
// few dozen key presses would exhaust memory, and every copy writes a
// diagnostic line per node. A chain as deep as the depth limit still fits.
inline constexpr std::uint32_t MAX_EXPRESSION_NODES = 20480;

class AlgebraicObject final : public CalcObject {
  public:
    AlgebraicObject(OperatorKind kind, SharedObject left, SharedObject right);
    ~AlgebraicObject() override; // takes the subtree apart node by node

    std::string toText() const override; // a top node keeps it while the settings stay
    std::string toTextTail(std::size_t count) const override; // walks from the right
    ObjectPtr duplicate() const override;                     // writes one "CA -> " line per node
    ObjectPtr sharingCopy() const override;                   // a new top node over the same tree
    ObjectPtr evaluate() const override;                      // objects/eval.cpp

    OperatorKind kind() const { return kind_; }
    const CalcObject* left() const { return left_.get(); }
    const CalcObject* right() const { return right_.get(); }
    std::uint32_t height() const { return height_; }
    std::uint32_t nodes() const { return nodes_; } // every object in the tree

    // The operands, shared: a new node over one shares it too.
    const SharedObject& sharedLeft() const { return left_; }
    const SharedObject& sharedRight() const { return right_; }
    // Taking an operand: a top node gives up its root and is then discarded,
    // or takes a new root (takeRoot): the parser builds an expression of
    // many operators over the one top node instead of one per operator.
    SharedObject releaseRight();
    void takeRoot(SharedObject root);

  private:
    struct KeptText;
    void countNodes();
    std::string buildText() const;
    std::string buildTail(std::size_t count) const;

    SharedObject left_;
    SharedObject right_;
    OperatorKind kind_;
    std::uint32_t height_;
    std::uint32_t nodes_;
    mutable std::unique_ptr<KeptText> text_; // top nodes only, once asked for
};

using AlgebraicPtr = std::unique_ptr<AlgebraicObject>;

// Builders: each takes its operands over (callers pass duplicates) and
// returns a new top node.
AlgebraicPtr buildBinary(ObjectPtr left, ObjectPtr right, OperatorKind kind);
AlgebraicPtr buildUnary(ObjectPtr operand, OperatorKind kind);
AlgebraicPtr buildCall(std::string name, std::vector<ObjectPtr> args);
// A top node over an expression value (a top node's root, or a leaf).
AlgebraicPtr quoteExpression(ObjectPtr value);

// Height of an object as an expression operand (0 for leaves), and the
// number of objects in it (1 for leaves).
std::uint32_t expressionHeight(const CalcObject& obj);
std::uint32_t expressionNodes(const CalcObject& obj);
// Beyond the depth or the size limit.
inline bool tooDeep(const CalcObject& obj) {
    return expressionHeight(obj) > MAX_EXPRESSION_DEPTH ||
           expressionNodes(obj) > MAX_EXPRESSION_NODES;
}

// Writes the diagnostic lines that a copy of `obj` would write (none for a
// leaf), without making the copy: for a value that is handed on instead of
// copied once more.
void writeCopyLines(const CalcObject& obj);

// A freshly built symbolic result, with the diagnostic lines of the one
// more copy that every symbolic result leaves; an ErrorObject when it is
// beyond the limits.
ObjectPtr finishSymbolic(AlgebraicPtr built);

} // namespace rirezi
