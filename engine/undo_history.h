#pragma once
// The undo history's record, kept in the Calculator (engine/calculator.h);
// the operations on it are in engine/undo.h.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/object_array.h"

namespace rirezi {

// How many steps the history keeps at most, undo and redo together, and
// how many bytes the objects only the history holds may take: past either,
// the oldest steps go first (the newest one always stays).
inline constexpr std::size_t UNDO_STEP_LIMIT = 256;
inline constexpr std::size_t UNDO_BYTE_LIMIT = std::size_t{64} << 20;

// The stack, the variables and the command line at one moment. The
// pictures share the objects; the line's text is kept only while open.
struct UndoState {
    ObjectArray::Picture stack;
    ObjectArray::Picture variables;
    bool entryActive = false;
    std::string commandLine;
    std::int32_t cursor = 0;
    bool inQuote = false;
};

// One step: the state to go back (or forward) to, and the bytes it keeps
// that nothing else holds, as estimated when it was made.
struct UndoStep {
    UndoState state;
    std::size_t bytes = 0;
};

struct UndoHistory {
    bool enabled = true;
    std::deque<UndoStep> undo; // oldest first
    std::deque<UndoStep> redo; // the next redo last
    std::size_t bytes = 0;     // of the steps of both lists
    // Steps recorded since the start; a key that made one added one.
    std::uint64_t recorded = 0;

    // The key being made: its state before, the line's text taken at its
    // first change other than typing (lineKept), and whether it typed.
    bool open = false;
    UndoState before;
    bool lineKept = false;
    std::size_t lineSizeBefore = 0;
    bool lineEdited = false;
};

} // namespace rirezi
