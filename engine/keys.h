#pragma once
// Key dispatch: each key of the face and of the tool boxes carries six
// bindings, chosen by the shift and alpha states:
//
//   slot 1  no shift, alpha      slot 2  no shift
//   slot 3  right shift, alpha   slot 4  right shift
//   slot 5  left shift, alpha    slot 6  left shift
//
// A binding is a handler and a text: typing handlers type the text, the
// others ignore it. pressKey looks the key up and dispatches it; afterwards
// the annunciators on display line 0 (L, R, a) and "RAD" on line 1 are
// rebuilt unless the handler showed an error.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/key_ids.h"

namespace rirezi {

using CommandProc = void (*)(Calculator& calc, const std::string& text);

// What a slot does, so that it can be described in words (engine/key_help.h).
enum class SlotAction : std::uint8_t { Nothing, Type, TypeStepBack, Command, Engine };

// The engine operations a slot can run directly, in the order of the
// table that ties them to their functions in keys.cpp.
enum EngineOperation : std::uint8_t {
    OP_ATTENTION,
    OP_SIGN,
    OP_EXPONENT,
    OP_DELETE_AT_CURSOR,
    OP_BACKSPACE_OR_DROP,
    OP_CLEAR_STACK,
    OP_REQUEST_EDIT,
    OP_CURSOR_LEFT,
    OP_CURSOR_RIGHT,
    OP_SWAP_LEVELS,
    OP_TOGGLE_ANGLE,
    ENGINE_OPERATION_COUNT
};

struct KeySlot {
    CommandProc handler; // null: the slot does nothing
    const char* text;
    SlotAction action = SlotAction::Nothing;
    std::uint8_t operation = 0; // the CommandId or EngineOperation it runs
};

// The six slots, by slot number - 1.
struct KeyBinding {
    std::array<KeySlot, 6> bySlot;
};

// The binding of a face or tool-box key; null for ids without one (the
// direct keys, the disabled keys, unknown ids).
const KeyBinding* findKey(int id);

// Every id that has a binding, in table order.
std::vector<int> boundKeyIds();

void pressKey(Calculator& calc, int id);
// The key's plain binding (slot 2), whatever shift or alpha is pending; a
// pending shift is used up.
void pressPlain(Calculator& calc, int id);
void dispatchKey(Calculator& calc, const KeyBinding& binding);
// The second half of dispatchKey: runs one slot (1 to 6) of the binding,
// then ends one-key alpha, rebuilds the annunciators and ends the key. The
// shift state is left as it is.
void runSlot(Calculator& calc, const KeyBinding& binding, int slot);

void toggleLeftShift(Calculator& calc);
void toggleRightShift(Calculator& calc);
void cycleAlpha(Calculator& calc);
void toggleAngle(Calculator& calc);

} // namespace rirezi
