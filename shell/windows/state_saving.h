#pragma once
// The face's keeping of the calculator's state across runs
// (shell/core/state_keeper.h): the state file read as the face is loaded,
// written about a second after a key that changed the stack, the
// variables or the command line (one write for all the keys of that
// second, none while nothing changes), and at the three ways out: OFF
// with the stack and the open command line, Exit and Close with the
// variables alone. A write that fails says so in the box of a failed save
// of the profile; while writes keep failing, the box is not shown again
// until one works, but it is always shown at a way out.

#include <memory>
#include <string>

#include "engine/state_codec.h"

namespace rirezi {

struct Face;
class StateSaving;

// What the face keeps its state with, for the state file at path.
std::shared_ptr<StateSaving> keepStateIn(const std::string& path);

// Reads the state file into the face's calculator (a face without state
// keeping reads nothing).
void loadFaceState(Face& face);

// After the display was brought up to date: the write is planned when the
// state changed.
void noteStateChange(Face& face);

// At a way out: the planned write goes, and the state is written now.
void saveStateAtWayOut(Face& face, StateParts parts);

} // namespace rirezi
