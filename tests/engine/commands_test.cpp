// The command table: every command's name text and wrapper kind, seen the
// way a user sees them, typed into a quoted entry.
#include "engine/commands.h"
#include "engine/entry.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using CommandsTest = testing::CalcTest;

TEST_F(CommandsTest, InQuotesEveryCommandTypesItsName) {
    for (int i = 0; i < COMMAND_COUNT; ++i) {
        const Command& cmd = commandEntry(static_cast<CommandId>(i));
        SCOPED_TRACE(cmd.name);
        initCalculator(calc);
        typeAndStepBack(calc, "''");
        runCommand(calc, cmd.id);
        EXPECT_EQ(calc.commandLine, std::string("'") + cmd.name + "'");
        // One-argument and nullary names leave the cursor before their last
        // character ("SIN(|)"); the others after it.
        const bool stepsBack = cmd.wrapper == WRAP_NULLARY || cmd.wrapper == WRAP_UNARY;
        const int nameEnd = 1 + static_cast<int>(std::string(cmd.name).size());
        EXPECT_EQ(calc.cursor, stepsBack ? nameEnd - 1 : nameEnd);
        EXPECT_EQ(calc.stack.depth(), 0);
    }
}

TEST_F(CommandsTest, OperandOrderIsLevelTwoThenLevelOne) {
    struct Row {
        CommandId id;
        const char* line;
        const char* result;
    } rows[] = {
        {CMD_SUB, "7 2", "5"},         {CMD_POW, "2 8", "256"},  {CMD_DIV, "7 2", "3.5"},
        {CMD_PERCENT, "200 15", "30"}, {CMD_XROOT, "16 4", "2"}, {CMD_MAX, "3 5", "5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(commandEntry(row.id).name);
        initCalculator(calc);
        typeText(calc, row.line);
        runCommand(calc, row.id);
        EXPECT_EQ(calc.stack.depth(), 1);
        EXPECT_EQ(levelText(1), row.result);
    }
}

// The arithmetic commands hand their operands over to a symbolic result
// instead of copying them: the stack, the display and the diagnostic lines
// are exactly those of the operator applied to copies.
TEST_F(CommandsTest, OperatorCommandsGiveWhatTheOperatorsGive) {
    struct Row {
        const char* name;
        const char* line; // level 2, then level 1
    } rows[] = {
        {"twoExpressions", "'A+1' 'B*2'"},
        {"nameAndReal", "'X' 2"},
        {"realAndExpression", "3 'Y-Z'"},
        {"twoNames", "'P' 'Q'"},
        {"twoReals", "7 2"},
        {"stringAndExpression", "\"s\" 'X'"},
        {"binaryAndName", "#5 'X'"},
        {"complexAndExpression", "(1,2) 'X^2'"},
    };
    const CommandId operators[] = {CMD_ADD, CMD_SUB, CMD_MUL, CMD_DIV, CMD_POW};
    for (const Row& row : rows)
        for (const CommandId id : operators) {
            SCOPED_TRACE(std::string(row.name) + " " + commandEntry(id).name);
            initCalculator(calc);
            typeText(calc, row.line);
            enter(calc);
            const std::string left = levelText(2), right = levelText(1);
            diagnostics.lines.str("");
            const ObjectPtr expected =
                commandEntry(id).binary(*calc.stack.level(2), *calc.stack.level(1));
            const std::string expectedLines = diagnostics.lines.str();
            diagnostics.lines.str("");
            runCommand(calc, id);
            EXPECT_EQ(diagnostics.lines.str(), isError(*expected) ? "" : expectedLines);
            if (isError(*expected)) {
                EXPECT_EQ(calc.stack.depth(), 2);
                EXPECT_EQ(levelText(2), left);
                EXPECT_EQ(levelText(1), right);
                EXPECT_EQ(line(1).substr(0, 17), "Bad Argument Type");
            } else {
                EXPECT_EQ(calc.stack.depth(), 1);
                EXPECT_EQ(levelText(1), expected->toText());
            }
        }
}

TEST_F(CommandsTest, ConstantsPushAfterAnOpenLine) {
    typeText(calc, "5");
    runCommand(calc, CMD_MAXR);
    EXPECT_EQ(levelText(2), "5");
    EXPECT_EQ(levelText(1), "1.797693E+308");
    runCommand(calc, CMD_MINR);
    EXPECT_EQ(levelText(1), "2.22507385851E-308");
}

} // namespace
} // namespace rirezi

namespace rirezi {
namespace {

// Function applications in expressions name the commands of this table;
// the evaluation of objects/ gets the command's operation through the seam.
TEST(FunctionNames, ResolveToTheCommandOfThatName) {
    const struct {
        const char* name;
        CommandId id;
    } rows[] = {{"SIN", CMD_SIN}, {"RtoB", CMD_RTOB}, {"SQ", CMD_SQ},          {"INV", CMD_INV},
                {"EXP", CMD_EXP}, {"%", CMD_PERCENT}, {"%CH", CMD_PERCENT_CH}, {"XROOT", CMD_XROOT},
                {"AND", CMD_AND}, {"toQ", CMD_TOQ}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Command* fn = findFunction(row.name);
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(fn->id, row.id);
        const NamedFunction named = functionNamed(row.name);
        EXPECT_EQ(named.unary, fn->wrapper == WRAP_UNARY ? fn->unary : nullptr);
        EXPECT_EQ(named.binary, fn->wrapper == WRAP_BINARY ? fn->binary : nullptr);
        EXPECT_NE(named.unary == nullptr, named.binary == nullptr);
    }
    for (const char* name :
         {"", "sin", "SIN ", "SIN()", "X", "MAXR", "MINR", "STO", "RTOB", "%%"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(findFunction(name), nullptr);
        EXPECT_EQ(functionNamed(name).unary, nullptr);
        EXPECT_EQ(functionNamed(name).binary, nullptr);
    }
}

} // namespace
} // namespace rirezi
