// STO, RCL, PURGE, EVAL of stored names and the variables list.
#include <string>
#include <vector>

#include "engine/command_help.h"
#include "engine/commands.h"
#include "engine/entry.h"
#include "engine/settings.h"
#include "engine/variables.h"
#include "engine/wrappers.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using Texts = std::vector<std::string>;

// Drives the calculator through typed lines and commands and compares what it leaves on the stack,
// in the variables list and on the error lines. store() puts a value and then a name on the stack
// and runs STO, so the name is at level 1 and the value at level 2. list() and stack() turn the
// state into texts, so a whole outcome is compared at once. They work on the fixture's one calc,
// so the steps within a test build on each other.
class VariablesTest : public testing::CalcTest {
  protected:
    // value 'name' STO
    void store(double value, const char* name) {
        pushReal(value);
        calc.stack.push(std::make_unique<NameObject>(name));
        runCommand(calc, CMD_STO);
    }
    Texts list() const {
        Texts texts;
        for (int i = 1; i <= variableCount(calc); ++i)
            texts.push_back(variableText(calc, i));
        return texts;
    }
    Texts stack() const {
        Texts texts;
        for (int n = calc.stack.depth(); n >= 1; --n)
            texts.push_back(levelText(n));
        return texts;
    }
};

TEST_F(VariablesTest, StoreTakesBothLevels) {
    pushReal(5);
    calc.stack.push(std::make_unique<NameObject>("X"));
    runCommand(calc, CMD_STO);
    EXPECT_EQ(calc.stack.depth(), 0);
    ASSERT_EQ(variableCount(calc), 1);
    // The text is name and value with nothing between: X holding 5 reads "X5".
    EXPECT_EQ(variableText(calc, 1), "X5");
}

TEST_F(VariablesTest, LevelOneMustBeAName) {
    pushReal(5);
    pushReal(6);
    runCommand(calc, CMD_STO);
    EXPECT_EQ(line(0), "STO Error:            ");
    EXPECT_EQ(line(1), "Bad Argument Type");
    EXPECT_EQ(levelText(1), "6");
    EXPECT_EQ(levelText(2), "5");
    EXPECT_EQ(variableCount(calc), 0);
}

// Each name has one entry: storing under a stored name replaces its entry
// and makes it the newest.
TEST_F(VariablesTest, StoringListsTheNewestFirstAndReplacesAStoredName) {
    // The rows share one calculator and must run in this order: {"X", 3} finds Y2 and X1, drops X1
    // and puts X3 in front of Y2.
    const struct {
        const char* name;
        double value;
        Texts list; // newest first
    } steps[] = {
        {"X", 1, {"X1"}},       {"Y", 2, {"Y2", "X1"}}, {"X", 3, {"X3", "Y2"}},
        {"X", 4, {"X4", "Y2"}}, {"Y", 5, {"Y5", "X4"}},
    };
    for (const auto& step : steps) {
        store(step.value, step.name);
        EXPECT_EQ(errorShown, 0);
        EXPECT_EQ(list(), step.list) << step.name << step.value;
    }
    EXPECT_EQ(variableText(calc, 3), "");
}

TEST_F(VariablesTest, StoringUnderOneNameNeverFillsTheList) {
    // Three hundred stores for a list of STACK_CAPACITY, 100 entries. The last value stored is
    // 299, hence "X299".
    for (int i = 0; i < 3 * STACK_CAPACITY; ++i)
        store(i, "X");
    EXPECT_EQ(errorShown, 0);
    EXPECT_EQ(list(), Texts{"X299"});
    EXPECT_EQ(calc.stack.depth(), 0);
}

