#pragma once
// What lasts from one run to the next: the stack, the variables and the
// open command line, as a record of its own (the state file's reader fills
// one, engine/state_codec.h), put in place of the calculator's only once
// the whole file has been read.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calculator.h"

namespace rirezi {

// The command line as it was left: open or not, its text, the cursor (a
// byte index, at most the text's length) and whether the cursor stands
// inside quotes.
struct SavedLine {
    bool open = false;
    std::string text;
    std::int32_t cursor = 0;
    bool inQuote = false;
};

struct SavedState {
    std::vector<ObjectPtr> stack;     // the deepest level first, level 1 last
    std::vector<ObjectPtr> variables; // the oldest entry first: names, each with its value
    SavedLine line;
};

// The stack, the variables and the command line become the saved ones; the
// stack lines (and the command line, when open) are drawn again. Stack
// browsing ends and an edit in progress is let go. Objects beyond the
// capacity of either array are dropped (a decoded state never has any).
void applySavedState(Calculator& calc, SavedState state);

} // namespace rirezi
