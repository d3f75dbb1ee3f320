// Expression trees: the parenthesis rule, double negation, function
// application text, and the diagnostic lines of every copy.
#include <gtest/gtest.h>
#include <sstream>

#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/modes.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi {
namespace {

ObjectPtr name(const char* n) { return std::make_unique<NameObject>(n); }
ObjectPtr num(double v) { return std::make_unique<RealObject>(v); }
// The operator stands between its operands here, so the rows below read like the formula;
// buildBinary takes it last. Both operands are moved into the new node, which owns them from then
// on.
ObjectPtr bin(ObjectPtr l, OperatorKind k, ObjectPtr r) {
    return buildBinary(std::move(l), std::move(r), k);
}

using AlgebraicTest = testing::ObjectTest;

// The rows fix when toText writes parentheses: for a looser operator below a tighter one, and for
// equal precedence on the side where the grouping would change the meaning. A-(B-C) keeps them,
// (A-B)-C does not need them, and for powers the sides are reversed.
TEST_F(AlgebraicTest, ParenthesisRule) {
    struct Row {
        const char* name;
        ObjectPtr expr;
        const char* text;
    };
    Row rows[] = {
        {"mulBindsTighter", bin(name("A"), OP_ADD, bin(name("B"), OP_MUL, name("C"))), "'A+B*C'"},
        {"sumUnderProduct", bin(name("A"), OP_MUL, bin(name("B"), OP_ADD, name("C"))), "'A*(B+C)'"},
        {"leftChainUnwrapped", bin(bin(name("A"), OP_SUB, name("B")), OP_SUB, name("C")),
         "'A-B-C'"},
        {"associativeRight", bin(name("A"), OP_ADD, bin(name("B"), OP_ADD, name("C"))), "'A+B+C'"},
        // Equal precedence on the side the parser would not group is kept:
        // otherwise the text would read back as a different expression.
        {"differenceOnRight", bin(name("A"), OP_SUB, bin(name("B"), OP_SUB, name("C"))),
         "'A-(B-C)'"},
        {"sumAfterMinus", bin(name("A"), OP_SUB, bin(name("B"), OP_ADD, name("C"))), "'A-(B+C)'"},
        {"productAfterSlash", bin(name("A"), OP_DIV, bin(name("B"), OP_MUL, name("C"))),
         "'A/(B*C)'"},
        {"powerOnLeft", bin(bin(name("A"), OP_POW, name("B")), OP_POW, name("C")), "'(A^B)^C'"},
        {"powerOnRight", bin(name("A"), OP_POW, bin(name("B"), OP_POW, name("C"))), "'A^B^C'"},
        {"negativeBase", bin(num(-2), OP_POW, name("X")), "'(-2)^X'"},
        {"negativeFactor", bin(bin(name("X"), OP_ADD, num(1)), OP_MUL, num(-1)), "'(X+1)*-1'"},
        // A name would run on over a comparison sign: a blank ends it.
        {"comparisonAfterName", bin(name("A"), OP_GE, name("B")), "'A >=B'"},
        {"comparisonAfterNumber", bin(num(1), OP_NE, name("B")), "'1!=B'"},
        {"comparisonAfterSum", bin(bin(name("A"), OP_ADD, name("B")), OP_LT, name("C")),
         "'A+B <C'"},
        {"comparisonAfterCall", bin(bin(num(2), OP_MUL, name("B")), OP_GT, num(0)), "'2*B >0'"},
        {"equation", bin(name("A"), OP_EQUATION, bin(name("B"), OP_ADD, num(1))), "'A =B+1'"},
        {"equationOfNumbers", bin(num(2), OP_EQUATION, num(3)), "'2=3'"},
        {"andWord", bin(name("X"), OP_AND, name("Y")), "'X AND Y'"},
    };
    // Taken by reference, since a row owns its tree through a unique pointer and cannot be copied.
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expr->toText(), row.text);
    }
}

TEST_F(AlgebraicTest, UnaryMinus) {
    ObjectPtr negSum = buildUnary(bin(name("A"), OP_ADD, name("B")), OP_NEG);
    EXPECT_EQ(negSum->toText(), "'-(A+B)'");
    ObjectPtr negX = buildUnary(name("X"), OP_NEG);
    EXPECT_EQ(negX->toText(), "'-X'");
    // negX is moved into the call and is spent afterwards. Negating a negation takes the old sign
    // off instead of adding a second one, so '-X' becomes 'X', and the sum loses its parentheses
    // together with its sign.
    EXPECT_EQ(buildUnary(std::move(negX), OP_NEG)->toText(), "'X'");
    EXPECT_EQ(buildUnary(std::move(negSum), OP_NEG)->toText(), "'A+B'");
    // A power binds tighter than the sign, so -X^2 already reads as -(X^2). The reverse case, a
    // negative number as the base, is the row that needs (-2)^X.
    EXPECT_EQ(buildUnary(bin(name("X"), OP_POW, num(2)), OP_NEG)->toText(), "'-X^2'");
}

