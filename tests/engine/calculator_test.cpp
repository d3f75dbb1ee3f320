// Calculator state and the stack commands.
#include "engine/calculator.h"
#include "engine/stack_display.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using CalculatorTest = testing::CalcTest;

TEST_F(CalculatorTest, InitialState) {
    const char* expected[] = {"", "RAD", "{ HOME }", "4:", "3:", "2:", "1:"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line(i), blankLine(expected[i]));
        // The size is checked apart from the text, so that a blankLine of another width cannot
        // make both sides agree.
        EXPECT_EQ(line(i).size(), 30u);
    }
    EXPECT_EQ(calc.commandLine, "       ");
    EXPECT_EQ(calc.displayWidth, 23);
    EXPECT_EQ(calc.shiftState, Shift::None);
    EXPECT_EQ(calc.alphaState, Alpha::Off);
    EXPECT_EQ(calc.angleState, AngleUnit::Radians);
    // The angle unit is held twice, in calc.angleState and in angleMode, and both must start as
    // radians.
    EXPECT_EQ(angleMode, ANGLE_RAD);
    EXPECT_EQ(digitCount, 12);
    EXPECT_EQ(baseMode, 2);
}

TEST_F(CalculatorTest, DupMakesAnIndependentCopy) {
    pushReal(5);
    dup(calc);
    ASSERT_EQ(calc.stack.depth(), 2);
    EXPECT_NE(calc.stack.level(1), calc.stack.level(2));
    // level() gives a const object, so the cast is needed to change level 1 in place; if both
    // levels shared one object, level 2 would read 7 as well.
    static_cast<RealObject*>(const_cast<CalcObject*>(calc.stack.level(1)))->value = 7;
    EXPECT_EQ(levelText(2), "5");
}

TEST_F(CalculatorTest, SwapWithOneObjectShowsTheError) {
    pushReal(1);
    swapLevels(calc);
    // The blanks after the colon belong to the title and are compared too.
    EXPECT_EQ(line(0), "SWAP Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
    EXPECT_EQ(errorShown, 1);
    EXPECT_EQ(levelText(1), "1");
}

TEST_F(CalculatorTest, SwapExchangesLevelsOneAndTwo) {
    pushReal(1);
    pushReal(2);
    swapLevels(calc);
    EXPECT_EQ(levelText(1), "1");
    EXPECT_EQ(levelText(2), "2");
}

TEST_F(CalculatorTest, DropOnEmptyStackChangesNothing) {
    // This drop is silent on an empty stack, whereas the typed word DROP reports too few arguments
    // there.
    drop(calc);
    EXPECT_EQ(calc.stack.depth(), 0);
    EXPECT_EQ(errorShown, 0);
    EXPECT_EQ(line(0), blankLine());
}

TEST_F(CalculatorTest, ClearEmptiesTheStackAndRedraws) {
    // Five objects are one more than the four stack lines show.
    for (int i = 0; i < 5; ++i)
        pushReal(i);
    clearStack(calc);
    EXPECT_EQ(calc.stack.depth(), 0);
    EXPECT_EQ(line(3), "4:");
    EXPECT_EQ(line(6), "1:");
}

TEST_F(CalculatorTest, FullStackRefusesTheHundredAndFirstObject) {
    // Each object's value is its push order, so level 1 ends as 100 and level 100 as 1.
    for (int i = 1; i <= STACK_CAPACITY; ++i)
        ASSERT_TRUE(calc.stack.push(std::make_unique<RealObject>(i)));
    // push itself only answers false; the error on the display comes from dup below.
    EXPECT_FALSE(calc.stack.push(std::make_unique<RealObject>(101)));
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(levelText(1), "100");
    dup(calc);
    EXPECT_EQ(line(0), "DUP Error:            ");
    EXPECT_EQ(line(1), "Stack Full");
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(levelText(100), "1");
}

TEST_F(CalculatorTest, PopTopTextRemovesLevelOne) {
    EXPECT_EQ(popTopText(calc), "");
    pushString("AB");
    EXPECT_EQ(popTopText(calc), "\"AB\"");
    EXPECT_EQ(calc.stack.depth(), 0);
}

} // namespace
} // namespace rirezi
