// Key dispatch: slot choice by shift and alpha, annunciators, the error rule.
#include "engine/keys.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

using KeysTest = testing::CalcTest;

TEST_F(KeysTest, LeftShiftThenSinRunsAsin) {
    pushReal(1);
    toggleLeftShift(calc);
    EXPECT_EQ(line(0)[3], 'L');
    pressKey(calc, KEY_SIN);
    EXPECT_EQ(levelText(1), "1.57079632679");
    EXPECT_EQ(calc.shiftState, Shift::None);
    EXPECT_EQ(line(0), blankLine());
}

// The same shift key twice cancels itself, while the other one takes over, so both shifts are
// never on together. The expected line also proves that the L mark is erased when the R appears in
// column 7.
TEST_F(KeysTest, ShiftKeysToggleAndReplaceEachOther) {
    toggleLeftShift(calc);
    toggleLeftShift(calc);
    EXPECT_EQ(calc.shiftState, Shift::None);
    EXPECT_EQ(line(0), blankLine());
    toggleLeftShift(calc);
    toggleRightShift(calc);
    EXPECT_EQ(calc.shiftState, Shift::Right);
    EXPECT_EQ(line(0), blankLine("       R"));
    toggleRightShift(calc);
    EXPECT_EQ(calc.shiftState, Shift::None);
}

// One press of alpha covers a single key: SIN types S, then 1 types its digit again and the line
// becomes S1.
TEST_F(KeysTest, AlphaOnceTypesOneLetter) {
    cycleAlpha(calc);
    EXPECT_EQ(line(0)[12], 'a');
    pressKey(calc, KEY_SIN);
    EXPECT_EQ(calc.commandLine, "S");
    EXPECT_EQ(calc.alphaState, Alpha::Off);
    EXPECT_EQ(line(0), blankLine());
    pressKey(calc, KEY_1);
    EXPECT_EQ(calc.commandLine, "S1");
}

// A second press locks alpha, so it survives all three keys, and a third press ends it.
TEST_F(KeysTest, AlphaTwiceLocks) {
    cycleAlpha(calc);
    cycleAlpha(calc);
    pressKey(calc, KEY_SIN);
    pressKey(calc, KEY_COS);
    pressKey(calc, KEY_2);
    EXPECT_EQ(calc.commandLine, "ST2");
    EXPECT_EQ(line(0)[12], 'a');
    cycleAlpha(calc);
    EXPECT_EQ(calc.alphaState, Alpha::Off);
}

// Alpha is set before the shift and both hold until the key, which gives six combinations. Most
// slots of KEY_2 type 2; the shifted alpha slots type > and <, so only those rows tell the shifts
// apart.
TEST_F(KeysTest, SlotsByShiftAndAlpha) {
    struct Row {
        const char* name;
        bool alpha;
        char shift;
        const char* typed;
    } rows[] = {
        {"plain", false, '0', "2"},     {"alpha", true, '0', "2"}, {"right", false, 'R', "2"},
        {"alphaRight", true, 'R', ">"}, {"left", false, 'L', "2"}, {"alphaLeft", true, 'L', "<"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        initCalculator(calc);
        if (row.alpha) cycleAlpha(calc);
        if (row.shift == 'R') toggleRightShift(calc);
        if (row.shift == 'L') toggleLeftShift(calc);
        pressKey(calc, KEY_2);
        EXPECT_EQ(calc.commandLine, row.typed);
    }
}

TEST_F(KeysTest, ErrorStaysUntilTheNextKey) {
    pressKey(calc, KEY_PLUS);
    EXPECT_EQ(line(0), "+ Error:            ");
    EXPECT_EQ(line(1), "Too Few Arguments");
    EXPECT_EQ(errorShown, 0) << "cleared once the key has finished";
    pressKey(calc, KEY_1);
    EXPECT_EQ(line(0), blankLine());
    EXPECT_EQ(line(1), blankLine("RAD"));
}

// The last r of Error sits in column 12, where the alpha mark would be, so erasing that mark after
// the title is written would leave a hole in it.
TEST_F(KeysTest, ErrorTitleIsNotCutByTheEndOfOneKeyAlpha) {
    pressKey(calc, BUTTON_ASINH); // ASINH with an empty stack: column 12 is in the title
    EXPECT_EQ(line(0), "ASINH() Error:            ");
}

TEST_F(KeysTest, ADispatchedKeyEndsBrowsingBeforeItsRedraw) {
    pushReal(1);
    pushReal(2);
    viewUp(calc);
    viewUp(calc);
    pressKey(calc, KEY_PLUS);
    EXPECT_EQ(calc.viewLevel, 0);
    EXPECT_EQ(line(6), "1:" + std::string(18, ' ') + "3") << "no browsing mark on the result";
    viewUp(calc);
    pressKey(calc, KEY_ON);
    EXPECT_EQ(line(6), "1:" + std::string(18, ' ') + "3");
}

TEST_F(KeysTest, LeftShiftedOneTogglesTheAngleMode) {
    toggleLeftShift(calc);
    pressKey(calc, KEY_1);
    EXPECT_EQ(calc.angleState, AngleUnit::Degrees);
    EXPECT_EQ(angleMode, ANGLE_DEG);
    EXPECT_EQ(line(1), blankLine());
    toggleLeftShift(calc);
    pressKey(calc, KEY_1);
    EXPECT_EQ(angleMode, ANGLE_RAD);
    EXPECT_EQ(line(1), blankLine("RAD"));
}

// MAX leaves the cursor at 7, on the closing quote, so SIN() goes in behind MAX() and not inside
// it. SIN leaves it at 11, on its own closing parenthesis, ready for an argument.
TEST_F(KeysTest, QuotedEntryTypesCommandNames) {
    pressKey(calc, KEY_QUOTE); // ''
    pressKey(calc, KEY_PLUS);
    EXPECT_EQ(calc.commandLine, "'+'");
    pressKey(calc, BUTTON_MAX);
    EXPECT_EQ(calc.commandLine, "'+MAX()'");
    EXPECT_EQ(calc.cursor, 7);
    pressKey(calc, KEY_SIN);
    EXPECT_EQ(calc.commandLine, "'+MAX()SIN()'");
    EXPECT_EQ(calc.cursor, 11);
}

TEST_F(KeysTest, EveryBoundKeyCanBePressedInEveryState) {
    for (int id : boundKeyIds()) {
        for (int state = 0; state < 6; ++state) {
            SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(state));
            initCalculator(calc);
            pushReal(2);
            pushReal(3);
            // The state number packs both choices: its remainder by 2 is alpha, its half is the
            // shift. State 3 is alpha with right shift, state 4 is left shift alone.
            if (state % 2) cycleAlpha(calc);
            if (state / 2 == 1) toggleRightShift(calc);
            if (state / 2 == 2) toggleLeftShift(calc);
            pressKey(calc, id);
            EXPECT_EQ(calc.shiftState, Shift::None);
            // Two reals were pushed, so a key may add one object at most.
            EXPECT_LE(calc.stack.depth(), 3);
        }
    }
}

} // namespace
} // namespace rirezi
