// The command wrappers: the command-line rule, argument checks, restoring
// the arguments, the error lines.
#include "engine/entry.h"
#include "engine/wrappers.h"
#include "objects/functions.h"
#include "objects/operators.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using WrappersTest = testing::CalcTest;

TEST_F(WrappersTest, BinaryTypeErrorRestoresBothInOrder) {
    pushString("S");
    pushReal(3);
    runBinary(calc, add, "+", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(levelText(1), "\"S3\"") << "string + real concatenates";
    pushReal(3);
    pushString("S");
    runBinary(calc, subtract, "-", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(levelText(1), "\"S\"");
    EXPECT_EQ(levelText(2), "3");
    EXPECT_EQ(line(0), "- Error:            ");
    EXPECT_EQ(line(1), "Bad Argument Type");
}

TEST_F(WrappersTest, TooFewArguments) {
    runUnary(calc, cmdSin, "SIN()", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(line(0), "SIN() Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
    pushReal(1);
    runBinary(calc, add, "+", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(line(0), "+ Error:            ");
    EXPECT_EQ(calc.stack.depth(), 1);
}

TEST_F(WrappersTest, TypedNumberIsParsedBeforeTheCommand) {
    typeText(calc, "2");
    runUnary(calc, cmdSin, "SIN()", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(calc.stack.depth(), 1);
    EXPECT_EQ(levelText(1), "0.909297426826");
}

TEST_F(WrappersTest, OpenCommandLineIsEnteredFirst) {
    pushReal(7);
    typeText(calc, "2");
    runBinary(calc, subtract, "-", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(calc.stack.depth(), 1);
    EXPECT_EQ(levelText(1), "5");
    EXPECT_FALSE(calc.entryActive);
}

TEST_F(WrappersTest, InsideQuotesTheNameIsTyped) {
    typeAndStepBack(calc, "''");
    runUnary(calc, square, "SQ()", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(calc.commandLine, "'SQ()'");
    EXPECT_EQ(calc.cursor, 4) << "one-argument names leave the cursor before ')'";
    cursorRight(calc);
    runBinary(calc, add, "+", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(calc.commandLine, "'SQ()+'");
    EXPECT_EQ(calc.cursor, 6) << "two-argument names leave the cursor after the text";
    EXPECT_EQ(calc.stack.depth(), 0);
}

TEST_F(WrappersTest, UnaryRejectionRestoresSilently) {
    pushString("S");
    runUnary(calc, square, "SQ()", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(levelText(1), "\"S\"");
    EXPECT_EQ(errorShown, 0);
}

ObjectPtr constantSeven() { return std::make_unique<RealObject>(7); }

TEST_F(WrappersTest, NullaryPushesAndRefusesWhenFull) {
    typeText(calc, "5");
    runNullary(calc, constantSeven, " SEVEN  ");
    EXPECT_EQ(levelText(2), "5");
    EXPECT_EQ(levelText(1), "7");
    while (!calc.stack.full())
        pushReal(0);
    runNullary(calc, constantSeven, " SEVEN  ");
    EXPECT_EQ(line(1), "Stack Full");
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
}

} // namespace
} // namespace rirezi
