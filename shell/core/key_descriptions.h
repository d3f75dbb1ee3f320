#pragma once
// The keys of the face and the buttons of the tool boxes in words, for
// their tooltips and for the manual's key reference: what each does plainly
// and with the shifts and alpha (from the key table, engine/key_help.h),
// what the keys the shell handles itself do (shell/core/shell_key_rules.h),
// and the keyboard's equivalent (shell/core/face_keys.h). Texts are UTF-8.

#include <string>
#include <vector>

#include "shell/core/tool_buttons.h"

namespace rirezi {

// One function of a key: "Left shift" and what it does.
struct KeyFunction {
    std::string when; // "Plain", "Left shift", "Alpha, right shift", ...
    std::string does;
};

// The key's name as the tooltips and the manual show it ("SIN", "√x",
// "HEX"): the face-key table's or the tool button's; empty for ids that are
// no key.
std::string shownKeyName(int id);

// Every function the key has: for a key with a binding its six slots,
// plain first, then left shift, right shift, alpha, alpha + left shift and
// alpha + right shift; for one without, what it does. Empty for ids that
// are no key.
std::vector<KeyFunction> keyFunctions(int id);

// The keyboard's equivalent, or empty.
std::string keyboardEquivalent(int id);

// The tooltip: the plain function, then "When: does" for each other
// function that does something else, and "Keyboard: ..." when there is an
// equivalent. Empty for ids that are no key.
std::string keyTooltip(int id);

// The close button of a tool box.
inline constexpr const char* TOOL_BOX_CLOSE_TOOLTIP =
    "Closes the tool box; it opens again where it stood";

// The ids of the face's keys and of a tool box's buttons, in the order the
// face and the box show them.
std::vector<int> faceKeyIds();
std::vector<int> toolButtonIds(ToolBoxKind box);

} // namespace rirezi
