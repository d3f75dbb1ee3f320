/*
 * Restores the calculator from the state file at start and writes it back once it has changed. The
 * functions meet in the StateKeeper: loadState sets its marks, bytes and writable flag,
 * stateChanged compares fresh marks with the stored ones, and saveState encodes the state and
 * compares bytes before it touches the disk. An empty path switches all three off. loadState has
 * to run first, since until then the keeper's marks describe nothing that was read and a bad file
 * still stands in the way.
 */
#include "shell/core/state_keeper.h"

#include <utility>

#include "engine/saved_state.h"
#include "engine/wrappers.h"
#include "shell/core/files_folder.h"
#include "store/state_file.h"

namespace rirezi {

namespace {

// Line 0 of the message: the file's name as the title.
constexpr const char* STATE_TITLE = "RIREZI.STATE";

// The depth goes in front of the serials to keep the two lists apart: a stack of 7 and 9 without
// variables gives 2, 7, 9, 0, while a stack of 7 with a variable 9 gives 1, 7, 1, 9.
void appendSerials(std::vector<std::uint64_t>& serials, const ObjectArray& objects) {
    serials.push_back(std::uint64_t(objects.depth()));
    for (int level = 1; level <= objects.depth(); ++level)
        serials.push_back(objects.serial(level));
}

} // namespace

std::string stateFilePath(const std::string& folder) {
    return fileInFolder(folder, store::STATE_FILE);
}

StateMarks stateMarks(const Calculator& calc) {
    StateMarks marks;
    marks.serials.reserve(std::size_t(calc.stack.depth() + calc.variables.depth() + 2));
    appendSerials(marks.serials, calc.stack);
    appendSerials(marks.serials, calc.variables);
    marks.open = calc.entryActive;
    // With no line open the cursor, quote flag and text keep their defaults, so leftovers in calc
    // do not count as a change.
    if (marks.open) {
        marks.cursor = calc.cursor;
        marks.inQuote = calc.inQuote;
        marks.line = calc.commandLine;
    }
    return marks;
}

std::string stateLoadMessage(StateLoad load, store::ProfileProblem problem,
                             StateDecodeProblem decoded) {
    if (load == StateLoad::Kept) return "Bad File Left As It Is";
    if (load != StateLoad::SetAside) return {};
    // A decode problem arises only after a successful read, so it is asked for before the read's
    // own problem.
    if (decoded == StateDecodeProblem::NewerVersion) return "Newer File Set Aside";
    if (decoded == StateDecodeProblem::Damaged) return "Damaged File Set Aside";
    switch (problem) {
    case store::ProfileProblem::NotAFile: return "Not A File, Set Aside";
    case store::ProfileProblem::TooLarge: return "Too Large, Set Aside";
    default: return "Unreadable, Set Aside";
    }
}

StateLoad loadState(Calculator& calc, StateKeeper& keeper) {
    if (keeper.path.empty()) return StateLoad::Off;
    store::StateFileRead read = store::readStateFile(keeper.path);
    StateLoad load = StateLoad::Fresh;
    StateDecodeProblem decoded = StateDecodeProblem::None;
    if (read.missing) {
        load = StateLoad::Fresh;
    } else if (read.outcome.ok()) {
        SavedState state;
        decoded = decodeState(read.bytes, state);
        if (decoded == StateDecodeProblem::None) {
            applySavedState(calc, std::move(state));
            keeper.bytes = std::move(read.bytes);
            load = StateLoad::Restored;
        }
    }
    if (!read.missing && load != StateLoad::Restored) {
        const bool moved = !store::setStateFileAside(keeper.path).empty();
        if (!moved) keeper.writable = false;
        load = moved ? StateLoad::SetAside : StateLoad::Kept;
        showError(calc, STATE_TITLE, stateLoadMessage(load, read.outcome.problem, decoded));
        // The lines stay until the next key rebuilds them, as after a key
        // that failed.
        endKey(calc);
    }
    // Taken last, so that the state as it now stands, restored or empty, counts as written.
    keeper.written = stateMarks(calc);
    return load;
}

bool stateChanged(const Calculator& calc, const StateKeeper& keeper) {
    return !keeper.path.empty() && keeper.writable && stateMarks(calc) != keeper.written;
}

store::ProfileOutcome saveState(const Calculator& calc, StateKeeper& keeper, StateParts parts) {
    if (keeper.path.empty() || !keeper.writable) return {};
    std::string bytes = encodeState(calc, parts, &keeper.encoded);
    StateMarks marks = stateMarks(calc);
    // Equal bytes need no write, but the marks still move on; otherwise stateChanged would stay
    // true and the same state would be encoded again and again.
    if (bytes == keeper.bytes) {
        keeper.written = std::move(marks);
        return {};
    }
    store::ProfileOutcome outcome = store::writeStateFile(keeper.path, bytes);
    // A failed write leaves bytes and marks alone, so stateChanged still reports the change and a
    // later call can try again.
    if (!outcome.ok()) return outcome;
    keeper.bytes = std::move(bytes);
    keeper.written = std::move(marks);
    return outcome;
}

} // namespace rirezi
