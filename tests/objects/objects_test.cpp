// The object model: copies, names, errors, the in-place operations of reals
// and binary integers.
#include <cmath>
#include <gtest/gtest.h>

#include "objects/modes.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"

namespace rirezi {
namespace {

// Exercises the object classes directly: copying and ownership, the in-place operations and the
// text forms. An operation such as fp() or sin() changes its own object and returns it, so a test
// can read the result from the return value or from the object. The angle unit and number format
// are global variables that some tests set without putting them back. The fixture therefore resets
// them before and after each test, so that no test depends on what ran earlier.
class ObjectsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetModes(); }
    void TearDown() override { resetModes(); }
};

TEST_F(ObjectsTest, ErrorObjectCopiesAsErrorWithEmptyText) {
    ErrorObject error;
    ObjectPtr copy = error.duplicate();
    EXPECT_EQ(copy->type, TYPE_ERROR);
    EXPECT_EQ(copy->toText(), "");
    EXPECT_EQ(error.evaluate()->type, TYPE_ERROR);
}

TEST_F(ObjectsTest, EvaluateOfAPlainValueIsAnIndependentCopy) {
    auto original = std::make_unique<StringObject>("AB");
    ObjectPtr copy = original->evaluate();
    // The original goes first, so a copy that still pointed into it would read freed memory here.
    original.reset();
    EXPECT_EQ(copy->toText(), "\"AB\"");
}

TEST_F(ObjectsTest, NameOwnsADeepCopyOfItsValue) {
    auto five = std::make_unique<RealObject>(5);
    NameObject stored("A", five->duplicate());
    five.reset();
    ObjectPtr copy = stored.duplicate();
    auto& name = static_cast<NameObject&>(*copy);
    EXPECT_EQ(name.toText(), "'A'");
    ASSERT_NE(name.value(), nullptr);
    // Different addresses show that the value was copied too; a shared value would pass the text
    // check below just as well.
    EXPECT_NE(name.value(), stored.value());
    EXPECT_EQ(name.value()->toText(), "5");

    NameObject bare("X");
    EXPECT_EQ(bare.toText(), "'X'");
    // A name without a value keeps a null value when copied, so check value() before using it.
    EXPECT_EQ(static_cast<NameObject&>(*bare.duplicate()).value(), nullptr);
}

TEST_F(ObjectsTest, IntegerAndFractionalParts) {
    struct Row {
        double x, ip, fp;
    } rows[] = {{-2.5, -2, -0.5}, {2.5, 2, 0.5}, {3, 3, 0}, {-3, -3, 0}, {0.25, 0, 0.25}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(RealObject(row.x).ip().value, row.ip);
        RealObject f(row.x);
        EXPECT_EQ(f.fp().value, row.fp);
        // Needed beside the comparison above because -0.0 == 0.0 is true: the fraction of -3 must
        // come out as +0, while that of -2.5 keeps its minus.
        EXPECT_EQ(std::signbit(f.value), std::signbit(row.fp)) << "no -0 for whole numbers";
    }
    EXPECT_TRUE(std::isinf(RealObject(INFINITY).ip().value));
    EXPECT_TRUE(std::isnan(RealObject(NAN).ip().value));
}

