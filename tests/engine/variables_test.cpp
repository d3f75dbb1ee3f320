// STO and the variables list.
#include "engine/commands.h"
#include "engine/variables.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using VariablesTest = testing::CalcTest;

// STO takes the name from level 1 and the value from level 2, so the value has to be pushed first.
// The listed text is the name followed directly by the value.
TEST_F(VariablesTest, StoreTakesBothLevels) {
    pushReal(5);
    calc.stack.push(std::make_unique<NameObject>("X"));
    runCommand(calc, CMD_STO);
    EXPECT_EQ(calc.stack.depth(), 0);
    ASSERT_EQ(variableCount(calc), 1);
    EXPECT_EQ(variableText(calc, 1), "X5");
}

// Two reals are enough arguments but level 1 is no name, so both go back in their old order and
// nothing is stored.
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

// Storing under a name already in the list adds an entry instead of replacing the old one. Index 1
// is the newest, and an index past the end gives an empty text.
TEST_F(VariablesTest, StoringTwiceListsTheNewestFirst) {
    for (double v : {1.0, 2.0}) {
        pushReal(v);
        calc.stack.push(std::make_unique<NameObject>("X"));
        runCommand(calc, CMD_STO);
    }
    ASSERT_EQ(variableCount(calc), 2);
    EXPECT_EQ(variableText(calc, 1), "X2");
    EXPECT_EQ(variableText(calc, 2), "X1");
    EXPECT_EQ(variableText(calc, 3), "");
}

TEST_F(VariablesTest, FullListKeepsBothArguments) {
    // Each pass empties the two levels it filled, so the list fills up while the stack stays
    // empty. The last value stored is 99, hence "V99" below, which is still first after the
    // refused store.
    for (int i = 0; i < STACK_CAPACITY; ++i) {
        pushReal(i);
        calc.stack.push(std::make_unique<NameObject>("V"));
        runCommand(calc, CMD_STO);
    }
    ASSERT_EQ(variableCount(calc), STACK_CAPACITY);
    pushReal(7);
    calc.stack.push(std::make_unique<NameObject>("W"));
    runCommand(calc, CMD_STO);
    EXPECT_EQ(line(0), "STO Error:            ");
    EXPECT_EQ(line(1), "Variables Full");
    EXPECT_EQ(levelText(1), "'W'");
    EXPECT_EQ(levelText(2), "7");
    EXPECT_EQ(variableText(calc, 1), "V99");
}

// A lone argument is reported as a missing one, before its type matters.
TEST_F(VariablesTest, TooFewArguments) {
    pushReal(1);
    runCommand(calc, CMD_STO);
    EXPECT_EQ(line(0), "STO Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
}

} // namespace
} // namespace rirezi
