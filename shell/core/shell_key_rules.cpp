#include "shell/core/shell_key_rules.h"

#include <iterator>

namespace rirezi {

namespace {

// clang-format off
constexpr ShellRule SHELL_RULES[] = {
    {RULE_ENTER,       KEY_ENTER,       BY_BOTH,     0,          "ENTER: enters the command line onto the stack, running the commands named in it (30 SIN); with none open, DUP: copies level 1", 0},
    {RULE_RIGHT_SHIFT, KEY_RIGHT_SHIFT, BY_CLICK,    0,          "Right shift: the next key does its function written in cyan; press again to cancel", 0},
    {RULE_LEFT_SHIFT,  KEY_LEFT_SHIFT,  BY_CLICK,    0,          "Left shift: the next key does its function written in orange; press again to cancel", 0},
    {RULE_ALPHA,       KEY_ALPHA,       BY_CLICK,    0,          "Alpha: the next key types its letter; pressed twice, alpha stays on; a third time, off", 0},
    {RULE_VIEW_DOWN,   KEY_DOWN,        BY_BOTH,     0,          "▼: browsing the stack, marks the level one lower", 0},
    {RULE_VIEW_UP,     KEY_UP,          BY_BOTH,     0,          "▲: browses the stack, marking the level one higher; any other key ends browsing", 0},
    // Alone, with no command line, ► swaps: it acts as its left-shifted slot.
    {RULE_RIGHT_ARROW, KEY_RIGHT,       BY_CLICK,    SLOT_PLAIN, "with no command line, ", SLOT_LEFT},
    {RULE_OFF,         KEY_ON,          BY_CLICK,    SLOT_RIGHT, "OFF: ends the program without clearing the stack", 0},
    // EDIT (left shift, +/-) opens the editor when the key asks for it.
    {RULE_EDIT,        KEY_SIGN,        BY_CLICK,    SLOT_LEFT,  nullptr, 0},
    // Escape abandons the command line as ON does plainly, whatever shift
    // or alpha is pending; the ON key's keyboard words say so.
    {RULE_ESCAPE,      KEY_ON,          BY_KEYBOARD, 0,          nullptr, 0},
    {RULE_HEX,         BUTTON_HEX,      BY_CLICK,    0,          "HEX: shows binary integers in base 16", 0},
    {RULE_DEC,         BUTTON_DEC,      BY_CLICK,    0,          "DEC: shows binary integers in base 10", 0},
    {RULE_OCT,         BUTTON_OCT,      BY_CLICK,    0,          "OCT: shows binary integers in base 8", 0},
    {RULE_BIN,         BUTTON_BIN,      BY_CLICK,    0,          "BIN: shows binary integers in base 2", 0},
    // The keyboard's "+" and "-" are typed after an exponent letter and
    // inside an unclosed "(", and run their keys elsewhere; the keys'
    // keyboard words say so.
    {RULE_TYPED_PLUS,  KEY_PLUS,        BY_KEYBOARD, 0,          nullptr, 0},
    {RULE_TYPED_MINUS, KEY_MINUS,       BY_KEYBOARD, 0,          nullptr, 0},
};
// clang-format on

constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < std::size(SHELL_RULES); ++i)
        if (SHELL_RULES[i].rule != i) return false;
    return true;
}
static_assert(std::size(SHELL_RULES) == SHELL_RULE_COUNT, "one row per rule");
static_assert(rowsInOrder(), "the rows in the order of ShellRuleId");
static_assert(RULE_DEC - RULE_HEX == BUTTON_DEC - BUTTON_HEX &&
                  RULE_BIN - RULE_HEX == BUTTON_BIN - BUTTON_HEX,
              "the base rules in the order of their buttons");

} // namespace

const ShellRule* findShellRule(int id, RuleTrigger trigger) {
    for (const ShellRule& rule : SHELL_RULES)
        if (rule.key == id && (rule.trigger & trigger)) return &rule;
    return nullptr;
}

} // namespace rirezi
