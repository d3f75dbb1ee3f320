#include "shell/core/key_descriptions.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/command_help.h"
#include "engine/key_help.h"
#include "shell/core/face_code_page.h"
#include "shell/core/key_routing.h"
#include "shell/core/tool_buttons.h"

namespace rirezi {

namespace {

// A key or button: its name, the keyboard's equivalent (null: none) and,
// for one without a binding, what it does (null: the key table says).
struct KeyInfo {
    int id;
    const char* name = nullptr;
    const char* keyboard = nullptr;
    const char* direct = nullptr;
};

constexpr const char* NOT_IN_USE = "not in use";
constexpr const char* NOTHING = "does nothing"; // as describeSlot says it

// The face, bottom row first, as face_template.cpp places the keys.
// clang-format off
const KeyInfo kFaceKeys[] = {
    {KEY_ON, "ON", "Escape (abandons the command line, whatever shift is pending)", nullptr},
    {3012, "0", "0", nullptr},
    {3014, ".", ".", nullptr},
    {3015, "SPC", "Space", nullptr},
    {3016, "+", "+", nullptr},
    {KEY_RIGHT_SHIFT, "right shift (cyan)", nullptr, "Right shift: the next key does its function written in cyan; press again to cancel"},
    {3018, "1", "1", nullptr},
    {3019, "2", "2", nullptr},
    {3020, "3", "3", nullptr},
    {3021, "-", "-", nullptr},
    {KEY_LEFT_SHIFT, "left shift (orange)", nullptr, "Left shift: the next key does its function written in orange; press again to cancel"},
    {3023, "4", "4", nullptr},
    {3024, "5", "5", nullptr},
    {3025, "6", "6", nullptr},
    {3026, "×", "*", nullptr},
    {KEY_ALPHA, "α", nullptr, "Alpha: the next key types its letter; pressed twice, alpha stays on; a third time, off"},
    {3028, "7", "7", nullptr},
    {3029, "8", "8", nullptr},
    {3030, "9", "9", nullptr},
    {3031, "/", "/", nullptr},
    {KEY_ENTER, "ENTER", "Enter or keypad Enter", "ENTER: enters the command line onto the stack; with none open, DUP: copies level 1"},
    {KEY_SIGN, "+/-", nullptr, nullptr},
    {3034, "EEX", nullptr, nullptr},
    {3035, "DEL", "Delete", nullptr},
    {3036, "←", "Backspace", nullptr},
    {3037, "SIN", nullptr, nullptr},
    {3038, "COS", nullptr, nullptr},
    {3039, "TAN", nullptr, nullptr},
    {3040, "√x", nullptr, nullptr},
    {3041, "y^x", nullptr, nullptr},
    {3042, "1/x", nullptr, nullptr},
    {3043, "'", nullptr, nullptr},
    {3044, "STO", nullptr, nullptr},
    {3045, "EVAL", nullptr, nullptr},
    {3046, "◄", "Left arrow", nullptr},
    {KEY_DOWN, "▼", "Down arrow", "▼: browsing the stack, marks the level one lower"},
    {KEY_RIGHT, "►", "Right arrow (moves the cursor only, never swaps)", nullptr},
    {3049, "MTH", nullptr, NOT_IN_USE},
    {3050, "PRG", nullptr, NOT_IN_USE},
    {3051, "CST", nullptr, NOT_IN_USE},
    {3052, "VAR", nullptr, NOT_IN_USE},
    {KEY_UP, "▲", "Up arrow", "▲: browses the stack, marking the level one higher; any other key ends browsing"},
    {3054, "NXT", nullptr, NOT_IN_USE},
    {3055, "soft key A", nullptr, nullptr},
    {3056, "soft key B", nullptr, nullptr},
    {3057, "soft key C", nullptr, nullptr},
    {3058, "soft key D", nullptr, nullptr},
    {3059, "soft key E", nullptr, nullptr},
    {3060, "soft key F", nullptr, nullptr},
};
static_assert(std::size(kFaceKeys) == 49, "the face has 49 keys");

// What the base buttons do; they have no binding. The other tool-box
// buttons are named by their text and described from the key table, or
// are not in use.
const KeyInfo kBaseChoices[] = {
    {BUTTON_HEX, nullptr, nullptr, "HEX: shows binary integers in base 16"},
    {BUTTON_DEC, nullptr, nullptr, "DEC: shows binary integers in base 10"},
    {BUTTON_OCT, nullptr, nullptr, "OCT: shows binary integers in base 8"},
    {BUTTON_BIN, nullptr, nullptr, "BIN: shows binary integers in base 2"},
};

// What the shell makes of a slot itself (shell/key_routing.cpp), or empty
// when the key table says: OFF, and the ► key alone, which with no command
// line acts as its left-shifted slot.
std::string shellSlot(int id, int slot, const KeyBinding& binding) {
    if (id == KEY_ON && slot == SLOT_RIGHT)
        return "OFF: ends the program without clearing the stack";
    if (id == KEY_RIGHT && slot == SLOT_PLAIN)
        return describeSlot(binding.slots[SLOT_PLAIN - 1]) + "; with no command line, " +
               describeSlot(binding.slots[SLOT_LEFT - 1]);
    return {};
}

// Plain, then the shifts, then alpha with each.
constexpr SlotNumber kShownOrder[] = {SLOT_PLAIN, SLOT_LEFT,       SLOT_RIGHT,
                                      SLOT_ALPHA, SLOT_ALPHA_LEFT, SLOT_ALPHA_RIGHT};

const KeyInfo* findIn(std::span<const KeyInfo> table, int id) {
    for (const KeyInfo& k : table)
        if (k.id == id) return &k;
    return nullptr;
}

std::optional<KeyInfo> findInfo(int id) {
    if (const KeyInfo* face = findIn(kFaceKeys, id)) return *face;
    const ToolButton* button = findToolButton(id);
    if (!button) return std::nullopt;
    KeyInfo info{id, button->text};
    if (!button->enabled)
        info.direct = NOT_IN_USE;
    else if (const KeyInfo* choice = findIn(kBaseChoices, id))
        info.direct = choice->direct;
    return info;
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string lowered(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = char(text[0] - 'A' + 'a');
    return text;
}

template <class Entry>
std::vector<int> idsOf(std::span<const Entry> table) {
    std::vector<int> ids;
    for (const Entry& k : table)
        ids.push_back(k.id);
    return ids;
}

} // namespace

std::string keyName(int id) {
    const std::optional<KeyInfo> info = findInfo(id);
    if (info && info->name) return info->name;
    const KeyBinding* binding = findKey(id);
    if (!binding) return {};
    const KeySlot& plain = binding->slots[SLOT_PLAIN - 1];
    return plain.action == SlotAction::Command ? commandName(CommandId(plain.operation))
                                               : std::string();
}

std::vector<KeyFunction> keyFunctions(int id) {
    const std::optional<KeyInfo> info = findInfo(id);
    if (!info) return {};
    if (info->direct) return {{"Plain", info->direct}};
    const KeyBinding* binding = findKey(id);
    if (!binding) return {};
    std::vector<KeyFunction> functions;
    for (SlotNumber slot : kShownOrder) {
        std::string does = shellSlot(id, slot, *binding);
        if (does.empty()) does = describeSlot(binding->slots[slot - 1]);
        functions.push_back({capitalised(slotName(slot)), faceText(does)});
    }
    return functions;
}

std::string keyboardEquivalent(int id) {
    const std::optional<KeyInfo> info = findInfo(id);
    return info && info->keyboard ? info->keyboard : "";
}

std::string keyTooltip(int id) {
    const std::vector<KeyFunction> functions = keyFunctions(id);
    if (functions.empty()) return {};
    std::string tip = capitalised(functions.front().does);
    // The other functions, one line for each different one, its slots
    // named together; those that do nothing or the same as plain are left
    // out, so that a digit key's tooltip says it once.
    std::vector<KeyFunction> lines;
    for (std::size_t i = 1; i < functions.size(); ++i) {
        const KeyFunction& f = functions[i];
        if (f.does == functions.front().does || f.does == NOTHING) continue;
        auto same = std::find_if(lines.begin(), lines.end(),
                                 [&](const KeyFunction& line) { return line.does == f.does; });
        if (same == lines.end())
            lines.push_back(f);
        else
            same->when += ", " + lowered(f.when);
    }
    for (const KeyFunction& line : lines)
        tip += "\n" + line.when + ": " + line.does;
    if (const std::string keyboard = keyboardEquivalent(id); !keyboard.empty())
        tip += "\nKeyboard: " + keyboard;
    return tip;
}

std::vector<int> faceKeyIds() { return idsOf(std::span<const KeyInfo>(kFaceKeys)); }

std::vector<int> toolButtonIds(ToolBoxKind box) { return idsOf(toolButtons(box)); }

} // namespace rirezi
