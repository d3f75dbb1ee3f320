// The shell's routing of clicks and keyboard events.
#include "engine/entry.h"
#include "engine/keys.h"
#include "engine/settings.h"
#include "shell/core/key_routing.h"
#include "tests/support/calc_fixture.h"

namespace rirezi {
namespace {

class KeyRoutingTest : public testing::CalcTest {
  protected:
    RouteOutcome click(int id) { return clickKey(calc, shell, id); }
    RouteOutcome character(int ch) {
        KeyEvent e;
        e.character = true;
        e.ch = ch;
        return handleKeyboard(calc, shell, e);
    }
    RouteOutcome virtualKey(VirtualKey vk, int ch = 0) {
        KeyEvent e;
        e.virtualKey = true;
        e.vk = vk;
        e.ch = ch;
        return handleKeyboard(calc, shell, e);
    }
    ShellState shell;
};

TEST_F(KeyRoutingTest, RightArrowAloneSwaps) {
    pushReal(1);
    pushReal(2);
    click(KEY_RIGHT);
    EXPECT_EQ(levelText(1), "1");
    EXPECT_EQ(calc.shiftState, Shift::None);
}

TEST_F(KeyRoutingTest, RightArrowInACommandLineMovesTheCursor) {
    character('1');
    character('2');
    click(KEY_LEFT);
    EXPECT_EQ(calc.cursor, 1);
    click(KEY_RIGHT);
    EXPECT_EQ(calc.cursor, 2);
}

TEST_F(KeyRoutingTest, OnWithRightShiftQuitsWithoutClearing) {
    pushReal(1);
    click(KEY_RIGHT_SHIFT);
    RouteOutcome outcome = click(KEY_ON);
    EXPECT_TRUE(outcome.quit);
    EXPECT_EQ(calc.stack.depth(), 1);
    calc.shiftState = Shift::None;
    EXPECT_FALSE(click(KEY_ON).quit) << "plain ON is ATTN";
}

TEST_F(KeyRoutingTest, EditRequestOpensTheEditorUnlessOpen) {
    click(KEY_LEFT_SHIFT);
    EXPECT_TRUE(click(KEY_SIGN).openEditor);
    shell.windows[OwnWindow::Editor].open = 1;
    click(KEY_LEFT_SHIFT);
    EXPECT_FALSE(click(KEY_SIGN).openEditor);
    EXPECT_FALSE(calc.editRequested);
}

TEST_F(KeyRoutingTest, BaseButtonsSetTheBaseAndRedraw) {
    calc.stack.push(std::make_unique<BinaryObject>(255));
    click(BUTTON_HEX);
    EXPECT_EQ(baseMode, 1);
    EXPECT_EQ(line(6), "1:" + std::string(14, ' ') + "# FFh");
    click(BUTTON_BIN);
    EXPECT_EQ(baseMode, 4);
}

TEST_F(KeyRoutingTest, DisabledAndUnknownIds) {
    EXPECT_TRUE(click(KEY_MTH).handled);
    EXPECT_TRUE(click(BUTTON_STWS).handled);
    EXPECT_FALSE(click(4242).handled);
    EXPECT_FALSE(isKnownKeyId(4242));
    EXPECT_TRUE(isKnownKeyId(KEY_ENTER));
    EXPECT_TRUE(isKnownKeyId(BUTTON_LNP1));
    EXPECT_EQ(calc.stack.depth(), 0);
}

TEST_F(KeyRoutingTest, CommaAsVirtualKeyPressesThePointKeyAsCharacterIsTyped) {
    virtualKey(VK_OTHER, ',');
    EXPECT_EQ(calc.commandLine, ".");
    character(',');
    EXPECT_EQ(calc.commandLine, ".,");
}

TEST_F(KeyRoutingTest, KeyboardCharacters) {
    character('7');
    character(13);
    character('2');
    character('-');
    EXPECT_EQ(levelText(1), "5");
    character('x');
    EXPECT_EQ(calc.commandLine, "x");
    KeyEvent up;
    up.character = true;
    up.ch = 'y';
    up.keyUp = true;
    EXPECT_FALSE(handleKeyboard(calc, shell, up).handled);
    EXPECT_EQ(calc.commandLine, "x");
}

TEST_F(KeyRoutingTest, VirtualKeys) {
    pushReal(1);
    pushReal(2);
    virtualKey(VK_UP);
    EXPECT_EQ(calc.viewLevel, 1);
    virtualKey(VK_UP);
    EXPECT_EQ(calc.viewLevel, 2);
    virtualKey(VK_DOWN);
    EXPECT_EQ(calc.viewLevel, 1);
    virtualKey(VK_BACKSPACE); // DROP
    EXPECT_EQ(calc.stack.depth(), 1);
    virtualKey(VK_SPACE);
    EXPECT_EQ(calc.commandLine, " ");
    virtualKey(VK_KEYPAD_ENTER);
    EXPECT_FALSE(calc.entryActive);
    KeyEvent alt;
    alt.alt = true;
    alt.ch = 'q';
    EXPECT_FALSE(handleKeyboard(calc, shell, alt).handled);
}

// Every character and virtual key the face-key table gives a key does
// what a click on that key does, from a state where each key changes
// something: two levels and a command line with the cursor inside it.
TEST(KeyRoutingTable, EveryKeyboardTriggerOfTheTablePressesItsKey) {
    testing::CapturedDiagnostics diagnostics;
    auto start = [](Calculator& calc) {
        initCalculator(calc);
        typeText(calc, "1 2");
        enter(calc);
        typeText(calc, "3 4");
        cursorLeft(calc);
    };
    auto check = [&](const FaceKey& key, const KeyEvent& event, const char* how) {
        SCOPED_TRACE(std::string(key.shown) + " by " + how);
        ShellState shell;
        Calculator clicked, typed;
        start(clicked);
        start(typed);
        clickKey(clicked, shell, key.id);
        EXPECT_TRUE(handleKeyboard(typed, shell, event).handled);
        EXPECT_EQ(typed.displayLines, clicked.displayLines);
        EXPECT_EQ(typed.commandLine, clicked.commandLine);
        EXPECT_EQ(typed.cursor, clicked.cursor);
    };
    int triggers = 0;
    for (const FaceKey& key : faceKeys()) {
        for (const char* c = key.characters; c && *c; ++c, ++triggers)
            check(key, {.character = true, .ch = static_cast<unsigned char>(*c)}, "character");
        for (const char* c = key.virtualKeyCharacters; c && *c; ++c, ++triggers)
            check(key, {.virtualKey = true, .vk = VK_OTHER, .ch = static_cast<unsigned char>(*c)},
                  "virtual key character");
        if (key.virtualKey != VK_NONE && key.id != KEY_RIGHT) { // ► by the keyboard never swaps
            ++triggers;
            check(key, {.virtualKey = true, .vk = key.virtualKey}, "virtual key");
        }
    }
    EXPECT_EQ(triggers, 41) << "17 characters, 16 with a virtual key, 8 virtual keys";
}

// Typed on the keyboard, an expression stays whole: the "+" inside the
// quotes is typed, not run.
TEST_F(KeyRoutingTest, TypingAnExpressionOnTheKeyboard) {
    for (char c : std::string("'X+1'"))
        character(c);
    character(13);
    EXPECT_EQ(calc.stack.depth(), 1);
    EXPECT_EQ(levelText(1), "'X+1'");
}

// The keyboard's "-" and "+" are typed into an open line right after the
// exponent letter of a number and inside an unclosed "("; elsewhere, or
// with a shift pending, they run their keys. The keypad's (a virtual key
// bringing the character) follow the same rule.
TEST(KeyRoutingSigns, TypedAfterAnExponentAndInsideAParenthesis) {
    testing::CapturedDiagnostics diagnostics;
    struct Row {
        const char* line; // typed first, the cursor at its end
        int left;         // then the cursor moved left this often
        bool typed;       // the sign is typed, not run
    };
    const Row rows[] = {
        {"5e", 0, true},     {"1E", 0, true},       {"1.5E", 0, true},  {"2.E", 0, true},
        {"3 -4E", 0, true},  {"(1,", 0, true},      {"(1,2E", 0, true}, {"((1,2) (3,", 0, true},
        {"(1,2)", 1, true},  {"1E2", 1, true},      {"12 3", 0, false}, {"1E5", 0, false},
        {"(1,2)", 0, false}, {"X1E", 0, false},     {"#1E", 0, false},  {"E", 0, false},
        {"1E 2", 1, false},  {"\"(\" 2", 0, false},
    };
    for (const Row& row : rows)
        for (const char sign : {'-', '+'})
            for (const bool keypad : {false, true}) {
                SCOPED_TRACE(std::string(row.line) + " then " + sign + (keypad ? " (keypad)" : ""));
                Calculator calc;
                initCalculator(calc);
                ShellState shell;
                typeText(calc, "7");
                enter(calc);
                typeText(calc, row.line);
                for (int i = 0; i < row.left; ++i)
                    cursorLeft(calc);
                std::string expected = calc.commandLine;
                expected.insert(std::size_t(calc.cursor), 1, sign);
                KeyEvent e;
                e.character = !keypad;
                e.virtualKey = keypad;
                e.vk = keypad ? VK_OTHER : VK_NONE;
                e.ch = sign;
                ASSERT_TRUE(handleKeyboard(calc, shell, e).handled);
                EXPECT_EQ(calc.entryActive && calc.commandLine == expected, row.typed);
            }
    // A shift pending: the key's shifted binding, as before ("-" with
    // right shift types a pair of double quotes).
    Calculator calc;
    initCalculator(calc);
    ShellState shell;
    typeText(calc, "(1,");
    clickKey(calc, shell, KEY_RIGHT_SHIFT);
    handleKeyboard(calc, shell, {.character = true, .ch = '-'});
    EXPECT_EQ(calc.commandLine, "(1,\"\"");
}

// F9 is the +/- key: it changes the sign of the number being typed (of
// its exponent after an exponent letter), or negates level 1. Characters
// held with Ctrl, "-" among them, are no calculator keys: the desktop
// program zooms with them.
TEST_F(KeyRoutingTest, F9ChangesTheSignAndCtrlKeysDoNothing) {
    const KeyEvent f9{.virtualKey = true, .vk = VK_F9};
    typeText(calc, "12");
    EXPECT_TRUE(handleKeyboard(calc, shell, f9).handled);
    EXPECT_EQ(calc.commandLine, "-12");
    character(13);
    EXPECT_TRUE(handleKeyboard(calc, shell, f9).handled);
    EXPECT_EQ(levelText(1), "12") << "NEG of level 1";
    for (int ch : {int('-'), int('a'), int('+'), int('='), int('0'), int('1'), 13, 27})
        EXPECT_FALSE(
            handleKeyboard(calc, shell, {.character = true, .ch = ch, .ctrl = true}).handled);
    const KeyEvent keypadMinus{
        .virtualKey = true, .vk = VK_OTHER, .character = true, .ch = '-', .ctrl = true};
    EXPECT_FALSE(handleKeyboard(calc, shell, keypadMinus).handled);
    EXPECT_FALSE(calc.entryActive);
    EXPECT_EQ(calc.stack.depth(), 1);
    EXPECT_EQ(levelText(1), "12");
}

TEST_F(KeyRoutingTest, ControlCharactersAndEscape) {
    for (int c : {9, 1, 8, 31, 127})
        character(c);
    EXPECT_FALSE(calc.entryActive) << "nothing typed";
    character('5');
    click(KEY_RIGHT_SHIFT);
    character(27); // Escape: ON's plain binding, the shift ends
    EXPECT_FALSE(calc.entryActive);
    EXPECT_EQ(calc.shiftState, Shift::None);
    EXPECT_EQ(calc.stack.depth(), 0);
    EXPECT_EQ(line(0), std::string(30, ' '));
    click(KEY_ALPHA);
    character('7');
    character(27);
    EXPECT_FALSE(calc.entryActive) << "alpha types \"ON\" on the key, never on Escape";
}

TEST_F(KeyRoutingTest, EnterErrorLastsUntilTheNextKey) {
    for (char c : std::string("1 )2"))
        character(c);
    click(KEY_ENTER);
    EXPECT_EQ(line(0), "ENTER Error:            ");
    EXPECT_EQ(line(1), "Invalid Syntax");
    EXPECT_EQ(calc.commandLine, ")2");
    EXPECT_EQ(errorShown, 0) << "the key that showed it has finished";
    click(KEY_LEFT); // left: the annunciators are back
    EXPECT_EQ(line(1).substr(0, 3), "RAD");
    EXPECT_EQ(calc.cursor, 0);
}

} // namespace
} // namespace rirezi
