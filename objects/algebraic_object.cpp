#include "objects/algebraic_object.h"

#include <array>
#include <cmath>

#include "objects/diagnostics.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

struct OperatorInfo {
    OperatorKind kind;
    const char* text;
    int precedence; // larger binds more tightly
};

// One row per operator kind, in enum order.
constexpr std::array<OperatorInfo, OPERATOR_KIND_COUNT> kOperators{{
    {OP_QUOTE, "", 0},   {OP_ADD, "+", 70},      {OP_SUB, "-", 70},     {OP_DIV, "/", 80},
    {OP_MUL, "*", 80},   {OP_EQUATION, "=", 10}, {OP_CALL, "f()", 100}, {OP_NEG, "-", 90},
    {OP_PLUS, "+", 90},  {OP_POW, "^", 95},      {OP_PAREN, "()", 100}, {OP_GT, ">", 60},
    {OP_LT, "<", 60},    {OP_GE, ">=", 60},      {OP_LE, "<=", 60},     {OP_NE, "!=", 50},
    {OP_EQ, "==", 50},   {OP_AND, " AND ", 30},  {OP_OR, " OR ", 20},   {OP_XOR, " XOR ", 25},
    {OP_ARGS, ";", 100},
}};

constexpr bool tableInEnumOrder() {
    for (std::size_t i = 0; i < kOperators.size(); ++i)
        if (kOperators[i].kind != i) return false;
    return true;
}
static_assert(tableInEnumOrder(), "operator table rows must follow OperatorKind");

const AlgebraicObject* asNode(const CalcObject* obj) {
    return obj && obj->type == TYPE_ALGEBRAIC ? static_cast<const AlgebraicObject*>(obj) : nullptr;
}

AlgebraicObject* asNode(CalcObject* obj) {
    return obj && obj->type == TYPE_ALGEBRAIC ? static_cast<AlgebraicObject*>(obj) : nullptr;
}

// Taking an operand: an expression contributes its root, anything else itself.
ObjectPtr takeOperand(ObjectPtr operand) {
    if (operand && operand->type == TYPE_ALGEBRAIC) {
        auto* top = static_cast<AlgebraicObject*>(operand.get());
        if (top->kind() == OP_QUOTE && top->right()) return top->releaseRight();
    }
    return operand;
}

bool isNonAssociative(OperatorKind kind) {
    return kind == OP_SUB || kind == OP_DIV || (kind >= OP_GT && kind <= OP_EQ);
}

bool isRightAssociative(OperatorKind kind) { return kind == OP_POW || kind == OP_EQUATION; }

// The parenthesis rule: an operand that binds less tightly than its operator
// is wrapped. At equal precedence the operand on the side the parser would
// not group is wrapped as well, so that the text reads back as this tree:
// A-(B-C), A/(B*C), (A^B)^C. A negative number as the base of a power is
// wrapped too: -2^X would read back as -(2^X).
bool needsParens(const CalcObject* operand, OperatorKind kind, bool onLeft) {
    if (const AlgebraicObject* node = asNode(operand)) {
        int inner = operatorPrecedence(node->kind());
        int outer = operatorPrecedence(kind);
        if (inner < outer) return true;
        if (inner > outer) return false;
        return onLeft ? isRightAssociative(kind) : isNonAssociative(kind);
    }
    if (onLeft && kind == OP_POW && operand && operand->type == TYPE_REAL)
        return std::signbit(static_cast<const RealObject*>(operand)->value);
    return false;
}

ObjectPtr wrapIfNeeded(ObjectPtr operand, OperatorKind kind, bool onLeft) {
    if (!needsParens(operand.get(), kind, onLeft)) return operand;
    return std::make_unique<AlgebraicObject>(OP_PAREN, nullptr, std::move(operand));
}

