// Command-line entry: typing, cursor and quote tracking, deleting, the sign
// and exponent keys, ENTER, ON.
#include "engine/commands.h"
#include "engine/entry.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"
#include "objects/algebraic_object.h"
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
    EXPECT_TRUE(calc.entryActive);
    EXPECT_EQ(line(6), withCursor("12"));
    enter(calc);
    EXPECT_FALSE(calc.entryActive);
    EXPECT_EQ(levelText(1), "12");
    EXPECT_EQ(line(6), "1:" + std::string(17, ' ') + "12");
}

TEST_F(EntryTest, TypingMovesTheStackUpOneLine) {
    pushReal(7);
    typeText(calc, "3");
    EXPECT_EQ(line(5), "1:" + std::string(18, ' ') + "7");
    EXPECT_EQ(line(3), "3:");
}

// With no open line ENTER copies level 1, so an empty stack has nothing to copy and stays at depth
// 0.
TEST_F(EntryTest, EnterWithoutCommandLineDuplicatesOrDoesNothing) {
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), 0);
    pushReal(4);
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), 2);
}

TEST_F(EntryTest, QuoteKeyLeavesTheCursorInsideQuotes) {
    typeAndStepBack(calc, "''");
    EXPECT_TRUE(calc.inQuote);
    EXPECT_EQ(calc.cursor, 1);
    EXPECT_EQ(line(6), withCursor("'", "'"));
}

TEST_F(EntryTest, CursorOverADoubleQuoteAndBackKeepsInQuote) {
    typeText(calc, "\"AB\"");
    EXPECT_FALSE(calc.inQuote) << "typing quotes does not change inQuote";
    // Stepping left over the closing quote takes the cursor from 4 to 3, which is inside the
    // string; stepping right crosses the same quote again and flips inQuote back.
    cursorLeft(calc);
    EXPECT_TRUE(calc.inQuote);
    cursorRight(calc);
    EXPECT_FALSE(calc.inQuote);
    cursorRight(calc); // at the end: nothing
    EXPECT_EQ(calc.cursor, 4);
}

TEST_F(EntryTest, BackspaceAndDelete) {
    typeText(calc, "123");
    // The cursor now stands between 2 and 3, so backspace removes the 2 on its left and delete
    // then removes the 3 on its right.
    cursorLeft(calc);
    backspaceOrDrop(calc);
    EXPECT_EQ(line(6), withCursor("1", "3"));
    deleteAtCursor(calc);
    EXPECT_EQ(calc.commandLine, "1");
    cursorLeft(calc);
    backspaceOrDrop(calc); // at 0: nothing
    EXPECT_EQ(calc.commandLine, "1");
    // The line has to be closed first: while it is open the same key edits text and leaves the
    // stack alone.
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
        // 1 where a minus is inserted before the cursor, 0 where an existing sign is replaced in
        // place or nothing changes. In "1.5E3" the sign goes to the exponent, and in "12 3" to the
        // number next to the cursor.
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

// The second press finds the minus of the first and replaces it, so "12" becomes "-12" and then
// "+12"; the sign is not taken away again.
TEST_F(EntryTest, SignKeyTwiceTurnsTheInsertedMinusIntoPlus) {
    typeText(calc, "12");
    signKey(calc);
    signKey(calc);
    EXPECT_EQ(calc.commandLine, "+12");
}

// Both keys look only to the left of the cursor, so the 5 on its right is not touched.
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
    // Cleared so that the check at the end tells whether the string raised an error, not whether
    // the empty stack did.
    errorShown = 0;
    pushReal(2.5);
    signKey(calc);
    EXPECT_EQ(levelText(1), "-2.5");
    pushString("S");
    signKey(calc); // rejected silently: the string stays
    EXPECT_EQ(levelText(1), "\"S\"");
    EXPECT_EQ(errorShown, 0);
}

// A closed line, or one ending in a blank, has no number to extend, so the key supplies the
// mantissa 1. After a digit it adds just the E, and after a letter nothing.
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
    EXPECT_FALSE(calc.entryActive);
    EXPECT_EQ(line(6), "1:" + std::string(18, ' ') + "1");
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), 2);
    EXPECT_EQ(levelText(1), "1");
    typeText(calc, "4");
    EXPECT_EQ(calc.commandLine, "4") << "the abandoned text is gone at the next typing";
}