TEST_F(AlgebraicTest, FunctionApplicationText) {
    // The arguments are pushed one by one because an initializer list would have to copy them, and
    // owning pointers cannot be copied.
    std::vector<ObjectPtr> one;
    one.push_back(bin(name("X"), OP_ADD, num(1)));
    EXPECT_EQ(buildCall("SIN", std::move(one))->toText(), "'SIN(X+1)'");
    std::vector<ObjectPtr> two;
    two.push_back(name("X"));
    two.push_back(num(2));
    ObjectPtr call = buildCall("RND", std::move(two));
    EXPECT_EQ(call->toText(), "'RND(X;2)'");
    // A call binds like an atom: never wrapped.
    EXPECT_EQ(bin(std::move(call), OP_POW, num(2))->toText(), "'RND(X;2)^2'");
}

TEST_F(AlgebraicTest, CopyWritesOneLinePerNodeInnerFirst) {
    ObjectPtr expr = bin(name("A"), OP_ADD, bin(name("B"), OP_MUL, name("C")));
    // Emptied so that only the lines written by duplicate are compared, not those of the steps
    // before.
    diagnostics.lines.str("");
    ObjectPtr copy = expr->duplicate();
    // The product is copied before the sum that holds it, and the enclosing node, whose text has
    // the quotes, comes last. The names A, B and C write no line of their own.
    EXPECT_EQ(diagnostics.lines.str(), "CA -> B*C\nCA -> A+B*C\nCA -> 'A+B*C'\n");
    // The original is destroyed before the copy is read, so a node shared between the two would
    // show.
    expr.reset();
    EXPECT_EQ(copy->toText(), "'A+B*C'");
}

TEST_F(AlgebraicTest, HeightCountsOperatorLevels) {
    ObjectPtr expr = bin(name("A"), OP_ADD, bin(name("B"), OP_MUL, name("C")));
    EXPECT_EQ(expressionHeight(*expr), 3u); // top node, +, *
    // A bare name has no operator and no enclosing node, so its height is 0.
    EXPECT_EQ(expressionHeight(NameObject("A")), 0u);
    EXPECT_FALSE(tooDeep(*expr));
}

TEST_F(AlgebraicTest, RealLeavesFollowTheDisplayFormat) {
    ObjectPtr expr = bin(name("X"), OP_ADD, num(1.0 / 3));
    // The settings change after the tree was built, so the number must be formatted when the text
    // is asked for. Two decimals in this format turn 1/3 into 3.33E-01.
    formatMode = 2;
    digitCount = 2;
    EXPECT_EQ(expr->toText(), "'X+3.33E-01'");
}

// The display asks for the text again after every key; whatever is kept
// between the calls, a change of a setting shows on the next one.
TEST_F(AlgebraicTest, TextFollowsEveryChangeOfTheDisplaySettings) {
    // The tree holds a real and a word, so that the format, the digits and the base each have a
    // leaf whose text can depend on them.
    ObjectPtr expr =
        bin(bin(name("X"), OP_ADD, num(1.0 / 3)), OP_ADD, std::make_unique<BinaryObject>(10));
    const std::string standard = expr->toText();
    struct Row {
        const char* name;
        // The middle rows change a single setting each: digits from 2 to 4, then base from 2 to 1,
        // then format from 2 to 1. The last row restores the starting values, which is what allows
        // the comparison with standard after the loop.
        int format, digits, base;
    } rows[] = {
        {"scientific", 2, 2, 2}, {"moreDigits", 2, 4, 2}, {"hexadecimal", 2, 4, 1},
        {"fixed", 1, 4, 1},      {"asAtFirst", 0, 12, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        formatMode = row.format;
        digitCount = row.digits;
        baseMode = row.base;
        const std::string kept = expr->toText();
        const std::string fresh = expr->duplicate()->toText(); // a copy has kept nothing
        EXPECT_EQ(kept, fresh);
    }
    EXPECT_EQ(expr->toText(), standard);
}

// The end of the text as the stack display asks for it: the same characters
// as the end of the whole text, written from the right on an expression
// that has kept no text, and cut from the kept text on one that has.
TEST_F(AlgebraicTest, TextTailIsTheEndOfTheText) {
    std::vector<ObjectPtr> args;
    args.push_back(bin(name("X"), OP_LT, name("Y")));
    args.push_back(buildUnary(bin(num(-2), OP_POW, name("N")), OP_NEG));
    args.push_back(std::make_unique<BinaryObject>(255));
    ObjectPtr call = buildCall("F", std::move(args));
    ObjectPtr exprs[] = {
        bin(bin(bin(name("A"), OP_SUB, bin(name("B"), OP_SUB, name("C"))), OP_ADD, name("E")),
            OP_GE, name("D")), // 'A-(B-C)+E >=D'
        bin(std::move(call), OP_EQUATION, bin(name("X"), OP_OR, num(1.5))),
        buildCall("PI", {}),
        buildUnary(name("LONGNAME"), OP_NEG),
    };
    for (const ObjectPtr& expr : exprs) {
        const std::string text = expr->duplicate()->toText();
        SCOPED_TRACE(text);
        for (std::size_t count = 0; count <= text.size() + 2; ++count) {
            const std::string end = text.substr(text.size() - std::min(count, text.size()));
            EXPECT_EQ(expr->duplicate()->toTextTail(count), end) << count;
            EXPECT_EQ(expr->toTextTail(count), end) << count;
        }
        expr->toText(); // kept from here on
        EXPECT_EQ(expr->toTextTail(5), text.substr(text.size() - 5));
    }
}

} // namespace
} // namespace rirezi
