#include "shell/core/key_descriptions.h"

#include <algorithm>
#include <span>

#include "engine/key_help.h"
#include "shell/core/face_code_page.h"
#include "shell/core/face_keys.h"
#include "shell/core/shell_key_rules.h"
#include "shell/core/tool_buttons.h"

namespace rirezi {

namespace {

constexpr const char* NOT_IN_USE = "not in use";
constexpr const char* NOTHING = "does nothing"; // as describeSlot says it

// What a key does as a whole, when no slot of the key table says it: the
// disabled keys and buttons, and the shell's rules of whole keys; null
// for the others.
const char* wholeKeyWords(int id) {
    if (const FaceKey* key = findFaceKey(id); key && !key->inUse) return NOT_IN_USE;
    if (const ToolButton* button = findToolButton(id); button && !button->enabled)
        return NOT_IN_USE;
    if (const ShellRule* rule = findShellRule(id, BY_CLICK); rule && rule->slot == 0)
        return rule->does;
    return nullptr;
}

// What the shell makes of a slot itself (shell/core/shell_key_rules.h), or
// empty when the key table says.
std::string shellSlot(int id, int slot, const KeyBinding& binding) {
    const ShellRule* rule = findShellRule(id, BY_CLICK);
    if (!rule || rule->slot != slot || !rule->does) return {};
    if (!rule->orSlot) return rule->does;
    return describeSlot(binding.bySlot[slot - 1]) + "; " + rule->does +
           describeSlot(binding.bySlot[rule->orSlot - 1]);
}

// Plain, then the shifts, then alpha with each.
constexpr SlotNumber kShownOrder[] = {SLOT_PLAIN, SLOT_LEFT,       SLOT_RIGHT,
                                      SLOT_ALPHA, SLOT_ALPHA_LEFT, SLOT_ALPHA_RIGHT};

bool isKey(int id) { return findFaceKey(id) || findToolButton(id); }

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

std::string shownKeyName(int id) {
    if (const FaceKey* key = findFaceKey(id)) return key->shown;
    if (const ToolButton* button = findToolButton(id)) return button->text;
    return {};
}

std::vector<KeyFunction> keyFunctions(int id) {
    if (!isKey(id)) return {};
    if (const char* words = wholeKeyWords(id)) return {{"Plain", words}};
    const KeyBinding* binding = findKey(id);
    if (!binding) return {};
    std::vector<KeyFunction> functions;
    for (SlotNumber slot : kShownOrder) {
        std::string does = shellSlot(id, slot, *binding);
        if (does.empty()) does = describeSlot(binding->bySlot[slot - 1]);
        functions.push_back({capitalised(slotName(slot)), faceText(does)});
    }
    return functions;
}

std::string keyboardEquivalent(int id) {
    const FaceKey* key = findFaceKey(id);
    return key && key->keyboard ? key->keyboard : "";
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

std::vector<int> faceKeyIds() { return idsOf(faceKeys()); }

std::vector<int> toolButtonIds(ToolBoxKind box) { return idsOf(toolButtons(box)); }

} // namespace rirezi