// ENTER leaves 2 on level 1 and the swap then brings up 1. Without the swap the two levels would
// read the other way round.
TEST_F(EntryTest, SwapFirstEntersAnOpenCommandLine) {
    typeText(calc, "1 2");
    swapLevels(calc);
    EXPECT_EQ(levelText(1), "1");
    EXPECT_EQ(levelText(2), "2");
}

TEST_F(EntryTest, ParseThatWouldOverflowTheStackKeepsWhatWasNotPushed) {
    // One level is left free, so 7 still fits while 8 and 9 stay in the line. The first value
    // pushed, 0, remains at the bottom on level 100.
    for (int i = 0; i < STACK_CAPACITY - 1; ++i)
        pushReal(i);
    typeText(calc, "7 8 9");
    enter(calc);
    EXPECT_EQ(calc.stack.depth(), STACK_CAPACITY);
    EXPECT_EQ(levelText(1), "7");
    EXPECT_EQ(line(0), "ENTER Error:            ");
    EXPECT_EQ(line(1), "Stack Full");
    EXPECT_EQ(levelText(100), "0");
    EXPECT_TRUE(calc.entryActive);
    EXPECT_EQ(calc.commandLine, "8 9");
}

// A line that does not parse: the objects before the error are pushed, the
// rest stays in the open command line with the cursor where the parser
// stopped, and the error names the key that entered the line.
TEST_F(EntryTest, ALineThatDoesNotParseStaysOpen) {
    struct Row {
        const char* name;
        const char* typed;
        std::vector<std::string> pushed; // oldest first
        const char* kept;
        // Counted within the kept text, not the typed one: "1 2 )" keeps ")" with the cursor at 1,
        // just after the character that was refused.
        int cursor;
        // Follows the quote characters left of the cursor: one in "'A+" gives 1, two in "'X*' 8"
        // give 0.
        int inQuote;
    };
    const Row rows[] = {
        {"doubleMinus", "--5", {}, "--5", 2, 0},
        {"strayParenthesis", "1 2 )", {"1", "2"}, ")", 1, 0},
        {"restAfterTheError", "1 2 ) 3 4", {"1", "2"}, ") 3 4", 1, 0},
        {"unterminatedString", "1 \"abc 2", {"1"}, "\"abc 2", 6, 1},
        {"unfinishedExpression", "'A+", {}, "'A+", 3, 1},
        {"blanksBeforeTheLiteralGo", "7   'X*' 8", {"7"}, "'X*' 8", 6, 0},
        {"afterAComplexNumber", "(1,2) (3,", {"(1,2)"}, "(3,", 3, 0},
        {"pointWithoutDigit", "1 . 2", {"1"}, ". 2", 1, 0},
        {"hashWithoutDigits", "#G", {}, "#G", 1, 0},
        {"callAtTopLevel", "5 SIN(X)", {"5", "'SIN'"}, "(X)", 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        initCalculator(calc);
        errorShown = 0;
        typeText(calc, row.typed);
        enter(calc);
        std::vector<std::string> pushed;
        // Goes from the deepest level up to level 1, which gives the oldest object first as in the
        // rows.
        for (int level = calc.stack.depth(); level >= 1; --level)
            pushed.push_back(levelText(level));
        EXPECT_EQ(pushed, row.pushed);
        EXPECT_TRUE(calc.entryActive);
        EXPECT_EQ(calc.commandLine, row.kept);
        EXPECT_EQ(calc.cursor, row.cursor);
        EXPECT_EQ(calc.inQuote, row.inQuote);
        EXPECT_EQ(line(0), "ENTER Error:            ");
        EXPECT_EQ(line(1), "Invalid Syntax");
        EXPECT_EQ(line(6), withCursor(std::string(row.kept).substr(0, row.cursor),
                                      std::string(row.kept).substr(row.cursor)));
        EXPECT_EQ(line(5), stackLine(calc, 1, false)) << "levels 1-3 above the line";
    }
}

// 1 and 2 are already on the stack when the error shows, and the line holds just ")". Correcting
// it therefore adds one object, for a depth of 3, and does not push the first two again.
TEST_F(EntryTest, CorrectedLineEntersNormally) {
    typeText(calc, "1 2 )");
    enter(calc);
    backspaceOrDrop(calc);
    typeText(calc, "3");
    enter(calc);
    EXPECT_FALSE(calc.entryActive);
    EXPECT_EQ(levelText(1), "3");
    EXPECT_EQ(calc.stack.depth(), 3);
}

// The 9 is pushed before the error, so two operands are there and an addition would give 13. The
// failed entry has to stop the command, and the error carries the command's name instead of ENTER.
TEST_F(EntryTest, ACommandDoesNotRunWhenItsLineFailsToEnter) {
    pushReal(4);
    typeText(calc, "9 --5");
    runCommand(calc, CMD_ADD);
    EXPECT_EQ(calc.stack.depth(), 2) << "4 and 9, not added";
    EXPECT_EQ(levelText(1), "9");
    EXPECT_EQ(calc.commandLine, "--5");
    EXPECT_EQ(line(0), "+ Error:            ");
    EXPECT_EQ(line(1), "Invalid Syntax");

    initCalculator(calc);
    typeText(calc, "1 2 )");
    swapLevels(calc);
    EXPECT_EQ(levelText(1), "2") << "no swap";
    EXPECT_EQ(line(0), "SWAP Error:            ");
}

TEST_F(EntryTest, AnExpressionBeyondTheLimitsSaysSo) {
    std::string deep = "'A";
    // Runs MAX_EXPRESSION_DEPTH + 1 times, so the sum has one more plus sign than the limit. The
    // line is kept as with a syntax error, but the message differs.
    for (std::uint32_t i = 0; i <= MAX_EXPRESSION_DEPTH; ++i)
        deep += "+A";
    typeText(calc, "1 " + deep + "'");
    enter(calc);
    EXPECT_EQ(levelText(1), "1");
    EXPECT_EQ(calc.commandLine.substr(0, 4), "'A+A");
    EXPECT_EQ(line(1), "Expression Too Large");
}

// Typing a quote moves the cursor into or out of quotes, so an operator
// typed inside an expression is typed, not run.
TEST_F(EntryTest, TypedQuotesTrackTheCursor) {
    typeText(calc, "'X");
    EXPECT_TRUE(calc.inQuote);
    // Inside the quotes the command adds "+" to the line; run as an operator it would have tried
    // to enter the unfinished "'X".
    runCommand(calc, CMD_ADD);
    typeText(calc, "1'");
    EXPECT_FALSE(calc.inQuote);
    EXPECT_EQ(calc.commandLine, "'X+1'");
    enter(calc);
    EXPECT_EQ(levelText(1), "'X+1'");
    // The apostrophe within the string flips the state back, so inQuote is false although the
    // double quote is still open.
    typeText(calc, "\"a'b");
    EXPECT_FALSE(calc.inQuote) << "every quote character flips";
}

TEST_F(EntryTest, ControlCharactersAreNeverTyped) {
    typeText(calc, "\t\x1b\x7f");
    EXPECT_FALSE(calc.entryActive) << "nothing typeable: the line stays closed";
    // The literal is split because C is a hexadecimal digit: written together, the escape would be
    // read as \x01C.
    typeText(calc, "A\tB\x01"
                   "C");
    EXPECT_EQ(calc.commandLine, "ABC");
    typeText(calc, "");
    EXPECT_EQ(calc.commandLine, "ABC");
}

// Line 6 is edited in place while typing; after every step it must read
// exactly as the whole line drawn anew, and lines 3-5 as levels 1-3.
TEST_F(EntryTest, CommandLineDrawnInPlaceMatchesTheWholeLine) {
    pushReal(1);
    pushString("S");
    // Reads the line and cursor from calc at each call, so each step is compared with the state it
    // has just left.
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        const std::size_t at = static_cast<std::size_t>(calc.cursor);
        EXPECT_EQ(line(6), withCursor(calc.commandLine.substr(0, at), calc.commandLine.substr(at)));
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(line(6 - level), stackLine(calc, level, false));
    };
    typeText(calc, "12");
    check("type");
    // The steps from here give "1|2", "1ab|2", "1ab|" and "1a|", with | for the cursor, so text is
    // changed on both sides of it and at the end.
    cursorLeft(calc);
    check("left");
    typeText(calc, "ab");
    check("type in the middle");
    deleteAtCursor(calc);
    check("delete");
    backspaceOrDrop(calc);
    check("backspace");
    cursorRight(calc);
    check("right at the end");
    signKey(calc);
    check("sign");
    clearStack(calc); // line 6 shows level 1 until the next typing
    EXPECT_EQ(line(6), stackLine(calc, 1, false));
    typeText(calc, "x");
    check("type after CLR");
    calc.commandLine = "EDITED";
    calc.cursor = 2;
    // The assignments above bypass the editing functions, so the whole line has to be drawn before
    // the next step can move the cursor mark in place. That step then leaves the cursor at 1,
    // after the E.
    showCommandLine(calc);
    cursorLeft(calc);
    check("left after a direct change");
}

} // namespace
} // namespace rirezi
