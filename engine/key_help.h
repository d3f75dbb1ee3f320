#pragma once
// The keys in words: what each of a binding's six slots does, made from the
// key table (engine/keys.h) and the command help (engine/command_help.h),
// for the tooltips and the manual's key reference.
//
// Typed texts are given as the engine types them, in the display code
// page: bytes from 0x80 up are the calculator's symbols, which the shell
// converts for the screen (shell/core/face_code_page.h).

#include <string>

#include "engine/keys.h"

namespace rirezi {

// The slots by number, as in engine/keys.h.
enum SlotNumber : int {
    SLOT_ALPHA = 1,
    SLOT_PLAIN,
    SLOT_ALPHA_RIGHT,
    SLOT_RIGHT,
    SLOT_ALPHA_LEFT,
    SLOT_LEFT,
};
inline constexpr int SLOT_COUNT = 6;

// "plain", "left shift", "alpha + right shift" ...
const char* slotName(int slot);

// What an engine operation does: "SWAP: swaps levels 1 and 2".
const char* engineOperationHelp(EngineOperation operation);

// One slot in words: "SIN: sine of level 1", "types 7", "does nothing",
// "types a placeholder (???)".
std::string describeSlot(const KeySlot& slot);

// True when the slot does something.
bool slotActs(const KeySlot& slot);

} // namespace rirezi
