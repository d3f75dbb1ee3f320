// The command wrappers: the command-line rule, argument checks, restoring
// the arguments, the error lines.
#include "engine/commands.h"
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

// A command answers whether it showed an error: the manual's results say
// "error" from this answer alone.
TEST_F(WrappersTest, CommandsSayWhetherTheyShowedAnError) {
    struct Case {
        const char* typed; // then entered unless quoted
        CommandId id;
        bool ran;
    };
    const Case cases[] = {
        {"", CMD_SIN, false},        // too few arguments
        {"2 3", CMD_ADD, true},      // a result
        {"\"S\"", CMD_SQ, true},     // left as it was, without a message
        {"\"S\" 2", CMD_SUB, false}, // bad argument type
        {"2 'A'", CMD_STO, true},    // into the variables
        {"'A", CMD_SIN, true},       // typed into the quoted entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        initCalculator(calc);
        typeText(calc, c.typed);
        if (!calc.inQuote) enter(calc);
        EXPECT_EQ(runCommand(calc, c.id), c.ran);
        EXPECT_EQ(errorShown, c.ran ? 0 : 1);
        endKey(calc);
    }
    // An open line that does not parse keeps the command from running.
    initCalculator(calc);
    typeText(calc, "9 --5");
    EXPECT_FALSE(runCommand(calc, CMD_SIN));
    EXPECT_EQ(line(1), INVALID_SYNTAX);
}

} // namespace
} // namespace rirezi
