#pragma once
// The engine-wide settings: the few values that live outside the Calculator
// record. The modes the objects read (display formats, angle unit) are
// theirs (objects/modes.h); this header brings them along, so code that
// sets modes needs only this one.

#include "objects/modes.h"

namespace rirezi {

extern int errorShown; // 1 while an error occupies display lines 0 and 1

// Back to the values the program starts with, the objects' modes included.
void resetEngineSettings();

} // namespace rirezi
