// EVAL of expression trees, and ->Q.
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include "engine/commands.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/eval.h"
#include "objects/formats.h"
#include "objects/modes.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi {
namespace {

ObjectPtr name(const char* n) { return std::make_unique<NameObject>(n); }
ObjectPtr num(double v) { return std::make_unique<RealObject>(v); }
ObjectPtr cplx(double re, double im) { return std::make_unique<ComplexObject>(re, im); }
ObjectPtr bin(ObjectPtr l, OperatorKind k, ObjectPtr r) {
    return buildBinary(std::move(l), std::move(r), k);
}
ObjectPtr call(const char* fn, ObjectPtr a, ObjectPtr b = nullptr) {
    std::vector<ObjectPtr> args;
    args.push_back(std::move(a));
    if (b) args.push_back(std::move(b));
    return buildCall(fn, std::move(args));
}

using EvalTest = testing::ObjectTest;

TEST_F(EvalTest, Expressions) {
    struct Row {
        const char* name;
        ObjectPtr expr;
        ObjectType type;
        const char* text;
    };
    Row rows[] = {
        {"sum", bin(num(2), OP_ADD, num(3)), TYPE_REAL, "5"},
        {"product", bin(num(2), OP_MUL, num(3)), TYPE_REAL, "6"},
        {"symbolicStays", bin(name("X"), OP_ADD, num(1)), TYPE_ALGEBRAIC, "'X+1'"},
        {"equationRebuilt", bin(num(2), OP_EQUATION, num(3)), TYPE_ALGEBRAIC, "'2=3'"},
        {"equationComputesSides", bin(bin(num(1), OP_ADD, num(1)), OP_EQUATION, name("X")),
         TYPE_ALGEBRAIC, "'2=X'"},
        // A name without a value keeps the node it stands in, where the
        // operator or function cannot take it as it is.
        {"negationOfNameKept", buildUnary(name("X"), OP_NEG), TYPE_ALGEBRAIC, "'-X'"},
        {"negationOfSumKept", buildUnary(bin(name("X"), OP_ADD, num(1)), OP_NEG), TYPE_ALGEBRAIC,
         "'-(X+1)'"},
        {"comparisonOfNamesKept", bin(name("A"), OP_GT, name("B")), TYPE_ALGEBRAIC, "'A >B'"},
        {"comparisonComputesSides", bin(bin(num(1), OP_ADD, num(1)), OP_LT, name("B")),
         TYPE_ALGEBRAIC, "'2<B'"},
        {"powerOfName", bin(name("X"), OP_POW, num(2)), TYPE_ALGEBRAIC, "'X^2'"},
        {"powerOfNameByComplexKept", bin(name("X"), OP_POW, cplx(1, 2)), TYPE_ALGEBRAIC,
         "'X^(1,2)'"},
        {"nameOverZeroKept", bin(name("X"), OP_DIV, num(0)), TYPE_ALGEBRAIC, "'X/0'"},
        // A negation is the value NEG gives: its operand times -1.
        {"negationOfReal", buildUnary(num(2), OP_NEG), TYPE_REAL, "-2"},
        {"negationOfComplex", buildUnary(cplx(1, -2), OP_NEG), TYPE_COMPLEX, "(-1,2)"},
        {"negatedExponent", bin(num(2), OP_POW, buildUnary(num(1), OP_NEG)), TYPE_REAL, "0.5"},
        {"sumWithNegation", bin(num(3), OP_ADD, buildUnary(num(2), OP_NEG)), TYPE_REAL, "1"},
        {"callOfNegation", call("SIN", buildUnary(num(1), OP_NEG)), TYPE_REAL, "-0.841470984808"},
        {"negationOfCall", buildUnary(call("SIN", num(0)), OP_NEG), TYPE_REAL, "0"},
        // 1000 (1 + 0.05/12)^-360, as a loan formula writes it.
        {"loanFactor",
         bin(num(1000), OP_MUL,
             bin(bin(num(1), OP_ADD, bin(num(0.05), OP_DIV, num(12))), OP_POW,
                 buildUnary(num(360), OP_NEG))),
         TYPE_REAL, "223.826595641"},
        // What no operator or function computes is an error.
        {"comparisonOfNumbersRejected", bin(num(2), OP_GT, num(1)), TYPE_ERROR, ""},
        {"divisionByZeroRejected", bin(num(1), OP_DIV, num(0)), TYPE_ERROR, ""},
        {"rejectedInsideNegation", buildUnary(bin(num(2), OP_GT, num(1)), OP_NEG), TYPE_ERROR, ""},
        {"rejectedComplexArgument", call("ASINH", cplx(1, 2)), TYPE_ERROR, ""},
        {"innerSumFirst", bin(bin(num(1), OP_ADD, num(2)), OP_ADD, name("X")), TYPE_ALGEBRAIC,
         "'3+X'"},
        {"productWithName", bin(bin(num(1), OP_ADD, num(2)), OP_MUL, name("X")), TYPE_ALGEBRAIC,
         "'3*X'"},
        {"callOfZero", call("SIN", num(0)), TYPE_REAL, "0"},
        {"callTwoArguments", call("%", num(200), num(15)), TYPE_REAL, "30"},
        {"callOfName", call("SIN", name("X")), TYPE_ALGEBRAIC, "'SIN(X)'"},
        {"callOfExpression", call("SIN", bin(name("X"), OP_ADD, bin(num(1), OP_MUL, num(2)))),
         TYPE_ALGEBRAIC, nullptr},
        {"unknownFunction", call("NOSUCH", num(1)), TYPE_ERROR, ""},
        {"wrongArgumentCount", call("SIN", num(1), num(2)), TYPE_ERROR, ""},
        {"callOfKeptComparison", call("SIN", bin(name("A"), OP_GT, name("B"))), TYPE_ALGEBRAIC,
         "'SIN(A >B)'"},
        {"callRefusingExpressionKept", call("ASINH", name("X")), TYPE_ALGEBRAIC, "'ASINH(X)'"},
        {"nestedCallsOfName", call("COS", call("SIN", name("X"))), TYPE_ALGEBRAIC, "'COS(SIN(X))'"},
        {"andOfReals", bin(num(2), OP_AND, num(3)), TYPE_REAL, "1"},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr result = evalObject(*row.expr);
        EXPECT_EQ(result->type, row.type);
        if (row.text) {
            EXPECT_EQ(result->toText(), row.text);
        }
    }
}

// A function applied to an argument without a value is built from the
// evaluated argument, and reads as the command leaves it on the stack: the
// function's own form (SQ gives '(X+1)^2', EXP 'e^(X+1)'), or its call
// where the command does not take an expression.
TEST_F(EvalTest, FunctionOfAnExpressionAsTheCommandGivesIt) {
    int forms = 0;
    for (int id = 0; id < COMMAND_COUNT; ++id) {
        const Command& cmd = commandEntry(static_cast<CommandId>(id));
        if ((cmd.wrapper != WRAP_UNARY && cmd.wrapper != WRAP_BINARY) || cmd.taking) continue;
        std::string fn = cmd.name;
        if (fn.ends_with("()")) fn.resize(fn.size() - 2);
        SCOPED_TRACE(fn);
        ObjectPtr argument = bin(name("X"), OP_ADD, bin(num(1), OP_ADD, num(2)));
        ObjectPtr expr = cmd.unary ? call(fn.c_str(), std::move(argument))
                                   : call(fn.c_str(), std::move(argument), num(4));
        ObjectPtr value = evalObject(*expr);
        ObjectPtr sum = bin(name("X"), OP_ADD, num(3));
        ObjectPtr command = cmd.unary ? cmd.unary(*sum) : cmd.binary(*sum, RealObject(4));
        const std::string kept = cmd.unary ? "'" + fn + "(X+3)'" : "'" + fn + "(X+3;4)'";
        ASSERT_EQ(value->type, TYPE_ALGEBRAIC);
        EXPECT_EQ(value->toText(), isError(*command) ? kept : command->toText());
        forms += value->toText() != kept;
    }
    // 10^ writes '10^(X+3)' as its call reads.
    EXPECT_EQ(forms, 8) << "EXP, SQ, INV, EVAL, XROOT, AND, OR and XOR have forms of their own";
}

// A bare real, name or string gives an error; it does not evaluate to itself.
TEST_F(EvalTest, OnlyExpressionsAreEvaluated) {
    EXPECT_EQ(evalObject(RealObject(5))->type, TYPE_ERROR);
    EXPECT_EQ(evalObject(NameObject("X"))->type, TYPE_ERROR);
    EXPECT_EQ(evalObject(StringObject("s"))->type, TYPE_ERROR);
}

// Stored values by name, as the engine's variables list answers.
class Stored final : public StoredValues {
  public:
    void set(const std::string& n, ObjectPtr value) { values_[n] = std::move(value); }
    const CalcObject* valueOf(std::string_view n) const override {
        auto it = values_.find(std::string(n));
        return it == values_.end() ? nullptr : it->second.get();
    }

