// The arithmetic operators, cell by cell: operand kinds x operator ->
// result kind and text.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/modes.h"
#include "objects/operators.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "tests/support/quiet_diagnostics.h"

namespace rirezi {
namespace {

using Make = std::function<ObjectPtr()>;

// Checks the operators through tables of operand factories, expected result kinds and expected
// texts. The builders return functions instead of objects, so a table row can be copied and each
// run makes fresh operands of its own. The parameterised test builds both operands, applies the
// row's operator and checks that the operands still read as before. Separate tests cover the
// one-argument operators, the accuracy of complex division, the diagnostic lines and the limits on
// expression size and depth. The matrices at the end cover every pair of the six operand kinds but
// compare only the result kind.
Make R(double v) {
    return [v] { return std::make_unique<RealObject>(v); };
}
Make C(double re, double im) {
    return [=] { return std::make_unique<ComplexObject>(re, im); };
}
Make B(std::uint32_t v) {
    return [v] { return std::make_unique<BinaryObject>(v); };
}
Make S(const char* s) {
    // Captures the pointer, not the characters, so s must outlive the returned function; string
    // literals do.
    return [s] { return std::make_unique<StringObject>(s); };
}
Make N(const char* n) {
    return [n] { return std::make_unique<NameObject>(n); };
}
// The expression 'X+1'.
Make A() {
    return [] {
        return buildBinary(std::make_unique<NameObject>("X"), std::make_unique<RealObject>(1),
                           OP_ADD);
    };
}
Make E() {
    return [] { return makeError(); };
}

using BinaryFn = ObjectPtr (*)(const CalcObject&, const CalcObject&);

struct Cell {
    const char* name;
    BinaryFn op;
    Make left, right;
    ObjectType type;
    // Null in the rows that expect an error, and in the two power rows where only the kind of
    // result is checked.
    const char* text; // checked unless null
};

// Failures name the cell, not its bytes.
void PrintTo(const Cell& cell, std::ostream* os) { *os << cell.name; }

using OperatorsTest = testing::ObjectParamTest<Cell>;

TEST_P(OperatorsTest, Cell) {
    const Cell& cell = GetParam();
    ObjectPtr left = cell.left(), right = cell.right();
    const std::string leftBefore = left->toText(), rightBefore = right->toText();
    ObjectPtr result = cell.op(*left, *right);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->type, cell.type);
    if (cell.text) {
        EXPECT_EQ(result->toText(), cell.text);
    }
    EXPECT_EQ(left->toText(), leftBefore) << "operands are never changed";
    EXPECT_EQ(right->toText(), rightBefore);
}

constexpr ObjectType ERR = TYPE_ERROR, REAL = TYPE_REAL, CPLX = TYPE_COMPLEX, BIN = TYPE_BINARY,
                     STR = TYPE_STRING, ALG = TYPE_ALGEBRAIC;

// Row names give the left kind, then the right one. A string on either side turns the other
// operand into its text and joins the two, quotes of an expression included: "A" + X gives A'X'.
// An error operand still wins over a string. Binary sums wrap at 32 bits and show unsigned, so
// 0x7FFFFFFF + 1 reads 2147483648. Sums with a name or expression stay symbolic unless the other
// side is a binary or a string.
const Cell kAdd[] = {
    {"RR", add, R(2), R(3), REAL, "5"},
    {"RC", add, R(2), C(1, 4), CPLX, "(3,4)"},
    {"RB", add, R(2.9), B(7), BIN, "# 9d"},
    {"RS", add, R(5), S("A"), STR, "\"5A\""},
    {"RN", add, R(5), N("X"), ALG, "'5+X'"},
    {"RA", add, R(5), A(), ALG, "'5+X+1'"},
    {"CR", add, C(1, 2), R(1), CPLX, "(2,2)"},
    {"CC", add, C(1, 2), C(3, 4), CPLX, "(4,6)"},
    {"CB", add, C(1, 2), B(1), ERR, nullptr},
    {"CS", add, C(1, 2), S("z"), STR, "\"(1,2)z\""},
    {"CN", add, C(1, 2), N("X"), ALG, "'(1,2)+X'"},
    {"CA", add, C(1, 2), A(), ALG, "'(1,2)+X+1'"},
    {"BR", add, B(7), R(2.9), BIN, "# 9d"},
    {"BC", add, B(7), C(1, 1), ERR, nullptr},
    {"BB", add, B(7), B(8), BIN, "# 15d"},
    {"BBwraps", add, B(0x7FFFFFFF), B(1), BIN, "# 2147483648d"},
    {"BS", add, B(7), S("s"), STR, "\"# 7ds\""},
    {"BN", add, B(7), N("X"), ERR, nullptr},
    {"BA", add, B(7), A(), ERR, nullptr},
    {"SR", add, S("A"), R(5), STR, "\"A5\""},
    {"SC", add, S("A"), C(1, 2), STR, "\"A(1,2)\""},
    {"SB", add, S("A"), B(5), STR, "\"A# 5d\""},
    {"SS", add, S("AB"), S("CD"), STR, "\"ABCD\""},
    {"SN", add, S("A"), N("X"), STR, "\"A'X'\""},
    {"SA", add, S("A"), A(), STR, "\"A'X+1'\""},
    {"NR", add, N("X"), R(1), ALG, "'X+1'"},
    {"NC", add, N("X"), C(0, 1), ALG, "'X+(0,1)'"},
    {"NB", add, N("X"), B(1), ERR, nullptr},
    {"NS", add, N("X"), S("s"), STR, "\"'X's\""},
    {"NN", add, N("X"), N("Y"), ALG, "'X+Y'"},
    {"NA", add, N("Y"), A(), ALG, "'Y+X+1'"},
    {"AR", add, A(), R(2), ALG, "'X+1+2'"},
    {"AC", add, A(), C(1, 1), ALG, "'X+1+(1,1)'"},
    {"AB", add, A(), B(5), ERR, nullptr},
    {"AS", add, A(), S("s"), STR, "\"'X+1's\""},
    {"AN", add, A(), N("Y"), ALG, "'X+1+Y'"},
    {"AA", add, A(), A(), ALG, "'X+1+X+1'"},
    {"ErrorLeft", add, E(), R(1), ERR, nullptr},
    {"ErrorAndString", add, E(), S("s"), ERR, nullptr},
};

// A bare name is rejected on either side, while an expression is accepted with numbers and
// binaries alike. An expression on the right is put in brackets, as in 2-(X+1), because 2-X+1
// would mean something else; on the left it needs none. Binary results wrap: 2 - 7 = -5 is stored
// as 2^32 - 5 = 4294967291.
const Cell kSubtract[] = {
    {"RR", subtract, R(7), R(2), REAL, "5"},
    {"RC", subtract, R(2), C(1, 4), CPLX, "(1,-4)"},
    {"RB", subtract, R(2), B(7), BIN, "# 4294967291d"},
    {"RS", subtract, R(2), S("s"), ERR, nullptr},
    {"RN", subtract, R(2), N("X"), ERR, nullptr},
    {"RA", subtract, R(2), A(), ALG, "'2-(X+1)'"},
    {"CR", subtract, C(1, 2), R(1), CPLX, "(0,2)"},
    {"CC", subtract, C(1, 2), C(0, 2), CPLX, "(1,0)"},
    {"CB", subtract, C(1, 2), B(1), ERR, nullptr},
    {"CN", subtract, C(1, 2), N("X"), ERR, nullptr},
    {"CA", subtract, C(1, 2), A(), ALG, "'(1,2)-(X+1)'"},
    {"BR", subtract, B(7), R(2), BIN, "# 5d"},
    {"BC", subtract, B(7), C(1, 1), ERR, nullptr},
    {"BB", subtract, B(0), B(1), BIN, "# 4294967295d"},
    {"BA", subtract, B(5), A(), ALG, "'# 5d-(X+1)'"},
    {"SS", subtract, S("a"), S("b"), ERR, nullptr},
    {"NR", subtract, N("X"), R(1), ERR, nullptr},
    {"NN", subtract, N("X"), N("Y"), ERR, nullptr},
    {"AR", subtract, A(), R(2), ALG, "'X+1-2'"},
    {"AC", subtract, A(), C(1, 1), ALG, "'X+1-(1,1)'"},
    {"AB", subtract, A(), B(5), ALG, "'X+1-# 5d'"},
    {"AS", subtract, A(), S("s"), ERR, nullptr},
    {"AN", subtract, A(), N("X"), ERR, nullptr},
    {"AA", subtract, A(), A(), ALG, "'X+1-(X+1)'"},
};

// With a real and a binary, the product is formed first and then cut to a whole number: 2.5 * 5 =
// 12.5 gives 12, whereas cutting 2.5 first would give 10. Two binaries keep the low 32 bits, so
// 0x10000 * 0x10000 = 2^32 gives 0. (1,2) * (3,4) is (3-8, 4+6) = (-5,10).
const Cell kMultiply[] = {
    {"RR", multiply, R(2.5), R(4), REAL, "10"},
    {"RRnegatedZeroShowsZero", multiply, R(0), R(-1), REAL, "0"},
    {"RC", multiply, R(2), C(1, 4), CPLX, "(2,8)"},
    {"RB", multiply, R(2.5), B(5), BIN, "# 12d"},
    {"RS", multiply, R(2), S("s"), ERR, nullptr},
    {"RN", multiply, R(2), N("X"), ERR, nullptr},
    {"RA", multiply, R(2), A(), ALG, "'2*(X+1)'"},
    {"CR", multiply, C(1, 2), R(2), CPLX, "(2,4)"},
    {"CC", multiply, C(1, 2), C(3, 4), CPLX, "(-5,10)"},
    {"CB", multiply, C(1, 2), B(2), ERR, nullptr},
    {"CA", multiply, C(1, 2), A(), ALG, "'(1,2)*(X+1)'"},
    {"BR", multiply, B(5), R(2.5), BIN, "# 12d"},
    {"BB", multiply, B(0x10000), B(0x10000), BIN, "# 0d"},
    {"BA", multiply, B(5), A(), ERR, nullptr},
    {"SR", multiply, S("s"), R(2), ERR, nullptr},
    {"NR", multiply, N("X"), R(2), ERR, nullptr},
    {"AR", multiply, A(), R(-1), ALG, "'(X+1)*-1'"},
    {"AC", multiply, A(), C(0, 1), ALG, "'(X+1)*(0,1)'"},
    {"AB", multiply, A(), B(2), ERR, nullptr},
    {"AN", multiply, A(), N("Y"), ERR, nullptr},
    {"AA", multiply, A(), A(), ALG, "'(X+1)*(X+1)'"},
};

// Binaries are divided as signed 32-bit numbers: 0xFFFFFFF9 is -7, and -7 / 2 is cut to -3, shown
// as 4294967293; unsigned division would give 2147483644. 0x80000000 / -1 would be 2^31, which a
// signed 32-bit integer can't hold, so the expected word is 0x80000000 again. A zero divisor of
// either sign gives an error, even under a name.
const Cell kDivide[] = {
    {"RR", divide, R(7), R(2), REAL, "3.5"},
    {"RC", divide, R(6), C(0, 2), CPLX, "(0,-3)"},
    {"RB", divide, R(-7), B(2), BIN, "# 4294967293d"},
    {"RS", divide, R(1), S("s"), ERR, nullptr},
    {"RN", divide, R(1), N("X"), ALG, "'1/X'"},
    {"RA", divide, R(1), A(), ALG, "'1/(X+1)'"},
    {"CR", divide, C(3, 6), R(3), CPLX, "(1,2)"},
    {"CC", divide, C(1, 1), C(0, 1), CPLX, "(1,-1)"},
    // Huge and tiny parts: nothing overflows or underflows on the way.
    {"CCbyHuge", divide, C(1, 2), C(1E200, 1E200), CPLX, "(1.5E-200,5E-201)"},
    {"CChugeByItself", divide, C(1E200, 1E200), C(1E200, 1E200), CPLX, "(1,0)"},
    {"CCtinyByItself", divide, C(1E-200, 1E-200), C(1E-200, 1E-200), CPLX, "(1,0)"},
    {"CClargestParts", divide, C(1E308, 1E308), C(1, 1), CPLX, "(1E+308,0)"},
    {"CCbyTiny", divide, C(3, 4), C(0, 1E-300), CPLX, "(4E+300,-3E+300)"},
    {"CCoverflowsInOnePart", divide, C(1E300, 0), C(1E-300, 0), CPLX, "(INF,0)"},
    {"CCzeroByTiny", divide, C(0, 0), C(1E-200, 1E-200), CPLX, "(0,0)"},
    {"CCinfiniteByFinite", divide, C(INFINITY, 0), C(1, 0), CPLX, "(INF,NAN)"},
    {"RCbyHuge", divide, R(1), C(1E200, 1E200), CPLX, "(5E-201,-5E-201)"},
    {"RCbyTiny", divide, R(1), C(1E-200, 1E-200), CPLX, "(5E+199,-5E+199)"},
    {"CRbyHuge", divide, C(1, 2), R(1E200), CPLX, "(1E-200,2E-200)"},
    {"CRbyTiny", divide, C(1, 2), R(1E-200), CPLX, "(1E+200,2E+200)"},
    {"CB", divide, C(1, 1), B(1), ERR, nullptr},
    {"CN", divide, C(1, 1), N("X"), ALG, "'(1,1)/X'"},
    {"CA", divide, C(1, 1), A(), ALG, "'(1,1)/(X+1)'"},
    {"BR", divide, B(7), R(2), BIN, "# 3d"},
    {"BB", divide, B(7), B(2), BIN, "# 3d"},
    {"BBsigned", divide, B(0xFFFFFFF9u), B(2), BIN, "# 4294967293d"},
    {"BBmostNegativeByMinusOne", divide, B(0x80000000u), B(0xFFFFFFFFu), BIN, "# 2147483648d"},
    {"BN", divide, B(7), N("X"), ERR, nullptr},
    {"SS", divide, S("a"), S("b"), ERR, nullptr},
    {"NR", divide, N("X"), R(2), ALG, "'X/2'"},
    {"NC", divide, N("X"), C(1, 1), ALG, "'X/(1,1)'"},
    {"NB", divide, N("X"), B(2), ERR, nullptr},
    {"NN", divide, N("X"), N("Y"), ALG, "'X/Y'"},
    {"NA", divide, N("Y"), A(), ALG, "'Y/(X+1)'"},
    {"AR", divide, A(), R(2), ALG, "'(X+1)/2'"},
    {"AN", divide, A(), N("Y"), ALG, "'(X+1)/Y'"},
    {"AS", divide, A(), S("s"), ERR, nullptr},
    {"zeroReal", divide, R(1), R(0), ERR, nullptr},
    {"negativeZeroReal", divide, R(1), R(-0.0), ERR, nullptr},
    {"zeroComplex", divide, C(1, 1), C(0, 0), ERR, nullptr},
    {"zeroBinary", divide, B(5), B(0), ERR, nullptr},
    {"symbolicByZero", divide, N("X"), R(0), ERR, nullptr},
};

// Zero to a negative power gives INF, not an error, unlike 1 / 0 in the division table. Binaries,
// strings and bare names are rejected. An expression combines with a real on either side but not
// with a complex number.
const Cell kPower[] = {
    {"RR", power, R(2), R(8), REAL, "256"},
    {"RRnegativeBaseFraction", power, R(-8), R(1.0 / 3), REAL, nullptr},
    {"RRzeroToNegative", power, R(0), R(-1), REAL, "INF"},
    {"RC", power, R(2), C(0, 0), CPLX, "(1,0)"},
    {"RB", power, R(2), B(2), ERR, nullptr},
    {"RN", power, R(2), N("X"), ERR, nullptr},
    {"RA", power, R(2), A(), ALG, "'2^(X+1)'"},
    {"CR", power, C(0, 1), R(2), CPLX, nullptr},
    {"CC", power, C(1, 0), C(1, 0), CPLX, "(1,0)"},
    {"CA", power, C(1, 2), A(), ERR, nullptr},
    {"AR", power, A(), R(2), ALG, "'(X+1)^2'"},
    {"AC", power, A(), C(1, 1), ERR, nullptr},
    {"AA", power, A(), A(), ALG, "'(X+1)^(X+1)'"},
    {"BR", power, B(2), R(2), ERR, nullptr},
    {"SR", power, S("s"), R(2), ERR, nullptr},
    {"NR", power, N("X"), R(2), ERR, nullptr},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within one instantiation, so a new row must follow both rules.
std::string rowName(const ::testing::TestParamInfo<Cell>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Add, OperatorsTest, ::testing::ValuesIn(kAdd), rowName);
INSTANTIATE_TEST_SUITE_P(Subtract, OperatorsTest, ::testing::ValuesIn(kSubtract), rowName);
INSTANTIATE_TEST_SUITE_P(Multiply, OperatorsTest, ::testing::ValuesIn(kMultiply), rowName);
INSTANTIATE_TEST_SUITE_P(Divide, OperatorsTest, ::testing::ValuesIn(kDivide), rowName);
INSTANTIATE_TEST_SUITE_P(Power, OperatorsTest, ::testing::ValuesIn(kPower), rowName);

using OneArgumentOperatorsTest = testing::ObjectTest;

// The row with nearly equal parts rules out a*a - b*b for the real part of a square. With a = 1 +
// 2^-30 and b = 1, a*a rounds to 1 + 2^-29 and the difference loses the 2^-60 term, giving
// 1.86264514923E-09. Forming (a-b)(a+b) keeps it and gives 1.8626451501E-09.
TEST_F(OneArgumentOperatorsTest, SquareAndInverse) {
    // inverse and divide treat zero differently: inverse of 0 is INF and of -0 is -INF, both
    // reals, while 1 / 0 through divide is an error. A complex zero gives (INF,NAN).
    struct Row {
        const char* name;
        ObjectPtr (*op)(const CalcObject&);
        Make arg;
        ObjectType type;
        const char* text;
    } rows[] = {
        {"sqReal", square, R(-3), REAL, "9"},
        {"sqComplex", square, C(1, 2), CPLX, "(-3,4)"},
        {"sqComplexHuge", square, C(1E200, 1E200), CPLX, "(0,INF)"},
        {"sqComplexNearlyEqualParts", square, C(1 + 0x1p-30, 1), CPLX,
         "(1.8626451501E-09,2.00000000186)"},
        {"sqComplexTiny", square, C(1E-200, 1E-200), CPLX, "(0,0)"},
        // Largest parts: one factor of (a-b)(a+b) or 2ab overflows on the way
        // though the result's part does not.
        {"sqComplexLargestEqualParts", square, C(1E308, 1E308), CPLX, "(0,INF)"},
        {"sqComplexLargestOppositeParts", square, C(1E308, -1E308), CPLX, "(0,-INF)"},
        {"sqComplexLargestTimesSmallest", square, C(-1E308, 1E-308), CPLX, "(INF,-2)"},
        {"sqComplexSmallestTimesLargest", square, C(1E-308, -1E308), CPLX, "(-INF,-2)"},
        {"sqComplexHalfRange", square, C(1E154, 1E-154), CPLX, "(1E+308,2)"},
        {"sqComplexSubnormalImaginary", square, C(1E-300, 1E-20), CPLX,
         "(-1E-40,1.99997773437E-320)"},
        {"sqComplexOrdinary", square, C(3, 4), CPLX, "(-7,24)"},
        {"sqComplexInfinite", square, C(INFINITY, INFINITY), CPLX, "(NAN,INF)"},
        {"sqName", square, N("X"), ERR, ""},
        {"sqString", square, S("s"), ERR, ""},
        {"sqBinary", square, B(2), ERR, ""},
        {"sqAlgebraic", square, A(), ALG, "'(X+1)^2'"},
        {"invReal", inverse, R(4), REAL, "0.25"},
        {"invZero", inverse, R(0), REAL, "INF"},
        {"invNegativeZero", inverse, R(-0.0), REAL, "-INF"},
        {"invComplex", inverse, C(0, 2), CPLX, "(0,-0.5)"},
        {"invComplexHuge", inverse, C(1E200, 1E200), CPLX, "(5E-201,-5E-201)"},
        {"invComplexTiny", inverse, C(1E-200, -1E-200), CPLX, "(5E+199,5E+199)"},
        {"invComplexZero", inverse, C(0, 0), CPLX, "(INF,NAN)"},
        {"invName", inverse, N("X"), ALG, "'1/X'"},
        {"invAlgebraic", inverse, A(), ALG, "'1/(X+1)'"},
        {"invString", inverse, S("s"), ERR, ""},
        {"invBinary", inverse, B(2), ERR, ""},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        ObjectPtr arg = row.arg();
        ObjectPtr result = row.op(*arg);
        EXPECT_EQ(result->type, row.type);
        EXPECT_EQ(result->toText(), row.text);
    }
}

// Complex quotients of parts from 1E-200 to 1E200, zeros among them,
// against the textbook formula in long double, whose range c^2 + d^2
// cannot leave: wherever the quotient is a normal double the two agree to
// a few units in the last place of its modulus.
TEST_F(OneArgumentOperatorsTest, ComplexQuotientsAgreeWithWideArithmetic) {
    // Zero, plus 1 and -3.7 times each of 10^-200, 10^-150 and so on up to 10^200: 1 + 2 * 9 = 19
    // parts. The loops below therefore go through 19^4 = 130321 combinations, some of which are
    // skipped.
    std::vector<double> parts = {0};
    for (int e = -200; e <= 200; e += 50)
        for (double m : {1.0, -3.7})
            parts.push_back(m * std::pow(10.0, e));
    using Wide = long double;
    int failures = 0;
    for (double a : parts)
        for (double b : parts)
            for (double c : parts)
                for (double d : parts) {
                    if (c == 0 && d == 0) continue;
                    // Wide{c} widens before the multiplication; in plain double, 1E200 * 1E200
                    // would already be INF.
                    const Wide n = Wide{c} * c + Wide{d} * d;
                    const Wide re = (Wide{a} * c + Wide{b} * d) / n;
                    const Wide im = (Wide{b} * c - Wide{a} * d) / n;
                    const Wide modulus = std::hypot(re, im);
                    // A zero modulus stays in: the error bound is then 0 too, so a zero dividend
                    // must give exactly zero.
                    if (modulus != 0 && (modulus < 1E-300L || modulus > 1E300L)) continue;
                    ObjectPtr got = divide(ComplexObject(a, b), ComplexObject(c, d));
                    const auto& z = static_cast<const ComplexObject&>(*got);
                    // Measured against the modulus, not part by part: where a*c and b*d nearly
                    // cancel, a small part may have few correct digits while the quotient as a
                    // whole is accurate.
                    const Wide error = std::hypot(z.re - re, z.im - im);
                    // Written as a negation so that a NaN error, for which <= is false, counts as
                    // a failure. All failures are counted but only the first five are printed.
                    if (!(error <= 1E-15L * modulus) && ++failures <= 5)
                        ADD_FAILURE() << "(" << a << "," << b << ") / (" << c << "," << d
                                      << ") gives " << z.toText();
                }
    EXPECT_EQ(failures, 0);
}

TEST_F(OneArgumentOperatorsTest, SymbolicResultsWriteTheirCopyLines) {
    ObjectPtr x = N("X")(), one = R(1)();
    // Emptied after the operands are made, so only the lines add writes are compared: first the
    // bare expression, then the quoted one.
    diagnostics.lines.str("");
    ObjectPtr sum = add(*x, *one);
    EXPECT_EQ(diagnostics.lines.str(), "CA -> X+1\nCA -> 'X+1'\n");
}

TEST_F(OneArgumentOperatorsTest, DoublingAnExpressionStopsAtTheSizeLimit) {
    // DUP + over and over: the size doubles each time, the depth barely grows.
    ObjectPtr expr = N("X")();
    int doublings = 0;
    for (; doublings < 40; ++doublings) {
        // The same object serves as both operands, so the result must hold copies of it; expr
        // itself is replaced below.
        ObjectPtr doubled = add(*expr, *expr);
        if (doubled->type == TYPE_ERROR) break;
        expr = std::move(doubled);
    }
    // With one node for each name and operator, n doublings give 2^(n+1) - 1 nodes: 13 give 16383
    // and a 14th would give 32767. The expected 13 depends on MAX_EXPRESSION_NODES and must be
    // worked out again if that limit changes.
    EXPECT_EQ(doublings, 13);
    EXPECT_LE(expressionNodes(*expr), MAX_EXPRESSION_NODES);
}

TEST_F(OneArgumentOperatorsTest, TooDeepSymbolicResultsAreRefused) {
    ObjectPtr expr = N("X")();
    ObjectPtr one = R(1)();
    // The bare name has height 1 and each addition on top adds 1, so MAX_EXPRESSION_DEPTH - 1 of
    // them land exactly on the limit and the add after the loop is one level too many. The number
    // is duplicated each time because buildBinary takes ownership of its operands.
    for (std::uint32_t i = 0; i < MAX_EXPRESSION_DEPTH - 1; ++i) {
        expr = buildBinary(std::move(expr), one->duplicate(), OP_ADD);
    }
    EXPECT_EQ(expressionHeight(*expr), MAX_EXPRESSION_DEPTH);
    EXPECT_EQ(add(*expr, *one)->type, TYPE_ERROR);
}

} // namespace
} // namespace rirezi

