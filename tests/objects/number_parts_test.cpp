// Number parts: MANT and XPON over the whole range (negatives, values
// below 1, infinities and NaN included), IP, FP, FLOOR, CEIL, the parts of a
// complex number, the constants, the rejected tags and the symbolic forms.
#include <cfloat>
#include <iomanip>

#include "objects/functions.h"
#include "tests/objects/function_test_support.h"

namespace rirezi::test {
namespace {

struct MantissaRow {
    const char* name;
    double x;
    const char* mant;
    const char* xpon;
};

// Failures name the row, not its bytes.
void PrintTo(const MantissaRow& row, std::ostream* os) { *os << row.name; }

using MantissaTest = FunctionRowTest<MantissaRow>;

TEST_P(MantissaTest, MantissaAndExponent) {
    const MantissaRow& row = GetParam();
    RealObject x(row.x);
    expectResult(*cmdMant(x), TYPE_REAL, row.mant);
    expectResult(*cmdXpon(x), TYPE_REAL, row.xpon);
}

const MantissaRow kMantissas[] = {
    {"Thousands", 1234, "1.234", "3"},
    {"Tens", 12.5, "1.25", "1"},
    {"Thousand", 1000, "1", "3"},
    {"Hundred", 100, "1", "2"},
    {"Ten", 10, "1", "1"},
    {"Five", 5, "5", "0"},
    {"One", 1, "1", "0"},
    {"Zero", 0, "0", "0"},
    {"Negative", -1234, "-1.234", "3"},
    {"BelowOne", 0.05, "5", "-2"},
    {"NegativeBelowOne", -0.05, "-5", "-2"},
    {"Tenth", 0.1, "1", "-1"},
    {"Tiny", 1.5E-300, "1.5", "-300"},
    // The double nearest 1E-13 lies just below it; its digits are still 1E-13.
    {"PowerOfTenBelowOne", 1E-13, "1", "-13"},
    {"NegativePowerOfTen", -1E-5, "-1", "-5"},
    {"Subnormal", 5E-324, "5", "-324"},
    {"SubnormalWithTwoDigits", 1.5E-320, "1.5", "-320"},
    {"Largest", DBL_MAX, "1.79769313486", "308"},
    {"Infinity", INFINITY, "INF", "0"},
    {"MinusInfinity", -INFINITY, "-INF", "0"},
    {"Nan", NAN, "NAN", "0"},
};
INSTANTIATE_TEST_SUITE_P(Mantissas, MantissaTest, ::testing::ValuesIn(kMantissas), RowName{});

struct PartRow {
    const char* name;
    UnaryOp fn;
    Arg x;
    ObjectType type;
    const char* text;
};

// Failures name the row, not its bytes.
void PrintTo(const PartRow& row, std::ostream* os) { *os << row.name; }

using PartTest = FunctionRowTest<PartRow>;

TEST_P(PartTest, GivesTypeAndText) {
    const PartRow& row = GetParam();
    ObjectPtr x = make(row.x);
    const std::string before = x->toText();
    expectResult(*row.fn(*x), row.type, row.text);
    EXPECT_EQ(x->toText(), before) << "the argument must not change";
}

const PartRow kParts[] = {
    {"IpTowardZero", cmdIp, R(-2.5), TYPE_REAL, "-2"},
    {"FpKeepsSign", cmdFp, R(-2.5), TYPE_REAL, "-0.5"},
    {"FloorDown", cmdFloor, R(-2.5), TYPE_REAL, "-3"},
    {"CeilUpFromNegative", cmdCeil, R(-2.5), TYPE_REAL, "-2"},
    {"CeilUp", cmdCeil, R(2.1), TYPE_REAL, "3"},
    // Zeros show as 0 whatever their sign.
    {"IpOfMinusHalfShowsZero", cmdIp, R(-0.5), TYPE_REAL, "0"},
    {"CeilOfMinusHalfShowsZero", cmdCeil, R(-0.5), TYPE_REAL, "0"},
    {"FloorOfMinusZeroShowsZero", cmdFloor, R(-0.0), TYPE_REAL, "0"},
    {"ReOfComplex", cmdRe, C(3, 4), TYPE_REAL, "3"},
    {"ImOfComplex", cmdIm, C(3, 4), TYPE_REAL, "4"},
    {"ConjOfComplex", cmdConj, C(3, 4), TYPE_COMPLEX, "(3,-4)"},
    // The imaginary part is -0 (checked below), which shows as 0.
    {"ConjOfZeroImaginary", cmdConj, C(3, 0), TYPE_COMPLEX, "(3,0)"},
    // A real is not a complex number with imaginary part 0 here.
    {"ReOfReal", cmdRe, R(5), TYPE_ERROR, ""},
    {"ImOfReal", cmdIm, R(5), TYPE_ERROR, ""},
    {"ConjOfReal", cmdConj, R(5), TYPE_ERROR, ""},
    {"ReOfExpression", cmdRe, A("X"), TYPE_ERROR, ""},
    {"ImOfExpression", cmdIm, A("X"), TYPE_ERROR, ""},
    {"ConjOfExpression", cmdConj, A("X"), TYPE_ERROR, ""},
    {"MantOfComplex", cmdMant, C(3, 4), TYPE_ERROR, ""},
    {"XponOfComplex", cmdXpon, C(3, 4), TYPE_ERROR, ""},
    {"IpOfComplex", cmdIp, C(3, 4), TYPE_ERROR, ""},
    {"FpOfComplex", cmdFp, C(3, 4), TYPE_ERROR, ""},
    {"FloorOfComplex", cmdFloor, C(3, 4), TYPE_ERROR, ""},
    {"CeilOfComplex", cmdCeil, C(3, 4), TYPE_ERROR, ""},
    {"MantOfName", cmdMant, A("X"), TYPE_ALGEBRAIC, "'MANT(X)'"},
    {"XponOfName", cmdXpon, A("X"), TYPE_ALGEBRAIC, "'XPON(X)'"},
    {"IpOfName", cmdIp, A("X"), TYPE_ALGEBRAIC, "'IP(X)'"},
    {"FpOfName", cmdFp, A("X"), TYPE_ALGEBRAIC, "'FP(X)'"},
    {"FloorOfName", cmdFloor, A("X"), TYPE_ALGEBRAIC, "'FLOOR(X)'"},
    {"CeilOfSum", cmdCeil, APlus1("X"), TYPE_ALGEBRAIC, "'CEIL(X+1)'"},
};
INSTANTIATE_TEST_SUITE_P(Parts, PartTest, ::testing::ValuesIn(kParts), RowName{});

// MANT × 10^XPON gives x back for every power of ten a double can hold.
TEST_F(FunctionTest, MantissaAndExponentAgree) {
    for (int k = -307; k <= 308; ++k) {
        const double x = std::stod("1E" + std::to_string(k));
        SCOPED_TRACE(x);
        RealObject arg(x);
        const double mant = static_cast<RealObject&>(*cmdMant(arg)).value;
        const double xpon = static_cast<RealObject&>(*cmdXpon(arg)).value;
        EXPECT_NEAR(static_cast<double>(mant * std::pow(10.0L, xpon) / x), 1.0, 1E-12);
    }
}

TEST_F(FunctionTest, ConjugateOfARealNumberHasImaginaryPartMinusZero) {
    ObjectPtr result = cmdConj(ComplexObject(3, 0));
    ASSERT_EQ(result->type, TYPE_COMPLEX);
    EXPECT_TRUE(std::signbit(static_cast<ComplexObject&>(*result).im));
}

// Every power of ten a double holds has the mantissa 1 exactly and its own
// exponent, whichever side of the power its double lies.
TEST_F(FunctionTest, EveryPowerOfTenHasMantissaOne) {
    int failures = 0;
    for (int k = -307; k <= 307; ++k) {
        RealObject x(std::stod("1E" + std::to_string(k)));
        const double mant = static_cast<RealObject&>(*cmdMant(x)).value;
        const double xpon = static_cast<RealObject&>(*cmdXpon(x)).value;
        if ((mant != 1 || xpon != k) && ++failures <= 5)
            ADD_FAILURE() << "1E" << k << " gives MANT " << mant << " and XPON " << xpon;
    }
    EXPECT_EQ(failures, 0);
}

// Right beside every power of ten, on both sides and of both signs, the
// mantissa keeps 1 <= |MANT| < 10 and MANT x 10^XPON is x.
TEST_F(FunctionTest, MantissaBesidePowersOfTenStaysBelowTen) {
    int failures = 0;
    for (int k = -307; k <= 308; ++k) {
        const double power = std::stod("1E" + std::to_string(k));
        for (double x : {std::nextafter(power, 0.0), std::nextafter(power, INFINITY),
                         -std::nextafter(power, 0.0)}) {
            if (std::isinf(x)) continue;
            RealObject arg(x);
            const double mant = static_cast<RealObject&>(*cmdMant(arg)).value;
            const double xpon = static_cast<RealObject&>(*cmdXpon(arg)).value;
            const long double back = mant * std::pow(10.0L, xpon);
            const bool ok =
                std::fabs(mant) >= 1 && std::fabs(mant) < 10 && std::fabs(back / x - 1) < 1E-15L;
            if (!ok && ++failures <= 5)
                ADD_FAILURE() << std::setprecision(17) << x << " gives MANT " << mant
                              << " and XPON " << xpon;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(FunctionTest, NumberPartsRejectStringsNamesAndBinaries) {
    const UnaryOp functions[] = {cmdMant, cmdXpon, cmdIp, cmdFp,  cmdFloor,
                                 cmdCeil, cmdRe,   cmdIm, cmdConj};
    for (UnaryOp fn : functions) {
        for (const Arg& arg : {S("AB"), N("X"), B(5)}) {
            SCOPED_TRACE(int(arg.tag));
            EXPECT_EQ(fn(*make(arg))->type, TYPE_ERROR);
        }
    }
}

TEST_F(FunctionTest, RangeConstants) {
    ObjectPtr maxr = cmdMaxr();
    ASSERT_EQ(maxr->type, TYPE_REAL);
    EXPECT_EQ(static_cast<RealObject&>(*maxr).value, 1.797693E308);
    EXPECT_LT(static_cast<RealObject&>(*maxr).value, DBL_MAX);
    EXPECT_EQ(maxr->toText(), "1.797693E+308");

    ObjectPtr minr = cmdMinr();
    ASSERT_EQ(minr->type, TYPE_REAL);
    EXPECT_EQ(static_cast<RealObject&>(*minr).value, 2.2250738585072014E-308);
    EXPECT_EQ(minr->toText(), "2.22507385851E-308");
}

} // namespace
} // namespace rirezi::test
