// Expressions as deep as the depth limit allows, on a thread with a 1 MiB
// stack: building, reading, copying, text, evaluation, a function, storing,
// comparing and deleting must all fit in it, under the sanitizers too.
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <vector>

#include "engine/commands.h"
#include "engine/parser.h"
#include "engine/variables.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/eval.h"
#include "objects/operators.h"
#include "objects/real_object.h"
#include "tests/support/counting_stream.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi {
namespace {

constexpr std::size_t kStackSize = std::size_t{1} << 20;

// Runs `body` on a thread of its own whose stack is kStackSize bytes.
void onSmallStack(void (*body)()) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kStackSize), 0);
    pthread_t thread;
    auto start = [](void* run) -> void* {
        reinterpret_cast<void (*)()>(run)();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, start, reinterpret_cast<void*>(body)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

std::string repeated(const std::string& piece, std::uint32_t count) {
    std::string out;
    out.reserve(piece.size() * count);
    for (std::uint32_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

ObjectPtr name(const char* n) { return std::make_unique<NameObject>(n); }
ObjectPtr num(double v) { return std::make_unique<RealObject>(v); }

// Each shape is built level by level up to the height asked for, the top
// node included: with the builders the parser uses, or through the
// operators, which take their operands over as evaluation does.

ObjectPtr bin(ObjectPtr l, OperatorKind k, ObjectPtr r) {
    return buildBinary(std::move(l), std::move(r), k);
}

// '1+1+...+1', grouped from the left.
ObjectPtr leftSum(std::uint32_t height) {
    ObjectPtr expr = num(1);
    while (expressionHeight(*expr) < height)
        expr = bin(std::move(expr), OP_ADD, num(1));
    return expr;
}
std::string leftSumText(std::uint32_t height) { return "'1" + repeated("+1", height - 1) + "'"; }

// 'X+1+1+...+1' through the operator.
ObjectPtr symbolicSum(std::uint32_t height) {
    ObjectPtr expr = name("X");
    while (expressionHeight(*expr) < height && !isError(*expr))
        expr = combineTaking(OP_ADD, std::move(expr), num(1));
    return expr;
}
std::string symbolicSumText(std::uint32_t height) {
    return "'X" + repeated("+1", height - 1) + "'";
}

// '1^1^...^(1+1)', grouped from the right.
ObjectPtr rightPower(std::uint32_t height) {
    ObjectPtr expr = bin(num(1), OP_ADD, num(1));
    while (expressionHeight(*expr) < height)
        expr = bin(num(1), OP_POW, std::move(expr));
    return expr;
}
std::string rightPowerText(std::uint32_t height) {
    return "'" + repeated("1^", height - 3) + "(1+1)'";
}

// '-(X+-(X+...-(X+X)...))': a negation, brackets and a sum on each level,
// so the height is one more than a multiple of three.
ObjectPtr nestedNegation(std::uint32_t height) {
    ObjectPtr expr = name("X");
    while (expressionHeight(*expr) + 3 <= height)
        expr = buildUnary(bin(name("X"), OP_ADD, std::move(expr)), OP_NEG);
    return expr;
}
std::string nestedNegationText(std::uint32_t height) {
    const std::uint32_t levels = (height - 1) / 3;
    return "'" + repeated("-(X+", levels) + "X" + repeated(")", levels) + "'";
}

// 'SIN(SIN(...SIN(0)...))', and the same around a name.
ObjectPtr nestedCallsAround(ObjectPtr expr, std::uint32_t height) {
    while (expressionHeight(*expr) < height) {
        std::vector<ObjectPtr> args;
        args.push_back(std::move(expr));
        expr = buildCall("SIN", std::move(args));
    }
    return expr;
}
ObjectPtr nestedCalls(std::uint32_t height) { return nestedCallsAround(num(0), height); }
std::string nestedCallsText(std::uint32_t height) {
    return "'" + repeated("SIN(", height - 1) + "0" + repeated(")", height - 1) + "'";
}
ObjectPtr nestedCallsOfName(std::uint32_t height) { return nestedCallsAround(name("X"), height); }
std::string nestedCallsOfNameText(std::uint32_t height) {
    return "'" + repeated("SIN(", height - 1) + "X" + repeated(")", height - 1) + "'";
}

// 'MAX(1;1;...;1)': the separators hang in a chain as deep as the list.
ObjectPtr longArgumentList(std::uint32_t height) {
    std::vector<ObjectPtr> args;
    for (std::uint32_t i = 0; i + 1 < height; ++i)
        args.push_back(num(1));
    return buildCall("MAX", std::move(args));
}
std::string longArgumentListText(std::uint32_t height) {
    return "'MAX(1" + repeated(";1", height - 2) + ")'";
}

// Structural equality, with a work list of node pairs.
bool sameTree(const CalcObject& a, const CalcObject& b) {
    std::vector<std::pair<const CalcObject*, const CalcObject*>> todo{{&a, &b}};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (!x || !y) {
            if (x != y) return false;
            continue;
        }
        if (x->type != y->type) return false;
        if (x->type != TYPE_ALGEBRAIC) {
            if (x->toText() != y->toText()) return false;
            continue;
        }
        auto* p = static_cast<const AlgebraicObject*>(x);
        auto* q = static_cast<const AlgebraicObject*>(y);
        if (p->kind() != q->kind()) return false;
        todo.push_back({p->left(), q->left()});
        todo.push_back({p->right(), q->right()});
    }
    return true;
}

// The text of an expression without its quotes.
std::string inner(const std::string& text) { return text.substr(1, text.size() - 2); }

struct Shape {
    const char* name;
    ObjectPtr (*build)(std::uint32_t height);
    std::string (*text)(std::uint32_t height);
    std::uint32_t height; // the deepest this shape comes to within the limit
    ObjectType evaluated; // the type EVAL gives
    const char* value;    // and its text; null: the expression's own
    bool parserReads;     // the parser reads its text back at this depth
};

// The symbolic sum stops a level short of the limit: the operators keep a
// level in hand for the brackets an operand may need.
const Shape kShapes[] = {
    {"leftSum", leftSum, leftSumText, MAX_EXPRESSION_DEPTH, TYPE_REAL, "10000", true},
    {"symbolicSum", symbolicSum, symbolicSumText, MAX_EXPRESSION_DEPTH - 1, TYPE_ALGEBRAIC, nullptr,
     true},
    {"rightPower", rightPower, rightPowerText, MAX_EXPRESSION_DEPTH, TYPE_REAL, "1", false},
    {"nestedNegation", nestedNegation, nestedNegationText, MAX_EXPRESSION_DEPTH, TYPE_ALGEBRAIC,
     nullptr, false},
    {"nestedCalls", nestedCalls, nestedCallsText, MAX_EXPRESSION_DEPTH, TYPE_REAL, "0", false},
    {"nestedCallsOfName", nestedCallsOfName, nestedCallsOfNameText, MAX_EXPRESSION_DEPTH,
     TYPE_ALGEBRAIC, nullptr, false},
    {"longArgumentList", longArgumentList, longArgumentListText, MAX_EXPRESSION_DEPTH, TYPE_ERROR,
     "", false},
};

// Every walk over one shape at its deepest.
void walkShape(const Shape& shape) {
    SCOPED_TRACE(shape.name);
    resetDiagnosticBudget(); // the lines are built and counted for every shape

    ObjectPtr expr = shape.build(shape.height);
    ASSERT_EQ(expressionHeight(*expr), shape.height);
    const std::string text = expr->toText();
    EXPECT_EQ(text, shape.text(shape.height));

    AlgebraicPtr read = fromText(text);
    if (shape.parserReads) {
        EXPECT_TRUE(read);
    }
    if (read) {
        EXPECT_TRUE(sameTree(*read, *expr));
    }
    // One level more is refused, and what the parser had built is deleted.
    const bool atLimit = shape.height == MAX_EXPRESSION_DEPTH;
    if (shape.parserReads && atLimit) {
        EXPECT_FALSE(fromText("'" + inner(text) + "+1'"));
    }

    ObjectPtr copy = expr->duplicate();
    EXPECT_TRUE(sameTree(*copy, *expr));
    // The end of the text as a stack line asks for it, written from the
    // right by a copy that has kept no text.
    EXPECT_EQ(copy->toTextTail(40), text.substr(text.size() - 40));
    EXPECT_EQ(copy->toText(), text);

    ObjectPtr value = evalObject(*expr);
    EXPECT_EQ(value->type, shape.evaluated);
    EXPECT_EQ(value->toText(), shape.value ? shape.value : text);

    // A function puts one more level on top (the parser, which reads its
    // result, may not reach that far in every shape); beyond the limit it
    // is refused.
    ObjectPtr shallower = shape.build(shape.height - 1);
    EXPECT_FALSE(sameTree(*shallower, *expr));
    const Command& sin = commandEntry(CMD_SIN);
    ObjectPtr sine = sin.unary(*shallower);
    if (shape.parserReads) {
        EXPECT_EQ(sine->type, TYPE_ALGEBRAIC);
    }
    if (!isError(*sine)) {
        EXPECT_EQ(sine->toText(), "'SIN(" + inner(shallower->toText()) + ")'");
        EXPECT_EQ(expressionHeight(*sine), expressionHeight(*shallower) + 1);
    }
    if (atLimit) {
        EXPECT_TRUE(isError(*sin.unary(*expr)));
    }

    // An operator copies its operand and keeps a level in hand.
    ObjectPtr lower = shape.build(shape.height - 2);
    EXPECT_EQ(add(*lower, RealObject(1))->toText(), "'" + inner(lower->toText()) + "+1'");
    EXPECT_TRUE(isError(*add(*expr, RealObject(1))));

    // STO keeps a copy under the name, and copying the name copies it.
    ObjectPtr stored = storeOperation(NameObject("V"), *expr);
    ObjectPtr storedCopy = stored->duplicate();
    const auto* kept = static_cast<const NameObject&>(*storedCopy).value();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(sameTree(*kept, *expr));

    // A copy for a new owner shares the tree, which outlives the first
    // owner; the last one to go takes it apart, node by node.
    ObjectPtr owner = shape.build(shape.height);
    ObjectPtr sharer = owner->sharingCopy();
    EXPECT_EQ(static_cast<const AlgebraicObject&>(*sharer).right(),
              static_cast<const AlgebraicObject&>(*owner).right());
    owner.reset();
    EXPECT_EQ(sharer->toText(), text);
    // Everything is deleted on the way out, the deepest trees included.
}

class DeepExpressionTest : public testing::ObjectTest {};

TEST_F(DeepExpressionTest, EveryWalkFitsInAOneMebibyteStack) {
    onSmallStack([] {
        // The lines are put together at every depth, but not kept.
        testing::CountingStream lines;
        std::ostream* previous = setDiagnosticStream(&lines);
        for (const Shape& shape : kShapes)
            walkShape(shape);
        flushDiagnostics();
        EXPECT_GT(lines.lines(), 0u);
        setDiagnosticStream(previous);
    });
}

} // namespace
} // namespace rirezi