namespace rirezi {
namespace {

// Every cell of the five binary operator tables, as the tables read: the
// rows are the left operand's kind, the columns the right one's, in the
// order R C B S N A. 'r' real, 'c' complex, 'b' binary, 's' string,
// 'a' expression, '-' rejected.
struct Matrix {
    const char* name;
    BinaryFn op;
    // One string per left kind, with one character per right kind. In add, the third row "b-bs--"
    // says that binary + real is binary, binary + complex is rejected, binary + binary is binary,
    // binary + string is a string, and names and expressions are rejected.
    const char* rows[6];
};

const Matrix kMatrices[] = {
    {"add", add, {"rcbsaa", "cc-saa", "b-bs--", "ssssss", "aa-saa", "aa-saa"}},
    {"subtract", subtract, {"rcb--a", "cc---a", "b-b--a", "------", "------", "aaa--a"}},
    {"multiply", multiply, {"rcb--a", "cc---a", "b-b---", "------", "------", "aa---a"}},
    {"divide", divide, {"rcb-aa", "cc--aa", "b-b---", "------", "aa--aa", "aa--aa"}},
    {"power", power, {"rc---a", "cc----", "------", "------", "------", "a----a"}},
};

ObjectType typeOf(char cell) {
    switch (cell) {
    case 'r': return TYPE_REAL;
    case 'c': return TYPE_COMPLEX;
    case 'b': return TYPE_BINARY;
    case 's': return TYPE_STRING;
    case 'a': return TYPE_ALGEBRAIC;
    // Takes '-' and any other character, so a mistyped letter reads as an expected rejection.
    default: return TYPE_ERROR;
    }
}

TEST_F(OneArgumentOperatorsTest, EveryCellOfTheOperatorTables) {
    // Non-zero operands of each kind, so no division is refused for its divisor.
    const Make operands[6] = {R(2), C(1, 2), B(5), S("s"), N("X"), A()};
    const char kinds[] = "RCBSNA";
    for (const Matrix& m : kMatrices) {
        for (int l = 0; l < 6; ++l) {
            for (int r = 0; r < 6; ++r) {
                SCOPED_TRACE(std::string(m.name) + " " + kinds[l] + kinds[r]);
                ObjectPtr left = operands[l](), right = operands[r]();
                EXPECT_EQ(int{m.op(*left, *right)->type}, int{typeOf(m.rows[l][r])});
            }
        }
        // An error operand has no row or column in the matrices, so it is tried here on each side
        // against a real.
        ObjectPtr error = E()(), two = R(2)();
        EXPECT_EQ(m.op(*error, *two)->type, TYPE_ERROR);
        EXPECT_EQ(m.op(*two, *error)->type, TYPE_ERROR);
    }
}

} // namespace
} // namespace rirezi
