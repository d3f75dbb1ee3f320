#pragma once
// The keys the shell handles itself rather than through the key table
// (engine/keys.h): ENTER, the shifts, alpha, the stack browsing arrows, the
// ► key's swap, OFF, EDIT, Escape and the base buttons. One table, which the
// key routing dispatches on (shell/core/key_routing.cpp) and the tooltips
// and the manual describe (shell/core/key_descriptions.cpp). The keyboard's
// "-" and "+" have rules of their own too: they are typed where a sign
// belongs to what is being typed (shell/core/typed_signs.h).

#include <cstdint>

#include "engine/key_help.h"
#include "engine/key_ids.h"

namespace rirezi {

// The rules, in the order of the table's rows.
enum ShellRuleId : std::uint8_t {
    RULE_ENTER,
    RULE_RIGHT_SHIFT,
    RULE_LEFT_SHIFT,
    RULE_ALPHA,
    RULE_VIEW_DOWN,
    RULE_VIEW_UP,
    RULE_RIGHT_ARROW,
    RULE_OFF,
    RULE_EDIT,
    RULE_ESCAPE,
    RULE_HEX,
    RULE_DEC,
    RULE_OCT,
    RULE_BIN,
    RULE_TYPED_PLUS,
    RULE_TYPED_MINUS,
    SHELL_RULE_COUNT
};

// How the key reaches the rule: clicked (on the face, a tool box or a
// script), pressed on the keyboard, or both.
enum RuleTrigger : std::uint8_t { BY_CLICK = 1, BY_KEYBOARD = 2, BY_BOTH = 3 };

// A rule: its key, how it is reached and its words. A rule of the whole
// key (slot 0) does `does` in place of the key table; a rule of one slot
// replaces that slot's words, or with `orSlot` adds "; `does`" and that
// slot's words to them. Null words: the key table's words say it.
struct ShellRule {
    ShellRuleId rule;
    KeyId key;
    RuleTrigger trigger;
    int slot; // SlotNumber, or 0: the whole key
    const char* does;
    int orSlot; // SlotNumber, or 0
};

// The rule the key follows when reached that way; null: the key table's.
const ShellRule* findShellRule(int id, RuleTrigger trigger);

} // namespace rirezi