// Angles in degrees and grads are reduced in their own unit first, so whole
// quarter turns are exact and the usual angles show their exact values.
TEST_F(ObjectsTest, TrigonometryInEachAngleUnit) {
    enum Fn { Sin, Cos, Tan, Asin, Acos, Atan };
    struct Row {
        const char* name;
        int mode;
        Fn fn;
        double x;
        const char* text;
    } rows[] = {
        {"sin30deg", ANGLE_DEG, Sin, 30, "0.5"},
        {"sin90deg", ANGLE_DEG, Sin, 90, "1"},
        {"sin180deg", ANGLE_DEG, Sin, 180, "0"},
        {"sinMinus90deg", ANGLE_DEG, Sin, -90, "-1"},
        {"sin390deg", ANGLE_DEG, Sin, 390, "0.5"},
        {"cos90deg", ANGLE_DEG, Cos, 90, "0"},
        {"cos60deg", ANGLE_DEG, Cos, 60, "0.5"},
        {"cos180deg", ANGLE_DEG, Cos, 180, "-1"},
        {"tan45deg", ANGLE_DEG, Tan, 45, "1"},
        {"tan90deg", ANGLE_DEG, Tan, 90, "INF"},
        {"tan135deg", ANGLE_DEG, Tan, 135, "-1"},
        {"sin100grad", ANGLE_GRAD, Sin, 100, "1"},
        {"sin50grad", ANGLE_GRAD, Sin, 50, "0.707106781187"},
        {"cos200grad", ANGLE_GRAD, Cos, 200, "-1"},
        {"sin30rad", ANGLE_RAD, Sin, 30, "-0.988031624093"},
        {"sinInfDeg", ANGLE_DEG, Sin, INFINITY, "NAN"},
        {"asin1deg", ANGLE_DEG, Asin, 1, "90"},
        {"asin1rad", ANGLE_RAD, Asin, 1, "1.57079632679"},
        {"asin1grad", ANGLE_GRAD, Asin, 1, "100"},
        {"acos0deg", ANGLE_DEG, Acos, 0, "90"},
        {"atan1deg", ANGLE_DEG, Atan, 1, "45"},
        {"asin2", ANGLE_RAD, Asin, 2, "NAN"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        angleMode = row.mode;
        RealObject r(row.x);
        switch (row.fn) {
        case Sin: r.sin(); break;
        case Cos: r.cos(); break;
        case Tan: r.tan(); break;
        case Asin: r.asin(); break;
        case Acos: r.acos(); break;
        case Atan: r.atan(); break;
        }
        EXPECT_EQ(r.toText(), row.text);
    }
}

TEST_F(ObjectsTest, SinOf180DegreesIsExactlyZero) {
    angleMode = ANGLE_DEG;
    // Compared as a value because text is rounded: converting 180 degrees to radians and calling
    // std::sin would give about 1.2E-16, not 0.
    EXPECT_EQ(RealObject(180).sin().value, 0.0);
    EXPECT_EQ(RealObject(90).cos().value, 0.0);
    // This must equal std::sin(pi / 6) exactly, which in double usually falls just short of 0.5;
    // the table above sees only the rounded text.
    EXPECT_EQ(RealObject(30).sin().value, std::sin(std::numbers::pi / 6));
}

TEST_F(ObjectsTest, HyperbolicAndRootIgnoreTheAngleUnit) {
    angleMode = ANGLE_DEG;
    // With 1 taken as a degree, cosh would give about 1.00015 instead.
    EXPECT_DOUBLE_EQ(RealObject(1).cosh().value, 1.5430806348152437);
    EXPECT_EQ(RealObject(16).sqrt().value, 4);
    EXPECT_TRUE(std::isnan(RealObject(-1).sqrt().value));
}

// Words are 32 bits wide. The byte forms move eight bits at once: rotating 0x11223344 right brings
// the low byte 0x44 round to the top, while shifting right drops it and fills with zeros.
TEST_F(ObjectsTest, BinaryShiftsAndRotations) {
    using Op = BinaryObject& (BinaryObject::*)();
    struct Row {
        const char* name;
        Op op;
        std::uint32_t in, out;
    } rows[] = {
        {"rotateRightOf1", &BinaryObject::rotateRight, 1u, 0x80000000u},
        {"rotateLeftOfTopBit", &BinaryObject::rotateLeft, 0x80000000u, 1u},
        {"shiftRightIsLogical", &BinaryObject::shiftRight, 0x80000000u, 0x40000000u},
        {"shiftLeftLosesTopBit", &BinaryObject::shiftLeft, 0x80000000u, 0u},
        {"rotateRightByte", &BinaryObject::rotateRightByte, 0x11223344u, 0x44112233u},
        {"rotateLeftByte", &BinaryObject::rotateLeftByte, 0x11223344u, 0x22334411u},
        {"shiftLeftByte", &BinaryObject::shiftLeftByte, 0x11223344u, 0x22334400u},
        {"shiftRightByte", &BinaryObject::shiftRightByte, 0x11223344u, 0x00112233u},
        {"complementOf0", &BinaryObject::complement, 0u, 0xFFFFFFFFu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BinaryObject b(row.in);
        EXPECT_EQ((b.*row.op)().value, row.out);
    }
    EXPECT_EQ(BinaryObject(0xFFFFFFFFu).toText(), "# 4294967295d");
}

// The real is cut toward zero, then reduced modulo 2^32: -5.7 becomes -5, stored as 2^32 - 5 =
// 0xFFFFFFFB, and 4294967297 = 2^32 + 1 becomes 1. The double 1e30 is a multiple of 2^47, so its
// low 32 bits are 0. Infinities and NaN have no such remainder and give 0.
TEST_F(ObjectsTest, RealToBinaryConversion) {
    struct Row {
        double x;
        std::uint32_t word;
    } rows[] = {{-1, 0xFFFFFFFFu}, {5.7, 5u},      {-5.7, 0xFFFFFFFBu}, {4294967297.0, 1u},
                {1e30, 0u},        {INFINITY, 0u}, {-INFINITY, 0u},     {NAN, 0u}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(binaryFromDouble(row.x), row.word);
    }
}

TEST_F(ObjectsTest, ComplexAndStringTexts) {
    EXPECT_EQ(ComplexObject(3, 4).toText(), "(3,4)");
    EXPECT_EQ(ComplexObject(1, -2).toText(), "(1,-2)");
    EXPECT_EQ(ComplexObject(INFINITY, NAN).toText(), "(INF,NAN)");
    // Neither the sign of a zero nor that of a NaN reaches the text.
    EXPECT_EQ(ComplexObject(-0.0, -NAN).toText(), "(0,NAN)");
    EXPECT_EQ(StringObject("").toText(), "\"\"");
    digitCount = 3;
    formatMode = 1;
    EXPECT_EQ(ComplexObject(1.23456, 2).toText(), "(1.23,2)");
}

} // namespace
} // namespace rirezi
