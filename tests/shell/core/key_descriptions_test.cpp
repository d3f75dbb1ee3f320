// The keys in words for the tooltips and the manual: every key and button
// is described, its plain function comes first, and the keyboard
// equivalents named really do what the key does.
#include "engine/entry.h"
#include "engine/key_help.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_descriptions.h"
#include "shell/core/key_routing.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

// Holds the words about the keys against what the engine and the routing do. The ids gathered here
// from the face and the tool boxes feed the check that each has a description, and a table pins
// some tooltips in full. Keyboard equivalents are proved by running: two calculators start alike,
// one gets the click and the other the keyboard event, and their states must then agree. The last
// test covers the cases where the keyboard is meant to differ from the key.
std::vector<int> allKeyIds() {
    std::vector<int> ids = faceKeyIds();
    for (ToolBoxKind box : {ToolBoxKind::Base, ToolBoxKind::Parts, ToolBoxKind::Hyp})
        for (int id : toolButtonIds(box))
            ids.push_back(id);
    return ids;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(KeyDescriptions, EveryKeyAndButtonIsDescribedPlainFunctionFirst) {
    const std::vector<int> ids = allKeyIds();
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isKnownKeyId(id));
        EXPECT_FALSE(shownKeyName(id).empty());
        const std::vector<KeyFunction> functions = keyFunctions(id);
        // Has to stop the test here, since front() below is undefined on an empty vector.
        ASSERT_FALSE(functions.empty());
        EXPECT_EQ(functions.front().when, "Plain");
        const std::string tip = keyTooltip(id);
        // The first line is the plain function, its first letter capitalised.
        const std::string first = tip.substr(0, tip.find('\n'));
        // Both sides drop their first character because the tooltip capitalises it: "Types 7"
        // against "types 7" compares as "ypes 7". A tooltip of a single line has no newline, and
        // substr then takes all of it.
        EXPECT_EQ(first.substr(1), functions.front().does.substr(1));
        if (findKey(id)) {
            // The list keeps one entry per slot even where two slots do the same. Joining them, as
            // in the "Left shift, alpha + left shift" line of the + key, shows up only in the
            // tooltip text.
            EXPECT_EQ(functions.size(), std::size_t(SLOT_COUNT)) << "every slot of a bound key";
        }
    }
    // Every key the engine binds stands on the face or in a tool box.
    for (int id : boundKeyIds())
        EXPECT_TRUE(contains(ids, id)) << id;
    // An unknown id gives an empty tooltip, not a placeholder text.
    EXPECT_TRUE(keyTooltip(4242).empty());
}

