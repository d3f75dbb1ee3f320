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

// Adding "S" and 3 succeeds and leaves its result on the stack, below the second pair. Subtracting
// the string from 3 is refused, and both arguments return to the levels they came from.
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

// The error line starts with the name text passed to the wrapper. A binary command that finds one
// argument leaves it on the stack.
TEST_F(WrappersTest, TooFewArguments) {
    runUnary(calc, cmdSin, "SIN()", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(line(0), "SIN() Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
    pushReal(1);
    runBinary(calc, add, "+", TOO_FEW_ARGUMENTS);
    EXPECT_EQ(line(0), "+ Error:            ");
    EXPECT_EQ(calc.stack.depth(), 1);
}

// The expected value is the sine of 2 radians to 12 digits, so the test also relies on radians
// being the angle mode at the start.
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

// With the cursor between the quotes, the wrappers insert their name text and run nothing. "'SQ("
// is 4 characters, so the cursor stops at 4; one step right gives 5, and inserting "+" there gives
// 6.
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

// A one-argument command that does not take its argument says so, as the
// two-argument ones do, and puts the argument back.
TEST_F(WrappersTest, UnaryRejectionRestoresAndSaysBadArgumentType) {
    pushReal(1);
    pushString("S");
    EXPECT_FALSE(runUnary(calc, square, "SQ()", TOO_FEW_ARGUMENTS));
    EXPECT_EQ(levelText(1), "\"S\"");
    EXPECT_EQ(levelText(2), "1");
    EXPECT_EQ(calc.stack.depth(), 2);
    EXPECT_EQ(errorShown, 1);
    EXPECT_EQ(line(0), "SQ() Error:            ");
    EXPECT_EQ(line(1), "Bad Argument Type");
}

// Which argument types each one-argument command takes. A refused one is
// put back where it was, above the untouched level 2, with the command's
// title and "Bad Argument Type"; a taken one leaves a result and no error.
TEST_F(WrappersTest, OneArgumentCommandsOverArgumentTypes) {
    // One column per argument, in this order: R real, C complex, S string,
    // N name, E expression, B binary integer; '.' where it is refused.
    const char* const arguments[] = {"2", "(1,2)", "\"S\"", "'X'", "'X+1'", "#5d"};
    struct Row {
        CommandId id;
        const char* takes;
    };
    const Row rows[] = {
        {CMD_SIN, "RC..E."},  {CMD_COS, "RC..E."},   {CMD_TAN, "RC..E."},   {CMD_ASIN, "R...E."},
        {CMD_ACOS, "R...E."}, {CMD_ATAN, "R...E."},  {CMD_SINH, "RC..E."},  {CMD_COSH, "RC..E."},
        {CMD_TANH, "RC..E."}, {CMD_ASINH, "R....."}, {CMD_ACOSH, "R....."}, {CMD_ATANH, "R....."},
        {CMD_EXP, "RC..E."},  {CMD_EXPM, "RC..E."},  {CMD_LN, "R...E."},    {CMD_LNP1, "R...E."},
        {CMD_LOG, "R...E."},  {CMD_ALOG, "R...E."},  {CMD_ROOT, "RC..E."},  {CMD_ABS, "RC..E."},
        {CMD_SIGN, "RC..E."}, {CMD_SQ, "RC..E."},    {CMD_INV, "RC.NE."},   {CMD_EVAL, "....E."},
        {CMD_TOQ, "R....."},  {CMD_MANT, "R...E."},  {CMD_XPON, "R...E."},  {CMD_IP, "R...E."},
        {CMD_FP, "R...E."},   {CMD_FLOOR, "R...E."}, {CMD_CEIL, "R...E."},  {CMD_RE, ".C...."},
        {CMD_IM, ".C...."},   {CMD_CONJ, ".C...."},  {CMD_NOT, ".....B"},   {CMD_SL, ".....B"},
        {CMD_SR, ".....B"},   {CMD_SLB, ".....B"},   {CMD_SRB, ".....B"},   {CMD_RL, ".....B"},
        {CMD_RR, ".....B"},   {CMD_RLB, ".....B"},   {CMD_RRB, ".....B"},   {CMD_ASL, ".....B"},
        {CMD_ASR, ".....B"},  {CMD_RTOB, "R....."},  {CMD_BTOR, ".....B"},
    };
    for (const Row& row : rows) {
        const Command& cmd = commandEntry(row.id);
        ASSERT_EQ(cmd.wrapper, WRAP_UNARY) << cmd.name;
        for (std::size_t i = 0; i < std::size(arguments); ++i) {
            SCOPED_TRACE(std::string(cmd.name) + " of " + arguments[i]);
            initCalculator(calc);
            typeText(calc, std::string("7 ") + arguments[i]);
            enter(calc);
            const std::string argument = levelText(1);
            const bool takes = row.takes[i] != '.';
            EXPECT_EQ(runCommand(calc, row.id), takes);
            EXPECT_EQ(calc.stack.depth(), 2);
            EXPECT_EQ(levelText(2), "7");
            if (takes) {
                EXPECT_EQ(errorShown, 0);
            } else {
                EXPECT_EQ(levelText(1), argument);
                EXPECT_EQ(line(0), std::string(cmd.name) + " Error:            ");
                EXPECT_EQ(line(1), BAD_ARGUMENT_TYPE);
            }
            endKey(calc);
        }
    }
    // Every one-argument command has its row.
    std::size_t unary = 0;
    for (int id = 0; id < COMMAND_COUNT; ++id)
        unary += commandEntry(static_cast<CommandId>(id)).wrapper == WRAP_UNARY;
    EXPECT_EQ(unary, std::size(rows));
}

// Stands in for a command without arguments. Each call hands a new object to the caller, which
// owns it.
ObjectPtr constantSeven() { return std::make_unique<RealObject>(7); }

// The typed 5 is entered before the constant is pushed, so it ends on level 2. Once the stack is
// full, the result is refused and the depth stays at capacity.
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
        {"\"S\"", CMD_SQ, false},    // bad argument type, the string put back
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