TEST_F(VariablesTest, FullListKeepsBothArgumentsOfANewName) {
    for (int i = 0; i < STACK_CAPACITY; ++i)
        store(i, ("V" + std::to_string(i)).c_str());
    ASSERT_EQ(variableCount(calc), STACK_CAPACITY);
    store(7, "W");
    EXPECT_EQ(line(0), "STO Error:            ");
    EXPECT_EQ(line(1), "Variables Full");
    EXPECT_EQ(levelText(1), "'W'");
    EXPECT_EQ(levelText(2), "7");
    // Name V99 with value 99: the newest entry is still the last one that fitted, not W.
    EXPECT_EQ(variableText(calc, 1), "V9999");
    endKey(calc);
    // A stored name still takes a new value when the list is full.
    calc.stack.clear();
    store(8, "V0");
    EXPECT_EQ(errorShown, 0);
    EXPECT_EQ(variableCount(calc), STACK_CAPACITY);
    EXPECT_EQ(variableText(calc, 1), "V08");
    // V0 moved to the front, so the oldest entry is now V1 with value 1.
    EXPECT_EQ(variableText(calc, STACK_CAPACITY), "V11");
}

// RCL, PURGE and EVAL after a line of setup, typed and entered: the stack
// (level 1 last), the error shown (null: none) and the list.
TEST_F(VariablesTest, RecallPurgeAndEvalOfStoredNames) {
    // EVAL puts stored values into an expression and leaves other names: with X as 5, 'X*Y' gives
    // '5*Y'. A name alone that has no value is refused as a bad argument type, not as undefined.
    const struct {
        const char* line;
        CommandId id;
        Texts stack;
        const char* error;
        Texts list;
    } rows[] = {
        {"5 'X' STO 'X'", CMD_RCL, {"5"}, nullptr, {"X5"}},
        {"1 'X' STO 2 'X' STO 'X'", CMD_RCL, {"2"}, nullptr, {"X2"}},
        {"'A+1' 'X' STO 9 'X'", CMD_RCL, {"9", "'A+1'"}, nullptr, {"X'A+1'"}},
        {"5 'X' STO 7 'Y'", CMD_RCL, {"7", "'Y'"}, UNDEFINED_NAME, {"X5"}},
        {"5 'X' STO 6", CMD_RCL, {"6"}, BAD_ARGUMENT_TYPE, {"X5"}},
        {"", CMD_RCL, {}, TOO_FEW_ARGUMENTS, {}},
        {"5 'X' STO 6 'Y' STO 1 'X'", CMD_PURGE, {"1"}, nullptr, {"Y6"}},
        {"5 'X' STO 'Y'", CMD_PURGE, {"'Y'"}, UNDEFINED_NAME, {"X5"}},
        {"5 'X' STO 'X' PURGE 'X'", CMD_RCL, {"'X'"}, UNDEFINED_NAME, {}},
        {"\"X\"", CMD_PURGE, {"\"X\""}, BAD_ARGUMENT_TYPE, {}},
        {"5 'X' STO 'X+1'", CMD_EVAL, {"6"}, nullptr, {"X5"}},
        {"5 'X' STO 'X*Y'", CMD_EVAL, {"'5*Y'"}, nullptr, {"X5"}},
        {"5 'X' STO 'X'", CMD_EVAL, {"5"}, nullptr, {"X5"}},
        {"'Y'", CMD_EVAL, {"'Y'"}, BAD_ARGUMENT_TYPE, {}},
        {"5 'X' STO 'X' PURGE 'X+1'", CMD_EVAL, {"'X+1'"}, nullptr, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.line) + " " + commandEntry(row.id).name);
        // Without a new start, names stored by one row would turn up in the list of the next.
        initCalculator(calc);
        // The line stays open here; the command enters it before it looks for its arguments.
        typeText(calc, row.line);
        runCommand(calc, row.id);
        EXPECT_EQ(stack(), row.stack);
        if (row.error) {
            EXPECT_EQ(line(0).find(commandName(row.id)), 0u) << line(0);
            EXPECT_EQ(line(1), row.error);
        } else {
            EXPECT_EQ(errorShown, 0) << line(1);
        }
        EXPECT_EQ(list(), row.list);
        endKey(calc);
    }
}

// The 1 is not a name either, yet the message is about the count: that is checked before the
// types.
TEST_F(VariablesTest, TooFewArguments) {
    pushReal(1);
    runCommand(calc, CMD_STO);
    EXPECT_EQ(line(0), "STO Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
}

} // namespace
} // namespace rirezi
