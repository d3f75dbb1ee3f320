// The scientific functions of one argument: real cases in every angle unit,
// complex cases, the corrected inverse hyperbolic, EXPM and ABS cases, the
// rejected tags and the symbolic forms.
#include <cmath>
#include <iomanip>
#include <numbers>
#include <vector>

#include "objects/functions.h"
#include "tests/objects/function_test_support.h"

namespace rirezi::test {
namespace {

// Runs the one-argument functions on rows of argument, angle unit and expected text, then sweeps
// SIN, COS and TAN against an independent reference. Each table feeds the same parameterised body,
// which sets the shared angle mode, builds the argument, calls the function and compares type and
// text. The sweep works on the raw doubles instead, so it sees errors that twelve shown digits
// would hide. A last test passes strings, names and binary integers to the functions and expects
// errors.
struct UnaryRow {
    const char* name;
    UnaryOp fn;
    Arg x;
    ObjectType type;
    const char* text;
    // Rows that leave this out run in radians, which is why SinRadians30 has no last entry.
    int angle = ANGLE_RAD;
};

// Failures name the row, not its bytes.
void PrintTo(const UnaryRow& row, std::ostream* os) { *os << row.name; }

using UnaryFunctionTest = FunctionRowTest<UnaryRow>;

TEST_P(UnaryFunctionTest, GivesTypeAndText) {
    const UnaryRow& row = GetParam();
    // The mode must be set before the call, and it is set for every row, so a row never depends on
    // the one before it.
    angleMode = row.angle;
    ObjectPtr x = make(row.x);
    // The text is taken before the call because the function gets the object itself by reference,
    // and there would be nothing to compare with afterwards.
    const std::string before = x->toText();
    ObjectPtr result = row.fn(*x);
    // A type mismatch ends only the helper, so the check of the argument below still runs.
    expectResult(*result, row.type, row.text);
    EXPECT_EQ(x->toText(), before) << "the argument must not change";
}

constexpr double kInf = INFINITY;
// This is the double nearest to π/2, not π/2 itself, so its cosine is about 6.12E-17. ExpComplex
// expects exactly that as its real part, not 0.
constexpr double kHalfPi = std::numbers::pi / 2;

const UnaryRow kTrigonometry[] = {
    {"SinDegrees30", cmdSin, R(30), TYPE_REAL, "0.5", ANGLE_DEG},
    {"SinRadians30", cmdSin, R(30), TYPE_REAL, "-0.988031624093"},
    {"SinDegrees180", cmdSin, R(180), TYPE_REAL, "0", ANGLE_DEG},
    {"SinGrads100", cmdSin, R(100), TYPE_REAL, "1", ANGLE_GRAD},
    {"CosDegrees90", cmdCos, R(90), TYPE_REAL, "0", ANGLE_DEG},
    {"TanDegrees45", cmdTan, R(45), TYPE_REAL, "1", ANGLE_DEG},
    {"TanDegrees90", cmdTan, R(90), TYPE_REAL, "INF", ANGLE_DEG},
    {"TanDegrees270", cmdTan, R(270), TYPE_REAL, "-INF", ANGLE_DEG},
    // Beside the zeros and poles every digit shown is right.
    {"SinDegreesBeside180", cmdSin, R(179.9999), TYPE_REAL, "1.74532925205E-06", ANGLE_DEG},
    {"SinDegreesJustBeside180", cmdSin, R(179.9999999999), TYPE_REAL, "1.74511237347E-12",
     ANGLE_DEG},
    {"TanDegreesBeside90", cmdTan, R(89.9999999), TYPE_REAL, "572957829.146", ANGLE_DEG},
    {"TanDegreesBesideMinus90", cmdTan, R(-90.0001), TYPE_REAL, "572957.795111", ANGLE_DEG},
    {"CosDegreesBeside270", cmdCos, R(270.0000000001), TYPE_REAL, "1.74511237347E-12", ANGLE_DEG},
    {"SinGradsBeside200", cmdSin, R(199.9999), TYPE_REAL, "1.57079632685E-06", ANGLE_GRAD},
    {"CosGradsBeside100", cmdCos, R(100.0000001), TYPE_REAL, "-1.57079623354E-09", ANGLE_GRAD},
    {"AsinOneDegrees", cmdAsin, R(1), TYPE_REAL, "90", ANGLE_DEG},
    {"AsinOneRadians", cmdAsin, R(1), TYPE_REAL, "1.57079632679"},
    {"AcosZeroGrads", cmdAcos, R(0), TYPE_REAL, "100", ANGLE_GRAD},
    {"AtanOneDegrees", cmdAtan, R(1), TYPE_REAL, "45", ANGLE_DEG},
    {"AsinTwoIsNan", cmdAsin, R(2), TYPE_REAL, "NAN"},
    // Tiny arguments keep their digits in degrees and grads: the radians are
    // multiplied by 180 (200) before they are divided by π.
    {"AsinSmallestDegrees", cmdAsin, R(5E-324), TYPE_REAL, "2.8161741813E-322", ANGLE_DEG},
    {"AsinSmallestGrads", cmdAsin, R(5E-324), TYPE_REAL, "3.16202013338E-322", ANGLE_GRAD},
    {"AsinSmallestRadians", cmdAsin, R(5E-324), TYPE_REAL, "4.94065645841E-324"},
    {"AtanSmallestDegrees", cmdAtan, R(-5E-324), TYPE_REAL, "-2.8161741813E-322", ANGLE_DEG},
    {"AtanSmallestGrads", cmdAtan, R(5E-324), TYPE_REAL, "3.16202013338E-322", ANGLE_GRAD},
    {"AsinSubnormalDegrees", cmdAsin, R(1E-310), TYPE_REAL, "5.72957795131E-309", ANGLE_DEG},
    {"AtanSubnormalGrads", cmdAtan, R(1E-310), TYPE_REAL, "6.36619772368E-309", ANGLE_GRAD},
    {"AsinTinyDegrees", cmdAsin, R(1E-300), TYPE_REAL, "5.72957795131E-299", ANGLE_DEG},
    {"AsinHalfDegrees", cmdAsin, R(0.5), TYPE_REAL, "30", ANGLE_DEG},
    {"AsinMinusOneGrads", cmdAsin, R(-1), TYPE_REAL, "-100", ANGLE_GRAD},
    {"AcosMinusOneDegrees", cmdAcos, R(-1), TYPE_REAL, "180", ANGLE_DEG},
    {"AtanHalfGrads", cmdAtan, R(0.5), TYPE_REAL, "29.5167235301", ANGLE_GRAD},
    {"AtanInfinityDegrees", cmdAtan, R(kInf), TYPE_REAL, "90", ANGLE_DEG},
    {"AtanRootThreeDegrees", cmdAtan, R(std::sqrt(3.0)), TYPE_REAL, "60", ANGLE_DEG},
    // Complex arguments are radians in every unit.
    {"SinComplexInDegrees", cmdSin, C(1, 1), TYPE_COMPLEX, "(1.29845758142,0.634963914785)",
     ANGLE_DEG},
    {"CosComplex", cmdCos, C(1, 1), TYPE_COMPLEX, "(0.833730025131,-0.988897705763)"},
    {"TanComplex", cmdTan, C(1, 1), TYPE_COMPLEX, "(0.27175258532,1.08392332734)"},
    {"TanComplexLargeImaginary", cmdTan, C(0, 1000), TYPE_COMPLEX, "(0,1)"},
    {"TanComplexRealPartZero", cmdTan, C(0, 0), TYPE_COMPLEX, "(0,0)"},
};
// RowName turns each row's name into part of the test name, so names must be unique within a table
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Trigonometry, UnaryFunctionTest, ::testing::ValuesIn(kTrigonometry),
                         RowName{});

// The angle mode must not matter here, as CoshOneInDegrees shows. The large arguments rule out the
// textbook formulas: for -1E10, x + √(x²+1) cancels to 0 and its logarithm would be -INF instead
// of -23.7, and 1E200 squared overflows although ACOSH of it is only 461.2. At a real part of 1000
// the complex sinh and cosh both overflow, so TANH cannot be their plain quotient.
const UnaryRow kHyperbolic[] = {
    {"SinhOne", cmdSinh, R(1), TYPE_REAL, "1.17520119364"},
    {"CoshOneInDegrees", cmdCosh, R(1), TYPE_REAL, "1.54308063482", ANGLE_DEG},
    {"TanhOne", cmdTanh, R(1), TYPE_REAL, "0.761594155956"},
    {"SinhComplex", cmdSinh, C(0, 1), TYPE_COMPLEX, "(0,0.841470984808)"},
    {"CoshComplex", cmdCosh, C(0, 1), TYPE_COMPLEX, "(0.540302305868,0)"},
    {"TanhComplexLargeReal", cmdTanh, C(1000, 0), TYPE_COMPLEX, "(1,0)"},
    {"AsinhOne", cmdAsinh, R(1), TYPE_REAL, "0.88137358702"},
    {"AsinhMinus1E10", cmdAsinh, R(-1E10), TYPE_REAL, "-23.7189981105"},
    {"AcoshOne", cmdAcosh, R(1), TYPE_REAL, "0"},
    {"Acosh1E200", cmdAcosh, R(1E200), TYPE_REAL, "461.210165779"},
    {"AcoshHalfIsNan", cmdAcosh, R(0.5), TYPE_REAL, "NAN"},
    {"AtanhHalf", cmdAtanh, R(0.5), TYPE_REAL, "0.549306144334"},
    {"AtanhTwoIsNan", cmdAtanh, R(2), TYPE_REAL, "NAN"},
    {"AtanhOne", cmdAtanh, R(1), TYPE_REAL, "INF"},
    {"AtanhMinusOne", cmdAtanh, R(-1), TYPE_REAL, "-INF"},
};
INSTANTIATE_TEST_SUITE_P(Hyperbolic, UnaryFunctionTest, ::testing::ValuesIn(kHyperbolic),
                         RowName{});

// For 1E-10 the answer is x + x²/2 = 1.00000000005E-10; computing e^x and then subtracting 1 would
// keep only about six of those digits. For (710,2), e^710 is about 2.23E308 and past the largest
// double, yet times cos 2 = -0.416 it is -9.3E307 and fits, while times sin 2 = 0.909 it overflows
// to INF. With an imaginary part of 0 the result must stay 0, where INF times 0 would give NAN.
const UnaryRow kExponential[] = {
    {"ExpOne", cmdExp, R(1), TYPE_REAL, "2.71828182846"},
    {"ExpMinusInfinity", cmdExp, R(-kInf), TYPE_REAL, "0"},
    {"ExpComplex", cmdExp, C(0, kHalfPi), TYPE_COMPLEX, "(6.12323399574E-17,1)"},
    {"ExpmTiny", cmdExpm, R(1E-10), TYPE_REAL, "1.00000000005E-10"},
    {"ExpmOne", cmdExpm, R(1), TYPE_REAL, "1.71828182846"},
    {"ExpmComplexZero", cmdExpm, C(0, 0), TYPE_COMPLEX, "(0,0)"},
    {"ExpmComplexTiny", cmdExpm, C(1E-10, 0), TYPE_COMPLEX, "(1.00000000005E-10,0)"},
    {"ExpmComplexUnit", cmdExpm, C(0, 1), TYPE_COMPLEX, "(-0.459697694132,0.841470984808)"},
    {"ExpmComplexInfinite", cmdExpm, C(kInf, 0), TYPE_COMPLEX, "(INF,0)"},
    // Past a real part of 709.78 e^a overflows, e^a·cos b need not.
    {"ExpmComplexPastLargest", cmdExpm, C(710, 2), TYPE_COMPLEX, "(-9.29669854801E+307,INF)"},
    {"ExpmComplexJustPastLargest", cmdExpm, C(709.5, 2), TYPE_COMPLEX,
     "(-5.63873270347E+307,1.23208557354E+308)"},
    {"ExpmComplexBelowLargest", cmdExpm, C(709, 2), TYPE_COMPLEX,
     "(-3.42006426658E+307,7.4729767574E+307)"},
    {"ExpmComplexNearQuarterTurn", cmdExpm, C(710, kHalfPi), TYPE_COMPLEX,
     "(1.36792726985E+292,INF)"},
    {"ExpmComplexTinyImaginary", cmdExpm, C(711, 1E-300), TYPE_COMPLEX, "(INF,607262737.773)"},
    {"ExpmComplexRealPastLargest", cmdExpm, C(710, 0), TYPE_COMPLEX, "(INF,0)"},
    {"ExpmComplexFarPastLargest", cmdExpm, C(1500, 2), TYPE_COMPLEX, "(-INF,INF)"},
    {"LnOne", cmdLn, R(1), TYPE_REAL, "0"},
    {"LnZero", cmdLn, R(0), TYPE_REAL, "-INF"},
    {"LnMinusOneIsNan", cmdLn, R(-1), TYPE_REAL, "NAN"},
    {"Lnp1Zero", cmdLnp1, R(0), TYPE_REAL, "0"},
    {"Lnp1Tiny", cmdLnp1, R(1E-10), TYPE_REAL, "9.9999999995E-11"},
    {"LogThousand", cmdLog, R(1000), TYPE_REAL, "3"},
    {"TenPowerTwo", cmdAlog, R(2), TYPE_REAL, "100"},
    {"TenPowerMinusOne", cmdAlog, R(-1), TYPE_REAL, "0.1"},
};
INSTANTIATE_TEST_SUITE_P(Exponential, UnaryFunctionTest, ::testing::ValuesIn(kExponential),
                         RowName{});

// SIGN of a complex number is the number divided by its modulus, and the extreme rows break a
// direct division. The modulus of (1.5E308,1E308) is 1.803E308, past the largest double, but the
// quotients are ordinary numbers. For (5E-324,5E-324) the modulus is 1.41 subnormal steps and
// rounds to one, which would give (1,1) instead of 0.707 twice.
const UnaryRow kRootAbsSign[] = {
    {"RootMinusFourIsComplex", cmdRoot, R(-4), TYPE_COMPLEX, "(0,2)"},
    {"RootFour", cmdRoot, R(4), TYPE_REAL, "2"},
    {"RootZero", cmdRoot, R(0), TYPE_REAL, "0"},
    {"RootComplex", cmdRoot, C(3, 4), TYPE_COMPLEX, "(2,1)"},
    {"AbsComplexIsReal", cmdAbs, C(3, 4), TYPE_REAL, "5"},
    {"AbsComplexHuge", cmdAbs, C(1E200, 1E200), TYPE_REAL, "1.41421356237E+200"},
    {"AbsNegative", cmdAbs, R(-2.5), TYPE_REAL, "2.5"},
    {"AbsMinusZero", cmdAbs, R(-0.0), TYPE_REAL, "0"},
    {"SignNegative", cmdSign, R(-3), TYPE_REAL, "-1"},
    {"SignZero", cmdSign, R(0), TYPE_REAL, "0"},
    {"SignPositive", cmdSign, R(7), TYPE_REAL, "1"},
    {"SignComplexIsUnitVector", cmdSign, C(3, -4), TYPE_COMPLEX, "(0.6,-0.8)"},
    {"SignComplexHuge", cmdSign, C(1E300, 1E300), TYPE_COMPLEX, "(0.707106781187,0.707106781187)"},
    {"SignComplexZero", cmdSign, C(0, 0), TYPE_COMPLEX, "(0,0)"},
    // A modulus past the largest double, or among the subnormals.
    {"SignComplexModulusOverflows", cmdSign, C(1.5E308, 1E308), TYPE_COMPLEX,
     "(0.832050294338,0.554700196225)"},
    {"SignComplexLargest", cmdSign, C(-1.5E308, -1E308), TYPE_COMPLEX,
     "(-0.832050294338,-0.554700196225)"},
    {"SignComplexSmallest", cmdSign, C(5E-324, 5E-324), TYPE_COMPLEX,
     "(0.707106781187,0.707106781187)"},
    {"SignComplexSubnormal", cmdSign, C(3E-323, -4E-323), TYPE_COMPLEX, "(0.6,-0.8)"},
    {"SignComplexInfinite", cmdSign, C(kInf, 1), TYPE_COMPLEX, "(NAN,0)"},
};
INSTANTIATE_TEST_SUITE_P(RootAbsSign, UnaryFunctionTest, ::testing::ValuesIn(kRootAbsSign),
                         RowName{});

// Complex arguments the table rejects, and the inverse hyperbolic functions,
// which have no symbolic form.
const UnaryRow kRejected[] = {
    {"AsinComplex", cmdAsin, C(1, 1), TYPE_ERROR, ""},
    {"AcosComplex", cmdAcos, C(1, 1), TYPE_ERROR, ""},
    {"AtanComplex", cmdAtan, C(1, 1), TYPE_ERROR, ""},
    {"AsinhComplex", cmdAsinh, C(1, 1), TYPE_ERROR, ""},
    {"AcoshComplex", cmdAcosh, C(1, 1), TYPE_ERROR, ""},
    {"AtanhComplex", cmdAtanh, C(1, 1), TYPE_ERROR, ""},
    {"LnComplex", cmdLn, C(1, 1), TYPE_ERROR, ""},
    {"Lnp1Complex", cmdLnp1, C(1, 1), TYPE_ERROR, ""},
    {"LogComplex", cmdLog, C(1, 1), TYPE_ERROR, ""},
    {"TenPowerComplex", cmdAlog, C(1, 1), TYPE_ERROR, ""},
    {"AsinhSymbolic", cmdAsinh, A("X"), TYPE_ERROR, ""},
    {"AcoshSymbolic", cmdAcosh, A("X"), TYPE_ERROR, ""},
    {"AtanhSymbolic", cmdAtanh, A("X"), TYPE_ERROR, ""},
};
// The texts of these rows are never compared, because expectResult returns as soon as it has
// matched TYPE_ERROR.
INSTANTIATE_TEST_SUITE_P(Rejected, UnaryFunctionTest, ::testing::ValuesIn(kRejected), RowName{});

// The X+1 rows test bracketing: an argument inside a call needs no brackets of its own, while an
// exponent does, as in 'e^(X+1)'.
const UnaryRow kSymbolic[] = {
    {"SinOfSum", cmdSin, APlus1("X"), TYPE_ALGEBRAIC, "'SIN(X+1)'"},
    {"CosOfName", cmdCos, A("X"), TYPE_ALGEBRAIC, "'COS(X)'"},
    {"TanOfName", cmdTan, A("X"), TYPE_ALGEBRAIC, "'TAN(X)'"},
    {"AsinOfName", cmdAsin, A("X"), TYPE_ALGEBRAIC, "'ASIN(X)'"},
    {"AcosOfName", cmdAcos, A("X"), TYPE_ALGEBRAIC, "'ACOS(X)'"},
    {"AtanOfName", cmdAtan, A("X"), TYPE_ALGEBRAIC, "'ATAN(X)'"},
    {"SinhOfName", cmdSinh, A("X"), TYPE_ALGEBRAIC, "'SINH(X)'"},
    {"CoshOfName", cmdCosh, A("X"), TYPE_ALGEBRAIC, "'COSH(X)'"},
    {"TanhOfName", cmdTanh, A("X"), TYPE_ALGEBRAIC, "'TANH(X)'"},
    {"ExpIsPowerOfE", cmdExp, APlus1("X"), TYPE_ALGEBRAIC, "'e^(X+1)'"},
    {"ExpmOfName", cmdExpm, A("X"), TYPE_ALGEBRAIC, "'EXPM(X)'"},
    {"LnOfName", cmdLn, A("X"), TYPE_ALGEBRAIC, "'LN(X)'"},
    {"Lnp1OfName", cmdLnp1, A("X"), TYPE_ALGEBRAIC, "'LNP1(X)'"},
    {"LogOfName", cmdLog, A("X"), TYPE_ALGEBRAIC, "'LOG(X)'"},
    {"TenPowerIsPowerOfTen", cmdAlog, APlus1("X"), TYPE_ALGEBRAIC, "'10^(X+1)'"},
    {"RootOfName", cmdRoot, A("X"), TYPE_ALGEBRAIC, "'ROOT(X)'"},
    {"AbsOfName", cmdAbs, A("X"), TYPE_ALGEBRAIC, "'ABS(X)'"},
    {"SignOfName", cmdSign, A("X"), TYPE_ALGEBRAIC, "'SIGN(X)'"},
};
INSTANTIATE_TEST_SUITE_P(Symbolic, UnaryFunctionTest, ::testing::ValuesIn(kSymbolic), RowName{});

// sin, cos or tan of an angle in degrees or grads, worked out apart from
// the calculator: in long double, by the angle-sum rule from the nearest
// whole quarter turn, whose sine and cosine are exactly 0 or ±1.
long double referenceTrig(UnaryOp fn, double angle, double turn) {
    // A quarter turn is 90 for a turn of 360 and 100 for a turn of 400.
    const long double quarter = turn / 4;
    // An angle halfway between two quarter turns may go to either, since the angle-sum rule holds
    // for both. 45 degrees gives 0.5, rounded to 0, and leaves a rest of +45.
    const long double k = std::nearbyint(angle / quarter);
    // The whole quarter turns come off while the angle is still in its own unit, before π brings
    // in any rounding. 179.9999 degrees gives k = 2 and a rest of about -0.0001, whose digits
    // would suffer if the full angle were converted first.
    const long double t = (angle - k * quarter) * std::numbers::pi_v<long double> * 2 / turn;
    // The remainder in C++ takes the sign of k, so 4 is added to make a valid index: for -90
    // degrees k is -1, -1 % 4 is -1, and the index becomes 3, the same as for 270 degrees.
    const int q = static_cast<int>((static_cast<long long>(k) % 4 + 4) % 4);
    const long double sinQ[4] = {0, 1, 0, -1};
    const long double cosQ[4] = {1, 0, -1, 0};
    // On a whole quarter turn t is 0, so sin t is 0 and cos t is 1, and the table values come
    // through exactly. For 179.9999 degrees the index is 2 and s is -sin t, a small positive
    // number.
    const long double s = sinQ[q] * std::cos(t) + cosQ[q] * std::sin(t);
    const long double c = cosQ[q] * std::cos(t) - sinQ[q] * std::sin(t);
    if (fn == cmdSin) return s;
    if (fn == cmdCos) return c;
    // At 90 degrees c is exactly 0 and this gives INF, at 270 degrees -INF, the same as the
    // TanDegrees rows expect.
    return s / c;
}

// Every whole degree (grad) over three turns, and the points a little
// beside every quarter turn, where the result is small or huge and a
// rounded conversion to radians would show: each value agrees with the
// reference to far better than the 12 digits shown. Exact zeros and
// infinities must be exact.
TEST_F(FunctionTest, TrigonometryInDegreesAndGradsIsRightToTheLastDigitShown) {
    const struct {
        int mode;
        double turn;
    } units[] = {{ANGLE_DEG, 360}, {ANGLE_GRAD, 400}};
    const struct {
        const char* name;
        UnaryOp fn;
    } functions[] = {{"SIN", cmdSin}, {"COS", cmdCos}, {"TAN", cmdTan}};
    // Each distance is used on both sides, because a result changes sign across a zero or a pole.
    const double offsets[] = {1E-4, -1E-4, 1E-7, -1E-7, 1E-10, -1E-10};
    for (const auto& unit : units) {
        angleMode = unit.mode;
        std::vector<double> angles;
        // Whole numbers of this size are exact in a double, so the steps hit each quarter turn
        // exactly and the end is included: -360 to 720 gives 1081 angles.
        for (double a = -unit.turn; a <= 2 * unit.turn; ++a)
            angles.push_back(a);
        // Thirteen quarter turns with six offsets each add 78 angles in either unit.
        for (double q = -unit.turn; q <= 2 * unit.turn; q += unit.turn / 4)
            for (double offset : offsets)
                angles.push_back(q + offset);
        for (const auto& f : functions) {
            int failures = 0;
            for (double angle : angles) {
                const long double expected = referenceTrig(f.fn, angle, unit.turn);
                RealObject x(angle);
                // The cast relies on a real argument giving a real result. The value is copied out
                // within this statement, since the returned object is destroyed at its end.
                const double got = static_cast<RealObject&>(*f.fn(x)).value;
                // A relative error means nothing here: it would divide by 0, or take INF from INF
                // and get NAN.
                const bool exact = expected == 0 || std::isinf(expected);
                // A NAN result fails on both branches, since NAN compares false with everything.
                const bool ok =
                    exact ? got == expected : std::fabs((got - expected) / expected) < 1E-14L;
                // Every failure is counted but only the first five are printed, so one broken
                // conversion doesn't flood the log with a line per angle.
                if (!ok && ++failures <= 5)
                    ADD_FAILURE() << f.name << " of " << std::setprecision(17) << angle
                                  << " in mode " << unit.mode << " gives " << got << ", not "
                                  << static_cast<double>(expected);
            }
            // Reports the total, including failures beyond the five printed ones.
            EXPECT_EQ(failures, 0) << f.name << " in mode " << unit.mode;
        }
    }
}

// Strings, quoted names and binary integers are rejected by every member.
TEST_F(FunctionTest, EveryOneArgumentFunctionRejectsStringsNamesAndBinaries) {
    const UnaryOp functions[] = {cmdSin,  cmdCos,  cmdTan,   cmdAsin,  cmdAcos,  cmdAtan, cmdSinh,
                                 cmdCosh, cmdTanh, cmdAsinh, cmdAcosh, cmdAtanh, cmdExp,  cmdExpm,
                                 cmdLn,   cmdLnp1, cmdLog,   cmdAlog,  cmdRoot,  cmdAbs,  cmdSign};
    // N("X") is a bare name object. The same X built by A("X") is an expression, which cmdSin and
    // others accept, so the tag decides and not the content.
    const Arg rejected[] = {S("AB"), N("X"), B(5)};
    for (std::size_t f = 0; f < std::size(functions); ++f) {
        for (const Arg& arg : rejected) {
            // Function pointers have no printable name, so the trace gives the position in the
            // list, counted from 0: 9 is cmdAsinh.
            SCOPED_TRACE(::testing::Message() << "function " << f << ", tag " << int(arg.tag));
            ObjectPtr x = make(arg);
            EXPECT_EQ(functions[f](*x)->type, TYPE_ERROR);
        }
    }
}

} // namespace
} // namespace rirezi::test
