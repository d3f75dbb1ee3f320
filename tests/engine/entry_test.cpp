// Command-line entry: typing, cursor and quote tracking, deleting, the sign
// and exponent keys, ENTER, ON.
#include "engine/entry.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"
#include "objects/functions.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using EntryTest = testing::CalcTest;

std::string withCursor(const std::string& before, const std::string& after = "") {
    return before + CURSOR_MARK + after;
}

TEST_F(EntryTest, TypingThenEnterPushesTheNumber) {
    typeText(calc, "1");
    typeText(calc, "2");
    EXPECT_EQ(calc.entryActive, 1);
    EXPECT_EQ(line(6), withCursor("12"));
    enter(calc);
    EXPECT_EQ(calc.entryActive, 0);
    EXPECT_EQ(levelText(1), "12");
    EXPECT_EQ(line(6), "1:" + std::string(17, ' ') + "12");
}

TEST_F(EntryTest, TypingMovesTheStackUpOneLine) {
    pushReal(7);
    typeText(calc, "3");
    EXPECT_EQ(line(5), "1:" + std::string(18, ' ') + "7");
    EXPECT_EQ(line(3), "3:");
}

TEST_F(EntryTest, EnterWithoutCommandLineDuplicatesOrDoesNothing) {
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), 0);
    pushReal(4);
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), 2);
}

TEST_F(EntryTest, QuoteKeyLeavesTheCursorInsideQuotes) {
    typeAndStepBack(calc, "''");
    EXPECT_EQ(calc.inQuote, 1);
    EXPECT_EQ(calc.cursor, 1);
    EXPECT_EQ(line(6), withCursor("'", "'"));
}

TEST_F(EntryTest, CursorOverADoubleQuoteAndBackKeepsInQuote) {
    typeText(calc, "\"AB\"");
    EXPECT_EQ(calc.inQuote, 0) << "typing quotes does not change inQuote";
    cursorLeft(calc);
    EXPECT_EQ(calc.inQuote, 1);
    cursorRight(calc);
    EXPECT_EQ(calc.inQuote, 0);
    cursorRight(calc); // at the end: nothing
    EXPECT_EQ(calc.cursor, 4);
}

TEST_F(EntryTest, BackspaceAndDelete) {
    typeText(calc, "123");
    cursorLeft(calc);
    backspaceOrDrop(calc);
    EXPECT_EQ(line(6), withCursor("1", "3"));
    deleteAtCursor(calc);
    EXPECT_EQ(calc.commandLine, "1");
    cursorLeft(calc);
    backspaceOrDrop(calc); // at 0: nothing
    EXPECT_EQ(calc.commandLine, "1");
    attention(calc);
    pushReal(9);
    pushReal(8);
    backspaceOrDrop(calc); // no command line: DROP
    EXPECT_EQ(calc.stack.depth(), 1);
    EXPECT_EQ(levelText(1), "9");
}

TEST_F(EntryTest, SignKeyChangesTheNumberLeftOfTheCursor) {
    struct Row {
        const char* typed;
        const char* after;
        int cursorShift;
    } rows[] = {
        {"12", "-12", 1},       {"2.5", "-2.5", 1}, {"12 3", "12 -3", 1},
        {"1.5E3", "1.5E-3", 1}, {"-12", "+12", 0},  {"1E-", "1E+", 0},
        {".5", "-.5", 1},       {"A", "A", 0},      {"(1,2", "(1,-2", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        initCalculator(calc);
        typeText(calc, row.typed);
        int before = calc.cursor;
        signKey(calc);
        EXPECT_EQ(calc.commandLine, row.after);
        EXPECT_EQ(calc.cursor, before + row.cursorShift);
    }
}

TEST_F(EntryTest, SignKeyTwiceTurnsTheInsertedMinusIntoPlus) {
    typeText(calc, "12");
    signKey(calc);
    signKey(calc);
    EXPECT_EQ(calc.commandLine, "+12");
}

TEST_F(EntryTest, SignAndExponentAtCursorZeroDoNothing) {
    typeText(calc, "5");
    cursorLeft(calc);
    signKey(calc);
    exponentKey(calc);
    EXPECT_EQ(calc.commandLine, "5");
}

TEST_F(EntryTest, NegWithoutCommandLine) {
    signKey(calc);
    EXPECT_EQ(line(0), "NEG Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
    errorShown = 0;
    pushReal(2.5);
    signKey(calc);
    EXPECT_EQ(levelText(1), "-2.5");
    pushString("S");
    signKey(calc); // rejected silently: the string stays
    EXPECT_EQ(levelText(1), "\"S\"");
    EXPECT_EQ(errorShown, 0);
}

TEST_F(EntryTest, ExponentKeyThreeCases) {
    exponentKey(calc);
    EXPECT_EQ(calc.commandLine, "1E");
    attention(calc);
    typeText(calc, "3");
    exponentKey(calc);
    EXPECT_EQ(calc.commandLine, "3E");
    attention(calc);
    typeText(calc, "3 ");
    exponentKey(calc);
    EXPECT_EQ(calc.commandLine, "3 1E");
    attention(calc);
    typeText(calc, "X");
    exponentKey(calc);
    EXPECT_EQ(calc.commandLine, "X");
}

TEST_F(EntryTest, AttentionAbandonsTheLineAndEnterThenDuplicates) {
    pushReal(1);
    typeText(calc, "12");
    attention(calc);
    EXPECT_EQ(calc.entryActive, 0);
    EXPECT_EQ(line(6), "1:" + std::string(18, ' ') + "1");
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), 2);
    EXPECT_EQ(levelText(1), "1");
    typeText(calc, "4");
    EXPECT_EQ(calc.commandLine, "4") << "the abandoned text is gone at the next typing";
}

TEST_F(EntryTest, SwapFirstEntersAnOpenCommandLine) {
    typeText(calc, "1 2");
    swapLevels(calc);
    EXPECT_EQ(levelText(1), "1");
    EXPECT_EQ(levelText(2), "2");
}

TEST_F(EntryTest, ParseThatWouldOverflowTheStackShowsStackFull) {
    for (int i = 0; i < STACK_CAPACITY - 1; ++i)
        pushReal(i);
    typeText(calc, "7 8 9");
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(levelText(1), "7");
    EXPECT_EQ(line(0), "ENTER Error:            ");
    EXPECT_EQ(line(1), "Stack Full");
    EXPECT_EQ(levelText(100), "0");
}

} // namespace
} // namespace rirezi
