#include "engine/key_help.h"

#include <array>
#include <string_view>

#include "engine/command_help.h"

namespace rirezi {

namespace {

// clang-format off
constexpr std::array<const char*, SLOT_COUNT> kSlotNames{{
    "alpha",              // SLOT_ALPHA
    "plain",              // SLOT_PLAIN
    "alpha + right shift", // SLOT_ALPHA_RIGHT
    "right shift",        // SLOT_RIGHT
    "alpha + left shift",  // SLOT_ALPHA_LEFT
    "left shift",         // SLOT_LEFT
}};

// One line per EngineOperation, in its order.
constexpr std::array<const char*, ENGINE_OPERATION_COUNT> kEngineHelp{{
    "ON: abandons the command line",                                                    // OP_ATTENTION
    "+/-: changes the sign of the number before the cursor, or negates level 1",        // OP_SIGN
    "EEX: after a digit types the exponent mark E; after a blank or with no command line, 1E", // OP_EXPONENT
    "deletes the character at the cursor",                                              // OP_DELETE_AT_CURSOR
    "deletes the character before the cursor; with no command line, DROP: drops level 1", // OP_BACKSPACE_OR_DROP
    "CLR: clears the stack",                                                            // OP_CLEAR_STACK
    "EDIT: opens the Editor on the command line or on level 1",                         // OP_REQUEST_EDIT
    "moves the cursor one character left",                                              // OP_CURSOR_LEFT
    "moves the cursor one character right",                                             // OP_CURSOR_RIGHT
    "SWAP: swaps levels 1 and 2",                                                       // OP_SWAP_LEVELS
    "RAD: switches the angle unit between radians and degrees",                         // OP_TOGGLE_ANGLE
}};
// clang-format on

// A row left out of either table would be a null text.
template <std::size_t N>
constexpr bool everyRowFilled(const std::array<const char*, N>& rows) {
    for (const char* row : rows)
        if (!row) return false;
    return true;
}
static_assert(everyRowFilled(kSlotNames), "one name per slot");
static_assert(everyRowFilled(kEngineHelp), "one line per EngineOperation");

// Texts some keys type in place of the function they will have: they stand
// for something the calculator does not do yet.
constexpr std::string_view kPlaceholders[] = {"???", "etc."};

bool isPlaceholder(std::string_view text) {
    for (std::string_view p : kPlaceholders)
        if (text == p) return true;
    return false;
}

// 7, ",", a blank: one character bare; longer texts in double quotes,
// unless they hold one themselves.
std::string shownText(std::string_view text) {
    if (text == " ") return "a blank";
    if (text == "\xFF") return "a no-break blank"; // the code page's last byte
    if (text.size() == 1 || text.find('"') != text.npos) return std::string(text);
    return "\"" + std::string(text) + "\"";
}

std::string typed(std::string_view text) {
    if (isPlaceholder(text)) return "types a placeholder (" + std::string(text) + ")";
    return "types " + shownText(text);
}

std::string typedSteppingBack(std::string_view text) {
    const char* where = text.size() == 2   ? " and steps back between them"
                        : text.size() == 1 ? " and steps back before it"
                                           : " and steps back one character";
    return "types " + shownText(text) + where;
}

} // namespace

const char* slotName(int slot) { return kSlotNames.at(slot - 1); }

const char* engineOperationHelp(EngineOperation operation) { return kEngineHelp.at(operation); }

bool slotActs(const KeySlot& slot) {
    switch (slot.action) {
    case SlotAction::Nothing: return false;
    case SlotAction::Type:
    case SlotAction::TypeStepBack: return slot.text && *slot.text;
    default: return true;
    }
}

std::string describeSlot(const KeySlot& slot) {
    if (!slotActs(slot)) return "does nothing";
    switch (slot.action) {
    case SlotAction::Type: return typed(slot.text);
    case SlotAction::TypeStepBack: return typedSteppingBack(slot.text);
    case SlotAction::Command: return commandSummary(CommandId(slot.operation));
    case SlotAction::Engine: return engineOperationHelp(EngineOperation(slot.operation));
    case SlotAction::Nothing: break;
    }
    return "does nothing";
}

} // namespace rirezi
