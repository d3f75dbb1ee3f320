// The functions of two reals: percentages, MAX and MIN, XROOT, RND and TRNC
// (including the arguments where unguarded scaling would never end or
// overflow), the rejected pairs and the symbolic forms. a is level 2.
#include <cfloat>
#include <iomanip>
#include <vector>

#include "objects/functions.h"
#include "tests/objects/function_test_support.h"

namespace rirezi::test {
namespace {

using BinaryFunctionTest = FunctionRowTest<BinaryRow>;

// Runs one row: builds both arguments, passes row.a first as level 2, and checks the result's type
// and text. The texts taken before the call catch a function that writes into its operands. The
// ASSERT inside expectResult leaves only that helper, so the two argument checks still run after a
// type mismatch.
TEST_P(BinaryFunctionTest, GivesTypeAndText) {
    const BinaryRow& row = GetParam();
    ObjectPtr a = make(row.a);
    ObjectPtr b = make(row.b);
    const std::string beforeA = a->toText();
    const std::string beforeB = b->toText();
    ObjectPtr result = row.fn(*a, *b);
    expectResult(*result, row.type, row.text);
    EXPECT_EQ(a->toText(), beforeA) << "the arguments must not change";
    EXPECT_EQ(b->toText(), beforeB) << "the arguments must not change";
}

constexpr double kInf = INFINITY;
constexpr double kNan = NAN;

// Many rows have a result that fits a double while an obvious intermediate does not. 1E300 % 1E10
// is 1E308, yet the product 1E310 overflows; 5E-324 % 1E10 is about 4.94E-316, yet dividing 5E-324
// by 100 first gives 0. So neither fixed order of multiplying and dividing serves both. In %CH
// from -1E308 to 1E308 the difference 2E308 overflows although the answer is -200, and in %T of
// 1E306 and 1E307 multiplying by 100 first would overflow although the answer is 1000.
const BinaryRow kPercentExtremesRoots[] = {
    {"Percent", cmdPercent, R(200), R(15), TYPE_REAL, "30"},
    {"PercentChange", cmdPercentChange, R(50), R(75), TYPE_REAL, "50"},
    {"PercentChangeFromZero", cmdPercentChange, R(0), R(5), TYPE_REAL, "INF"},
    {"PercentTotal", cmdPercentTotal, R(50), R(20), TYPE_REAL, "40"},
    // Finite results come out however large or small the parts.
    {"PercentOfHuge", cmdPercent, R(1E300), R(1E10), TYPE_REAL, "1E+308"},
    {"PercentOfSmallest", cmdPercent, R(5E-324), R(1E10), TYPE_REAL, "4.94065645841E-316"},
    {"PercentOfTinyUnderflows", cmdPercent, R(1E-200), R(1E-200), TYPE_REAL, "0"},
    {"PercentOverflows", cmdPercent, R(1E300), R(1E300), TYPE_REAL, "INF"},
    {"PercentTotalOfHuge", cmdPercentTotal, R(1E308), R(1E308), TYPE_REAL, "100"},
    {"PercentTotalOfLarge", cmdPercentTotal, R(1E306), R(1E307), TYPE_REAL, "1000"},
    {"PercentTotalOfTiny", cmdPercentTotal, R(1E-320), R(5E-321), TYPE_REAL, "50"},
    {"PercentTotalUnderflows", cmdPercentTotal, R(1E300), R(1E-300), TYPE_REAL, "0"},
    {"PercentChangeOfLarge", cmdPercentChange, R(1E306), R(1E307), TYPE_REAL, "900"},
    {"PercentChangeAcrossZero", cmdPercentChange, R(-1E308), R(1E308), TYPE_REAL, "-200"},
    {"PercentChangeAcrossZeroDown", cmdPercentChange, R(1E308), R(-1E308), TYPE_REAL, "-200"},
    {"PercentChangeNone", cmdPercentChange, R(5), R(5), TYPE_REAL, "0"},
    {"PercentChangeOfTiny", cmdPercentChange, R(2E-320), R(3E-320), TYPE_REAL, "50"},
    {"PercentChangeToInfinity", cmdPercentChange, R(1), R(kInf), TYPE_REAL, "INF"},
    {"MaxLevel1Larger", cmdMax, R(3), R(5), TYPE_REAL, "5"},
    {"MaxLevel2Larger", cmdMax, R(5), R(3), TYPE_REAL, "5"},
    {"MinLevel2Smaller", cmdMin, R(3), R(5), TYPE_REAL, "3"},
    {"MinLevel1Smaller", cmdMin, R(5), R(3), TYPE_REAL, "3"},
    // Equal values and NaN keep level 2 (the zero signs are checked below).
    {"MaxEqualKeepsLevel2", cmdMax, R(-0.0), R(0), TYPE_REAL, "0"},
    {"MinEqualKeepsLevel2", cmdMin, R(0), R(-0.0), TYPE_REAL, "0"},
    {"MaxNanLevel2", cmdMax, R(kNan), R(1), TYPE_REAL, "NAN"},
    {"MaxNanLevel1", cmdMax, R(1), R(kNan), TYPE_REAL, "1"},
    {"XrootFourthOfSixteen", cmdXroot, R(16), R(4), TYPE_REAL, "2"},
    {"XrootOrderZero", cmdXroot, R(2), R(0), TYPE_REAL, "INF"},
    // A negative radicand has a real root of odd whole order only.
    {"XrootCubeRootOfNegative", cmdXroot, R(-8), R(3), TYPE_REAL, "-2"},
    {"XrootFifthRootOfNegative", cmdXroot, R(-32), R(5), TYPE_REAL, "-2"},
    {"XrootNegativeOddOrderOfNegative", cmdXroot, R(-8), R(-3), TYPE_REAL, "-0.5"},
    {"XrootFirstRootOfNegative", cmdXroot, R(-7.5), R(1), TYPE_REAL, "-7.5"},
    {"XrootHugeNegative", cmdXroot, R(-1E300), R(3), TYPE_REAL, "-1E+100"},
    {"XrootEvenRootOfNegative", cmdXroot, R(-16), R(4), TYPE_REAL, "NAN"},
    {"XrootFractionalOrderOfNegative", cmdXroot, R(-8), R(1.5), TYPE_REAL, "NAN"},
    {"XrootInfiniteOrderOfNegative", cmdXroot, R(-8), R(kInf), TYPE_REAL, "1"},
    {"XrootOfMinusZero", cmdXroot, R(-0.0), R(3), TYPE_REAL, "0"},
};
// RowName turns each row's name into part of the test name, so names must be unique within one
// table and hold only letters, digits and underscores; googletest stops the program on a
// duplicate.
INSTANTIATE_TEST_SUITE_P(PercentExtremesRoots, BinaryFunctionTest,
                         ::testing::ValuesIn(kPercentExtremesRoots), RowName{});

// The double for 1.005 lies just below the decimal, and 0.29 * 100 comes out just below 29, so
// plain scaling would give 1 and 0.28; the rows want 1.01 and 0.29. Fractional places act as if
// raised to the next whole number: 2.5 becomes 3 (1.23456 gives 1.235), -2.7 becomes -2 (1250
// gives 1300) and -0.5 becomes 0 (0.5 gives 1). Halves go away from zero for both signs.
const BinaryRow kRounding[] = {
    {"RndTwoPlaces", cmdRnd, R(3.14159), R(2), TYPE_REAL, "3.14"},
    {"RndHalfUp", cmdRnd, R(2.5), R(0), TYPE_REAL, "3"},
    {"RndHalfAwayFromZero", cmdRnd, R(-2.5), R(0), TYPE_REAL, "-3"},
    {"RndOnePlace", cmdRnd, R(1.25), R(1), TYPE_REAL, "1.3"},
    {"RndHundreds", cmdRnd, R(1234.5678), R(-2), TYPE_REAL, "1200"},
    {"RndSmallNegativePlacesScaleNothing", cmdRnd, R(0.5), R(-0.5), TYPE_REAL, "1"},
    {"RndFractionalPlacesRoundUp", cmdRnd, R(1.23456), R(2.5), TYPE_REAL, "1.235"},
    {"RndFractionalNegativePlacesTruncate", cmdRnd, R(1250), R(-2.7), TYPE_REAL, "1300"},
    {"TrncTwoPlaces", cmdTrnc, R(3.789), R(2), TYPE_REAL, "3.78"},
    {"TrncNegative", cmdTrnc, R(-3.789), R(1), TYPE_REAL, "-3.7"},
    {"TrncHundreds", cmdTrnc, R(1299), R(-2), TYPE_REAL, "1200"},
    {"TrncWhole", cmdTrnc, R(7.9), R(0), TYPE_REAL, "7"},
    // On the digits shown, not on the binary value just below or above them.
    {"TrncKeepsTheDigitsShown", cmdTrnc, R(0.29), R(2), TYPE_REAL, "0.29"},
    {"TrncNegativeKeepsTheDigitsShown", cmdTrnc, R(-0.29), R(2), TYPE_REAL, "-0.29"},
    {"RndHalfOfTheDigitsShown", cmdRnd, R(1.005), R(2), TYPE_REAL, "1.01"},
    {"RndHalfOfTheDigitsShownNegative", cmdRnd, R(-1.005), R(2), TYPE_REAL, "-1.01"},
    {"RndHalfBelowTheDigitsShown", cmdRnd, R(2.675), R(2), TYPE_REAL, "2.68"},
    {"RndCarriesIntoANewDigit", cmdRnd, R(9.995), R(2), TYPE_REAL, "10"},
    {"RndHalfOfTens", cmdRnd, R(12345), R(-1), TYPE_REAL, "12350"},
    {"TrncThousands", cmdTrnc, R(-98765.4), R(-3), TYPE_REAL, "-98000"},
    {"RndBelowTheFirstDigitToZero", cmdRnd, R(0.0049), R(2), TYPE_REAL, "0"},
    {"RndFirstDigitUp", cmdRnd, R(0.005), R(2), TYPE_REAL, "0.01"},
    {"RndManyPlacesKeepsAll", cmdRnd, R(0.1), R(30), TYPE_REAL, "0.1"},
    {"TrncTinyToPlaces", cmdTrnc, R(1.23456789E-300), R(303), TYPE_REAL, "1.234E-300"},
};
INSTANTIATE_TEST_SUITE_P(Rounding, BinaryFunctionTest, ::testing::ValuesIn(kRounding), RowName{});

// Every one of these ends at once with the value a sensible rounding gives.
const BinaryRow kRoundingLimits[] = {
    {"RndPlacesNan", cmdRnd, R(1.5), R(kNan), TYPE_REAL, "2"},
    {"RndPlacesInfinite", cmdRnd, R(1.25), R(kInf), TYPE_REAL, "1.25"},
    {"RndPlacesHuge", cmdRnd, R(1.25), R(1E300), TYPE_REAL, "1.25"},
    {"RndPlacesHugeNegative", cmdRnd, R(1.25), R(-1E300), TYPE_REAL, "0"},
    {"RndPlacesMinusInfinity", cmdRnd, R(7), R(-kInf), TYPE_REAL, "0"},
    {"TrncPlacesHuge", cmdTrnc, R(-1E300), R(1E300), TYPE_REAL, "-1E+300"},
    {"TrncPlacesHugeNegative", cmdTrnc, R(1E300), R(-1E300), TYPE_REAL, "0"},
    {"RndTinyValueHugePlaces", cmdRnd, R(1E-300), R(1E300), TYPE_REAL, "1E-300"},
    {"RndZeroHugePlaces", cmdRnd, R(0), R(1E300), TYPE_REAL, "0"},
    {"RndValueInfinite", cmdRnd, R(kInf), R(2), TYPE_REAL, "INF"},
    {"RndValueNan", cmdRnd, R(kNan), R(2), TYPE_REAL, "NAN"},
    {"RndLargeValueDoesNotOverflow", cmdRnd, R(1E308), R(5), TYPE_REAL, "1E+308"},
    {"TrncLargestDouble", cmdTrnc, R(DBL_MAX), R(1), TYPE_REAL, "1.79769313486E+308"},
    {"RndUpToAPowerOfTen", cmdRnd, R(5E299), R(-300), TYPE_REAL, "1E+300"},
    {"RndUpBeyondTheLargestDouble", cmdRnd, R(1.7E308), R(-308), TYPE_REAL, "INF"},
};
// In the table above a NaN count of places acts as 0, so 1.5 gives 2. Huge positive counts return
// the value unchanged and huge negative ones give 0. Rounding up may carry past the leading digit:
// 5E299 to units of 1E300 is exactly half and becomes 1E300, while 1.7E308 to units of 1E308
// becomes 2E308, which no double holds, hence INF.
INSTANTIATE_TEST_SUITE_P(RoundingLimits, BinaryFunctionTest, ::testing::ValuesIn(kRoundingLimits),
                         RowName{});

// The percentages of parts from the smallest to the largest doubles, of
// both signs, against the same formulas in long double, whose exponent
// range no part can leave: wherever the result is a double the two agree,
// and only results beyond the doubles become infinities or zeros.
TEST_F(FunctionTest, PercentagesAgreeWithWideArithmeticOverTheWholeRange) {
    // The exponents run from -320 to 307 in steps of 19, with three factors each, which makes 102
    // parts and 10404 pairs per function. No part is zero, so the division by a in the reference
    // formulas is always defined, and the largest magnitude, 9.9E307, is still finite.
    std::vector<double> parts;
    for (int e = -320; e <= 308; e += 19)
        for (double m : {1.0, 3.7, -9.9})
            parts.push_back(m * std::pow(10.0, e));
    using Wide = long double;
    // Lambdas without captures convert to the plain function pointer in the wide member. The
    // references need a long double with a wider exponent range than double: the product of two
    // parts can reach about 1E616.
    const struct {
        const char* name;
        BinaryOp fn;
        Wide (*wide)(Wide, Wide);
    } functions[] = {{"%", cmdPercent, [](Wide a, Wide b) { return a * b / 100; }},
                     {"%CH", cmdPercentChange, [](Wide a, Wide b) { return 100 * (b - a) / a; }},
                     {"%T", cmdPercentTotal, [](Wide a, Wide b) { return 100 * b / a; }}};
    int failures = 0;
    for (const auto& f : functions) {
        for (double a : parts) {
            for (double b : parts) {
                const Wide expected = f.wide(a, b);
                // The value is copied out before the temporary result object is destroyed at the
                // end of the statement. The cast is unchecked and relies on two reals giving a
                // real.
                const double got =
                    static_cast<RealObject&>(*f.fn(RealObject(a), RealObject(b))).value;
                const Wide magnitude = std::fabs(expected);
                // The default check is relative: 1E-15 is between four and five times the double
                // epsilon of 2.2E-16. The two checks after it replace this verdict where a
                // relative error means nothing, so they must come later.
                bool ok = std::fabs(got / expected - 1) < 1E-15L;
                // Beyond the largest double the only right answer is an infinity with the sign of
                // the exact result.
                if (magnitude > DBL_MAX) ok = std::isinf(got) && (got > 0) == (expected > 0);
                // Subnormal doubles have too few bits for a relative check, so the result may be
                // off by one smallest step, 2^-1074. This also settles %CH of two equal parts:
                // expected is 0, got / expected is NaN and fails the first check, and the
                // difference of 0 passes here.
                if (magnitude < DBL_MIN) ok = std::fabs(got - expected) <= 0x1p-1074L;
                // The counter goes up for each failure, but only the first five are printed, so
                // one broken formula does not flood the log with thousands of lines.
                if (!ok && ++failures <= 5)
                    ADD_FAILURE() << std::setprecision(17) << a << " " << f.name << " " << b
                                  << " gives " << got << ", not " << expected;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// RND and TRNC of every thousandth from -1 to 1, against decimal rounding
// done in whole numbers of thousandths: the result is the double nearest to
// the rounded decimal, the one the decimal gives when typed in.
TEST_F(FunctionTest, RoundingEveryThousandthIsDecimal) {
    int failures = 0;
    // Places asked for, and thousandths per unit of the last place kept.
    const struct {
        int places;
        // The unit is the value of the last place kept, in thousandths: two places keep
        // hundredths, so 10, and -1 places keep tens, so 10000. Four places still have unit 1,
        // because a whole number of thousandths has no fourth decimal to drop.
        long long unit;
    } cases[] = {{-1, 10000}, {0, 1000}, {1, 100}, {2, 10}, {3, 1}, {4, 1}};
    for (const auto& [places, unit] : cases) {
        for (long long k = -1000; k <= 1000; ++k) {
            // A division of two exactly held whole numbers is correctly rounded, so x is the
            // double nearest to the decimal k/1000. The expected values are formed by one such
            // division too, which is why they can be compared exactly.
            const double x = k / 1000.0;
            // Sign and magnitude are kept apart so that integer division cuts toward zero and the
            // added half unit goes away from zero. For k = -125 and unit 10, RND takes (125 + 5) /
            // 10 * 10 = 130 and gives -0.13, while TRNC takes 120 and gives -0.12.
            const long long magnitude = k < 0 ? -k : k;
            const double sign = k < 0 ? -1 : 1;
            // Half away from zero, and toward zero, in whole thousandths.
            const double rnd =
                sign * static_cast<double>((magnitude + unit / 2) / unit * unit) / 1000;
            const double trnc = sign * static_cast<double>(magnitude / unit * unit) / 1000;
            RealObject a(x);
            RealObject b(places);
            const double gotRnd = static_cast<RealObject&>(*cmdRnd(a, b)).value;
            const double gotTrnc = static_cast<RealObject&>(*cmdTrnc(a, b)).value;
            // The comparison is exact, and a NaN result counts as a failure because it differs
            // from everything. The sign of a zero does not matter here: -0.001 to two places
            // expects -0, which equals 0.
            if ((gotRnd != rnd || gotTrnc != trnc) && ++failures <= 5)
                ADD_FAILURE() << std::setprecision(17) << x << " to " << places << " places: RND "
                              << gotRnd << " (not " << rnd << "), TRNC " << gotTrnc << " (not "
                              << trnc << ")";
        }
    }
    EXPECT_EQ(failures, 0);
}

// The first argument printed is level 2. XROOT has no function form and is written as a power of
// the reciprocal, so these rows also pin the brackets: without them 1/(N+1) would read as (1/N)+1,
// and -8^(1/N) as a minus sign before a power. A negative order, however, stands bare in
// 'X^(1/-2)'.
const BinaryRow kSymbolic[] = {
    {"PercentOfExpressions", cmdPercent, A("X"), A("Y"), TYPE_ALGEBRAIC, "'%(X;Y)'"},
    {"PercentChangeRealFirst", cmdPercentChange, R(2), A("Y"), TYPE_ALGEBRAIC, "'%CH(2;Y)'"},
    {"PercentTotalRealSecond", cmdPercentTotal, APlus1("X"), R(3), TYPE_ALGEBRAIC, "'%T(X+1;3)'"},
    {"RndOfExpressions", cmdRnd, A("X"), A("Y"), TYPE_ALGEBRAIC, "'RND(X;Y)'"},
    {"RndToPlaces", cmdRnd, A("X"), R(2), TYPE_ALGEBRAIC, "'RND(X;2)'"},
    {"TrncOfExpressions", cmdTrnc, A("X"), A("Y"), TYPE_ALGEBRAIC, "'TRNC(X;Y)'"},
    {"XrootIsPowerOfReciprocal", cmdXroot, A("X"), A("Y"), TYPE_ALGEBRAIC, "'X^(1/Y)'"},
    {"XrootOfReal", cmdXroot, R(16), A("N"), TYPE_ALGEBRAIC, "'16^(1/N)'"},
    {"XrootOfSum", cmdXroot, APlus1("X"), R(3), TYPE_ALGEBRAIC, "'(X+1)^(1/3)'"},
    {"XrootOfNegativeReal", cmdXroot, R(-8), A("N"), TYPE_ALGEBRAIC, "'(-8)^(1/N)'"},
    {"XrootOfNegativeOrder", cmdXroot, A("X"), R(-2), TYPE_ALGEBRAIC, "'X^(1/-2)'"},
    {"XrootOfOrderSum", cmdXroot, A("X"), APlus1("N"), TYPE_ALGEBRAIC, "'X^(1/(N+1))'"},
};
INSTANTIATE_TEST_SUITE_P(Symbolic, BinaryFunctionTest, ::testing::ValuesIn(kSymbolic), RowName{});

// Equal values keep level 2: the sign of a zero tells which one came.
TEST_F(FunctionTest, MaxAndMinKeepLevel2OnEqualValues) {
    for (BinaryOp fn : {cmdMax, cmdMin}) {
        // Level 1 gets the opposite zero. Both signs are tried because a function that always
        // returned +0 would pass with level 2 = 0.0 alone.
        for (double level2 : {0.0, -0.0}) {
            SCOPED_TRACE(level2);
            ObjectPtr result = fn(RealObject(level2), RealObject(-level2));
            EXPECT_EQ(std::signbit(static_cast<RealObject&>(*result).value), std::signbit(level2));
        }
    }
}

// Complex numbers, strings, names and binaries in either position, and for
// MAX and MIN expressions too.
TEST_F(FunctionTest, TwoArgumentFunctionsRejectEveryOtherPair) {
    struct Function {
        const char* name;
        BinaryOp fn;
        // True where an expression operand gives an algebraic result; MAX and MIN, with false,
        // must reject expressions as well.
        bool symbolic;
    } functions[] = {{"%", cmdPercent, true},       {"%CH", cmdPercentChange, true},
                     {"%T", cmdPercentTotal, true}, {"MAX", cmdMax, false},
                     {"MIN", cmdMin, false},        {"XROOT", cmdXroot, true},
                     {"RND", cmdRnd, true},         {"TRNC", cmdTrnc, true}};
    // N("X") is a bare name object, unlike the expression A("X") used as a partner: the name is
    // rejected even by the functions that accept the expression.
    const Arg others[] = {C(1, 2), S("AB"), N("X"), B(5)};
    for (const Function& f : functions) {
        for (const Arg& other : others) {
            for (const Arg& partner : {R(2), A("X")}) {
                SCOPED_TRACE(::testing::Message()
                             << f.name << " tags " << int(other.tag) << ", " << int(partner.tag));
                // The same two objects serve both orders, so a rejected tag is tried at level 2
                // and at level 1. With the partner A("X") the test also shows that an expression
                // on one side does not make a bad operand on the other acceptable.
                ObjectPtr x = make(other);
                ObjectPtr y = make(partner);
                EXPECT_EQ(f.fn(*x, *y)->type, TYPE_ERROR);
                EXPECT_EQ(f.fn(*y, *x)->type, TYPE_ERROR);
            }
        }
        // The remaining functions accept expressions, and kSymbolic checks what they build, so the
        // rejections below apply to MAX and MIN only.
        if (f.symbolic) continue;
        SCOPED_TRACE(f.name);
        ObjectPtr real = make(R(2));
        ObjectPtr expr = make(A("X"));
        EXPECT_EQ(f.fn(*real, *expr)->type, TYPE_ERROR);
        EXPECT_EQ(f.fn(*expr, *real)->type, TYPE_ERROR);
        EXPECT_EQ(f.fn(*expr, *expr)->type, TYPE_ERROR);
    }
}

// A real operand enters a symbolic form as it is shown.
TEST_F(FunctionTest, RealOperandEntersSymbolicFormInTheDisplayFormat) {
    // These are global settings, and both the call and the later toText() run under them. They
    // need no restoring, since the fixture starts every case from the initial modes. With a digit
    // count of 2 the operand 2.345 appears as 2.3.
    formatMode = 1;
    digitCount = 2;
    ObjectPtr x = make(A("X"));
    ObjectPtr b = make(R(2.345));
    ObjectPtr result = cmdPercent(*x, *b);
    expectResult(*result, TYPE_ALGEBRAIC, "'%(X;2.3)'");
}

} // namespace
} // namespace rirezi::test