  private:
    std::map<std::string, ObjectPtr> values_;
};

TEST_F(EvalTest, NamesWithStoredValuesAreTakenIn) {
    Stored stored;
    stored.set("X", num(5));
    stored.set("E", bin(name("A"), OP_ADD, name("B")));
    stored.set("L", bin(name("L"), OP_ADD, num(1))); // holds itself
    stored.set("SIN", num(9));                       // a function's name stays the function's
    stored.set("S", std::make_unique<StringObject>("s"));
    struct Row {
        const char* name;
        ObjectPtr expr;
        ObjectType type;
        const char* text; // null: not checked
    } rows[] = {
        {"storedName", bin(name("X"), OP_ADD, num(1)), TYPE_REAL, "6"},
        {"unstoredNameStays", bin(name("X"), OP_ADD, name("Y")), TYPE_ALGEBRAIC, "'5+Y'"},
        {"negatedStored", buildUnary(name("X"), OP_NEG), TYPE_REAL, "-5"},
        {"storedExpressionBracketed", bin(name("E"), OP_MUL, num(2)), TYPE_ALGEBRAIC, "'(A+B)*2'"},
        {"storedSelfReferenceTakenOnce", bin(name("L"), OP_MUL, num(2)), TYPE_ALGEBRAIC,
         "'(L+1)*2'"},
        {"functionNameNotAVariable", call("SQ", name("X")), TYPE_REAL, "25"},
        {"functionCalledNotTakenIn", call("SIN", num(0)), TYPE_REAL, "0"},
        {"storedStringAsOnTheStack", bin(name("S"), OP_ADD, num(1)), TYPE_STRING, "\"s1\""},
        {"loneStoredName", name("X"), TYPE_REAL, "5"},
        {"loneStoredExpressionAsItIs", name("L"), TYPE_ALGEBRAIC, "'L+1'"},
        {"loneUnstoredName", name("Z"), TYPE_ERROR, nullptr},
        {"otherTypesRefused", num(5), TYPE_ERROR, nullptr},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr result = evalObject(*row.expr, stored);
        EXPECT_EQ(result->type, row.type);
        if (row.text) EXPECT_EQ(result->toText(), row.text);
    }
    // Without stored values nothing changes: the name stays.
    EXPECT_EQ(evalObject(*bin(name("X"), OP_ADD, num(1)))->toText(), "'X+1'");
}

// Copies of stored expressions count against the size limit as the
// evaluation takes them in, so one large value used many times is refused
// at once rather than copied over and over.
TEST_F(EvalTest, StoredExpressionsTakenInAreBounded) {
    ObjectPtr big = num(1);
    for (int i = 0; i < 6000; ++i)
        big = bin(std::move(big), OP_ADD, name("A"));
    ASSERT_LT(expressionNodes(*big), MAX_EXPRESSION_NODES);
    ASSERT_GT(2 * expressionNodes(*big), MAX_EXPRESSION_NODES);
    Stored stored;
    stored.set("X", std::move(big));
    EXPECT_EQ(evalObject(*bin(name("X"), OP_ADD, num(1)), stored)->type, TYPE_ALGEBRAIC);
    ObjectPtr many = name("X");
    for (int i = 0; i < 1000; ++i)
        many = bin(std::move(many), OP_ADD, name("X"));
    EXPECT_EQ(evalObject(*many, stored)->type, TYPE_ERROR);
}

// The denominator is written even when it is 1, the sign goes on the numerator, and negative zero
// loses its sign. Matching is on 12 digits, not on the exact double: 0.1 + 0.2 is slightly above
// 0.3 but still gives '3/10'.
TEST_F(EvalTest, ToFraction) {
    struct Row {
        double x;
        const char* text;
    } rows[] = {
        {0.75, "'3/4'"},
        {2, "'2/1'"},
        {0, "'0/1'"},
        {-0.0, "'0/1'"},
        {1.25, "'5/4'"},
        {-2.5, "'-5/2'"},
        {0.1, "'1/10'"},
        {1e300, "'1E+300/1'"},
        {1e-10, "'1/10000000000'"},
        {-0.001, "'-1/1000'"},
        // The smallest denominator that shows the same 12 digits.
        {1.0 / 3, "'1/3'"},
        {123.456, "'15432/125'"},
        {-1.0 / 7, "'-1/7'"},
        {0.1 + 0.2, "'3/10'"},
        {0.333333333333, "'1/3'"},
        {std::numbers::pi, "'1146408/364913'"},
        // One huge partial quotient, and nearer denominators whose quotient
        // rounds to a double that shows one more in the last digit.
        {1 + 1e-11, "'66667154588/66667154587'"},
        {123456789.123, "'7037036980/57'"},
        {1e15 + 0.5, "'1E+15/1'"},
        {0.9999999999999, "'1/1'"},
        // Below about 1E-12 no denominator up to 10^12 will do: the
        // decimal fraction of the digits.
        {1e-13, "'1/1E+13'"},
        {-1.5e-13, "'-3/2E+13'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(toFraction(RealObject(row.x))->toText(), row.text);
    }
}

TEST_F(EvalTest, ToFractionTerminatesWithAClearAnswer) {
    for (double x : {1e-300, 5e-324, double(INFINITY), double(-INFINITY), double(NAN)}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(toFraction(RealObject(x))->type, TYPE_ERROR);
    }
    EXPECT_EQ(toFraction(StringObject("s"))->type, TYPE_ERROR);
    // Too many decimal places for the decimal fraction.
    EXPECT_EQ(toFraction(RealObject(1.602176634e-19))->type, TYPE_ERROR);
    // An ordinary value still converts after the refusals above.
    EXPECT_EQ(toFraction(RealObject(1.0 / 3))->type, TYPE_ALGEBRAIC);
}

// x in 12 significant digits, by the C library.
std::string shownIn12Digits(double x) {
    char text[40];
    // One digit before the point and 11 after it make 12, so a third becomes 3.33333333333e-01.
    std::snprintf(text, sizeof text, "%.11e", x);
    return text;
}

// Every denominator from 1 up, with the numerators nearest to x q: the
// first fraction that shows as x does.
std::string smallestFractionByTrying(double x) {
    // The search runs on the magnitude; the sign returns with the numerator at the end.
    const double v = std::fabs(x);
    const std::string shown = shownIn12Digits(v);
    // Denominators rise from 1, so the first match has the smallest one: 0.3048 stops at 381/1250.
    for (long long q = 1; q <= 1'000'000; ++q) {
        const long long nearest = std::llround(static_cast<long double>(v) * q);
        for (long long p : {nearest, nearest - 1, nearest + 1}) {
            const long double value = static_cast<long double>(p) / q;
            // A cheap test ahead of the costly formatting. Numbers showing the same 12 digits
            // differ by at most one unit in the last, which is no more than 1E-11 of the value, so
            // no match is lost.
            if (std::fabs(value - v) > 1E-11L * v) continue;
            // The quotient is taken in double here, because rounding to double can change the last
            // digit shown.
            if (shownIn12Digits(static_cast<double>(p) / static_cast<double>(q)) != shown) continue;
            const double sign = x < 0 ? -1 : 1;
            return "'" + formatReal(sign * static_cast<double>(p)) + "/" +
                   formatReal(static_cast<double>(q)) + "'";
        }
    }
    // No fraction has this text, so a value added to the list below needs a denominator within
    // 10^6 to pass.
    return "none up to 10^6";
}

// Against a search of every denominator in turn, for numbers whose
// fractions need denominators from 1 to some hundred thousands.
TEST_F(EvalTest, ToFractionFindsTheSmallestDenominator) {
    const double values[] = {
        2.0 / 3,     std::numbers::e, -std::sqrt(2.0), 1.414214,  0.001234, 3.14159,
        2.54,        0.45359237,      -9.80665,        100.0 / 7, 0.3048,   1.0 / 997,
        355.0 / 113, 1E-3 / 3,        -6.02214076};
    for (double x : values) {
        SCOPED_TRACE(x);
        EXPECT_EQ(toFraction(RealObject(x))->toText(), smallestFractionByTrying(x));
    }
}

} // namespace
} // namespace rirezi
