#pragma once
// Keeping the calculator's state across runs, without windows: the stack,
// the variables and the command line read from the state file at start,
// and written back soon after the keys that changed them and at the ways
// out. The desktop program runs the writes from a timer (at most about a
// second after a change, and never more often than that); the headless
// driver from the clock it is given.
//
// What lasts: the variables always; the stack and the open command line
// (text and cursor) as OFF leaves them. Exit and Close write the variables
// alone, so the next start shows an empty stack. Between the ways out the
// whole state is written, so that a crash or a kill loses at most the
// last second's keys.
//
// A file that cannot be trusted (damaged, truncated, of a newer version, a
// folder, a pipe, too large, unreadable) is set aside under another name
// (store/state_file.h), never deleted; the calculator starts empty and
// says so once in the display's error lines. When it cannot even be set
// aside, nothing is written over it for the rest of the run.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/state_codec.h"
#include "store/atomic_file.h"

namespace rirezi {

// The file's name in `folder` (the current folder when empty).
std::string stateFilePath(const std::string& folder);

// What a write would hold, as cheaply as it can be told apart: the serials
// of the stack's and the variables' objects (objects do not change while
// they are held, engine/object_array.h), and the command line.
struct StateMarks {
    std::vector<std::uint64_t> serials;
    bool open = false;
    std::int32_t cursor = 0;
    bool inQuote = false;
    std::string line;

    bool operator==(const StateMarks&) const = default;
};

StateMarks stateMarks(const Calculator& calc);

struct StateKeeper {
    std::string path;           // of the state file; empty: no state is kept
    bool writable = true;       // false once a file not trusted could not be set aside
    StateMarks written;         // the state as last written (or read)
    std::string bytes;          // the bytes last written (or read)
    StateEncodingCache encoded; // the objects' bytes, kept from one write to the next
};

// What loadState found.
enum class StateLoad : std::uint8_t {
    Off,      // no state kept
    Fresh,    // no file: an empty start
    Restored, // the file's stack, variables and command line are back
    SetAside, // not trusted: moved aside, an empty start
    Kept,     // not trusted and could not be moved: left as it is, never written
};

// The text display line 1 shows for a file that was not trusted (line 0
// names the file); empty for the other outcomes.
std::string stateLoadMessage(StateLoad load, store::ProfileProblem problem,
                             StateDecodeProblem decoded);

// Reads the state file into calc. A file that was not trusted leaves calc
// empty and shows why on lines 0 and 1 until the next key.
StateLoad loadState(Calculator& calc, StateKeeper& keeper);

// Whether the state differs from what was last written.
bool stateChanged(const Calculator& calc, const StateKeeper& keeper);

// Writes the state when its bytes differ from those last written; an
// outcome that is ok when written, or when there was nothing to write.
store::ProfileOutcome saveState(const Calculator& calc, StateKeeper& keeper, StateParts parts);

} // namespace rirezi