// The comparison and equation signs are not name terminators: a name runs on
// over "<", ">", "=" and "!", so 'A<B' would read back as one name. When the
// text left of such a sign ends in a name (or in INF or NAN, which are read
// as names first), a blank keeps the two apart: 'A <B', '2<B', 'X+1 =Y'.
bool endsInName(const CalcObject* obj) {
    while (obj) {
        switch (obj->type) {
        case TYPE_NAME: return true;
        case TYPE_REAL: {
            std::string text = obj->toText();
            return !text.empty() && text.back() >= 'A' && text.back() <= 'Z';
        }
        case TYPE_ALGEBRAIC: {
            auto* node = static_cast<const AlgebraicObject*>(obj);
            if (node->kind() == OP_PAREN || node->kind() == OP_CALL) return false;
            obj = node->right();
            break;
        }
        default: return false;
        }
    }
    return false;
}

bool isRelation(OperatorKind kind) {
    return kind == OP_EQUATION || (kind >= OP_GT && kind <= OP_EQ);
}

} // namespace

const char* operatorText(OperatorKind kind) {
    return kind < OPERATOR_KIND_COUNT ? kOperators[kind].text : "";
}

int operatorPrecedence(OperatorKind kind) {
    return kind < OPERATOR_KIND_COUNT ? kOperators[kind].precedence : 0;
}

std::uint32_t expressionHeight(const CalcObject& obj) {
    const AlgebraicObject* node = asNode(&obj);
    return node ? node->height() : 0;
}

std::uint32_t expressionNodes(const CalcObject& obj) {
    const AlgebraicObject* node = asNode(&obj);
    return node ? node->nodes() : 1;
}

AlgebraicObject::AlgebraicObject(OperatorKind kind, ObjectPtr left, ObjectPtr right)
    : CalcObject(TYPE_ALGEBRAIC), left_(std::move(left)), right_(std::move(right)), kind_(kind) {
    std::uint32_t below = 0;
    nodes_ = 1;
    if (left_) {
        below = expressionHeight(*left_);
        nodes_ += expressionNodes(*left_);
    }
    if (right_) {
        below = std::max(below, expressionHeight(*right_));
        nodes_ += expressionNodes(*right_);
    }
    height_ = below + 1;
}

// The text is built with an explicit work list rather than by recursion, so
// its cost is linear in the text and no depth can exhaust the C++ stack.
// A piece is either a fixed text or an object still to be written.
std::string AlgebraicObject::toText() const {
    struct Piece {
        const CalcObject* obj;
        const char* text;
    };
    std::vector<Piece> todo{{this, nullptr}};
    std::string out;
    while (!todo.empty()) {
        Piece piece = todo.back();
        todo.pop_back();
        if (!piece.obj) {
            out += piece.text;
            continue;
        }
        if (piece.obj->type == TYPE_NAME) {
            out += static_cast<const NameObject*>(piece.obj)->name(); // bare inside expressions
            continue;
        }
        if (piece.obj->type != TYPE_ALGEBRAIC) {
            out += piece.obj->toText();
            continue;
        }
        auto* node = static_cast<const AlgebraicObject*>(piece.obj);
        const OperatorKind kind = node->kind();
        auto text = [](const char* t) { return Piece{nullptr, t}; };
        auto child = [](const CalcObject* c) { return Piece{c, c ? nullptr : ""}; };
        // Pushed last piece first.
        switch (kind) {
        case OP_QUOTE: todo.insert(todo.end(), {text("'"), child(node->right()), text("'")}); break;
        case OP_NEG:
        case OP_PLUS:
            todo.insert(todo.end(), {child(node->right()), text(operatorText(kind))});
            break;
        case OP_PAREN: todo.insert(todo.end(), {text(")"), child(node->right()), text("(")}); break;
        case OP_CALL:
            todo.insert(todo.end(),
                        {text(")"), child(node->right()), text("("), child(node->left())});
            break;
        default: {
            const char* gap = isRelation(kind) && endsInName(node->left()) ? " " : "";
            todo.insert(todo.end(), {child(node->right()), text(operatorText(kind)), text(gap),
                                     child(node->left())});
        }
        }
    }
    return out;
}