// Whole strings are compared, so wording, the order of the lines and the missing newline at the
// end all count. A tooltip need not have a line for each slot: the one for KEY_7 has none for left
// shift.
TEST(KeyDescriptions, ExactTooltips) {
    struct Row {
        const char* name;
        int id;
        const char* tip;
    } rows[] = {
        {"sin", KEY_SIN,
         "SIN: sine of level 1\n"
         "Left shift: ASIN: arc sine of level 1, in the angle unit\n"
         "Right shift: types \xCE\xA9\n"
         "Alpha: types S\n"
         "Alpha + left shift: types s\n"
         "Alpha + right shift: types a no-break blank"},
        {"digit", KEY_7,
         "Types 7\nAlpha + left shift: types `\nAlpha + right shift: types \xC2\xAA\nKeyboard: 7"},
        {"enter", KEY_ENTER,
         "ENTER: enters the command line onto the stack, running the commands named in it (30 "
         "SIN); with none open, DUP: copies level 1\n"
         "Keyboard: Enter or keypad Enter"},
        {"same function merged", KEY_PLUS,
         "+: adds levels 2 and 1\n"
         "Left shift, alpha + left shift: types \"{}\" and steps back between them\n"
         "Right shift, alpha + right shift: types \"::\" and steps back between them\n"
         "Alpha: types +\n"
         "Keyboard: + (typed into the command line after an exponent's E or inside an unclosed "
         "\"(\")"},
        {"right arrow swaps alone", KEY_RIGHT,
         "Moves the cursor one character right; with no command line, SWAP: swaps levels 1 and 2\n"
         "Left shift: SWAP: swaps levels 1 and 2\n"
         "Alpha: types R\nAlpha + left shift: types r\nAlpha + right shift: types !\n"
         "Keyboard: Right arrow (moves the cursor only, never swaps)"},
        {"off", KEY_ON,
         "ON: abandons the command line\n"
         "Left shift, alpha + left shift: types \"CONT\"\n"
         "Right shift: OFF: ends the program without clearing the stack\n"
         "Alpha: types \"ON\"\nAlpha + right shift: types \"OFF\"\n"
         "Keyboard: Escape (abandons the command line, whatever shift is pending)"},
        {"hyperbolic", BUTTON_SINH, "SINH: hyperbolic sine of level 1"},
        {"base", BUTTON_HEX, "HEX: shows binary integers in base 16"},
        {"disabled", KEY_MTH, "Not in use"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(keyTooltip(row.id), row.tip);
    }
}

// The keyboard event each named equivalent stands for.
struct Equivalent {
    int id;
    KeyEvent event;
};

// Takes an int so that the control codes 13 and 27 pass through the same path as printable
// characters.
KeyEvent character(int ch) {
    KeyEvent e;
    e.character = true;
    e.ch = ch;
    return e;
}
KeyEvent virtualKey(VirtualKey vk) {
    KeyEvent e;
    e.virtualKey = true;
    e.vk = vk;
    return e;
}

// One row for each face key whose keyboardEquivalent is not empty; naming an equivalent for
// another key needs a row here too, or the count in the test below fails. KEY_ENTER is tried with
// character 13 only, though its tooltip also names the keypad's Enter.
const Equivalent kEquivalents[] = {
    {KEY_ON, character(27)},          {KEY_ENTER, character(13)},
    {KEY_0, character('0')},          {KEY_1, character('1')},
    {KEY_2, character('2')},          {KEY_3, character('3')},
    {KEY_4, character('4')},          {KEY_5, character('5')},
    {KEY_6, character('6')},          {KEY_7, character('7')},
    {KEY_8, character('8')},          {KEY_9, character('9')},
    {KEY_PLUS, character('+')},       {KEY_MINUS, character('-')},
    {KEY_TIMES, character('*')},      {KEY_DIVIDE, character('/')},
    {KEY_POINT, character('.')},      {KEY_SPACE, virtualKey(VK_SPACE)},
    {KEY_DEL, virtualKey(VK_DELETE)}, {KEY_BACKSPACE, virtualKey(VK_BACKSPACE)},
    {KEY_LEFT, virtualKey(VK_LEFT)},  {KEY_RIGHT, virtualKey(VK_RIGHT)},
    {KEY_UP, virtualKey(VK_UP)},      {KEY_DOWN, virtualKey(VK_DOWN)},
    {KEY_SIGN, virtualKey(VK_F9)},
};

// Two levels on the stack and a command line with the cursor inside it:
// each key changes something here.
void startState(Calculator& calc) {
    // Starting afresh lets a calculator that has already been used be passed in, as the last test
    // does.
    initCalculator(calc);
    typeText(calc, "1 2");
    enter(calc);
    typeText(calc, "3 4");
    // The cursor goes from 3 to 2, between the space and the 4, so there is a character on either
    // side for the keys that move or delete.
    cursorLeft(calc);
}

TEST(KeyDescriptions, KeyboardEquivalentsDoWhatTheKeyDoes) {
    std::size_t named = 0;
    for (int id : faceKeyIds())
        named += !keyboardEquivalent(id).empty();
    // The count notices a newly named key that has no row; the check inside the loop notices a row
    // whose key names no equivalent. Tool box buttons are not counted.
    EXPECT_EQ(named, std::size(kEquivalents)) << "every named equivalent is checked below";
    testing::CapturedDiagnostics diagnostics;
    for (const Equivalent& row : kEquivalents) {
        SCOPED_TRACE(shownKeyName(row.id) + " as " + keyboardEquivalent(row.id));
        EXPECT_FALSE(keyboardEquivalent(row.id).empty());
        ShellState shell;
        // New calculators for each row, so that no stack, shift or command line is carried over
        // from the key before.
        Calculator clicked, typed;
        startState(clicked);
        startState(typed);
        // Both calls must report the key as handled. If the two were ignored, the calculators
        // would still be equal and the comparisons below would pass without showing anything.
        ASSERT_TRUE(clickKey(clicked, shell, row.id).handled);
        ASSERT_TRUE(handleKeyboard(typed, shell, row.event).handled);
        EXPECT_EQ(typed.displayLines, clicked.displayLines);
        EXPECT_EQ(typed.commandLine, clicked.commandLine);
        EXPECT_EQ(typed.cursor, clicked.cursor);
        EXPECT_EQ(typed.stack.depth(), clicked.stack.depth());
    }
}

// What the tooltips say the keyboard does differently from the key: the
// right arrow never swaps, and Escape abandons the line with a shift
// pending, where the key would do its shifted function.
TEST(KeyDescriptions, KeyboardExceptionsNamedInTheTooltips) {
    testing::CapturedDiagnostics diagnostics;
    ShellState shell;
    Calculator calc;
    initCalculator(calc);
    typeText(calc, "1 2");
    enter(calc);
    // The event counts as handled although it changes nothing here. It comes before the click so
    // that both meet the same stack, 1 below 2: level 1 stays 2 after the keyboard's arrow and
    // becomes 1 after the key's swap.
    ASSERT_TRUE(handleKeyboard(calc, shell, virtualKey(VK_RIGHT)).handled);
    EXPECT_EQ(calc.stack.level(1)->toText(), "2")
        << "the right arrow key swaps, the keyboard's not";
    ASSERT_TRUE(clickKey(calc, shell, KEY_RIGHT).handled);
    EXPECT_EQ(calc.stack.level(1)->toText(), "1");

    startState(calc);
    // With left shift pending, the ON key would type "CONT" and the command line would stay open;
    // the closed line below shows that Escape did not take the shifted function.
    clickKey(calc, shell, KEY_LEFT_SHIFT);
    ASSERT_TRUE(handleKeyboard(calc, shell, character(27)).handled);
    EXPECT_FALSE(calc.entryActive);
    // Escape also ends the pending shift, which would otherwise act on the next key.
    EXPECT_EQ(calc.shiftState, Shift::None);
    // Only the 1 and 2 entered by startState remain. Had the line "3 4" been entered instead of
    // abandoned, the depth would be 4.
    EXPECT_EQ(calc.stack.depth(), 2);
}

} // namespace
} // namespace rirezi