ObjectPtr AlgebraicObject::duplicate() const {
    std::string text;
    return copyWithText(text);
}

// Copies the subtree, writing its diagnostic lines inner nodes first, and
// gives back the copy's text. Each node's line is put together from the
// texts its children just gave back, so no subtree is walked twice.
AlgebraicPtr AlgebraicObject::copyWithText(std::string& text) const {
    std::string leftText, rightText;
    ObjectPtr l = copyChild(left_.get(), leftText);
    ObjectPtr r = copyChild(right_.get(), rightText);
    auto copy = std::make_unique<AlgebraicObject>(kind_, std::move(l), std::move(r));
    switch (kind_) {
    case OP_QUOTE: text = "'" + rightText + "'"; break;
    case OP_NEG:
    case OP_PLUS: text = operatorText(kind_) + rightText; break;
    case OP_PAREN: text = "(" + rightText + ")"; break;
    case OP_CALL: text = leftText + "(" + rightText + ")"; break;
    default: {
        const char* gap = isRelation(kind_) && endsInName(copy->left()) ? " " : "";
        text = leftText + gap + operatorText(kind_) + rightText;
    }
    }
    diagnosticStream() << "CA -> " << text << '\n';
    return copy;
}

// A child's copy and its text as part of an expression (names bare).
ObjectPtr AlgebraicObject::copyChild(const CalcObject* child, std::string& text) {
    if (!child) return nullptr;
    if (child->type == TYPE_ALGEBRAIC)
        return static_cast<const AlgebraicObject*>(child)->copyWithText(text);
    text =
        child->type == TYPE_NAME ? static_cast<const NameObject*>(child)->name() : child->toText();
    return child->duplicate();
}

AlgebraicPtr buildBinary(ObjectPtr left, ObjectPtr right, OperatorKind kind) {
    ObjectPtr l = wrapIfNeeded(takeOperand(std::move(left)), kind, true);
    ObjectPtr r = wrapIfNeeded(takeOperand(std::move(right)), kind, false);
    auto node = std::make_unique<AlgebraicObject>(kind, std::move(l), std::move(r));
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(node));
}

AlgebraicPtr buildUnary(ObjectPtr operand, OperatorKind kind) {
    ObjectPtr x = takeOperand(std::move(operand));
    if (kind == OP_NEG) {
        if (AlgebraicObject* node = asNode(x.get()); node && node->kind() == OP_NEG) {
            // The two negations cancel; brackets that only served the inner
            // minus go with it, so -(-(A+B)) shows 'A+B'.
            ObjectPtr inner = node->releaseRight();
            if (AlgebraicObject* paren = asNode(inner.get()); paren && paren->kind() == OP_PAREN)
                inner = paren->releaseRight();
            return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(inner));
        }
    }
    if (const AlgebraicObject* node = asNode(x.get());
        node && operatorPrecedence(node->kind()) < operatorPrecedence(kind))
        x = std::make_unique<AlgebraicObject>(OP_PAREN, nullptr, std::move(x));
    auto node = std::make_unique<AlgebraicObject>(kind, nullptr, std::move(x));
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(node));
}

AlgebraicPtr buildCall(std::string name, std::vector<ObjectPtr> args) {
    ObjectPtr chain;
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        ObjectPtr arg = takeOperand(std::move(*it));
        chain = chain ? std::make_unique<AlgebraicObject>(OP_ARGS, std::move(arg), std::move(chain))
                      : std::move(arg);
    }
    auto call = std::make_unique<AlgebraicObject>(
        OP_CALL, std::make_unique<NameObject>(std::move(name)), std::move(chain));
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, std::move(call));
}

AlgebraicPtr quoteExpression(ObjectPtr value) {
    return std::make_unique<AlgebraicObject>(OP_QUOTE, nullptr, takeOperand(std::move(value)));
}

ObjectPtr finishSymbolic(AlgebraicPtr built) {
    if (tooDeep(*built)) return makeError();
    return built->duplicate();
}

} // namespace rirezi
