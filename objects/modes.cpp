/*
 * Defines the shared mode globals, whose starting values appear both in initialisers and in
 * resetModes.
 */
#include "objects/modes.h"

#include "objects/real_object.h"

namespace rirezi {

int formatMode = 0;
int digitCount = 12;
int baseMode = 2;
int angleMode = ANGLE_RAD;

void resetModes() {
    formatMode = 0;
    digitCount = 12;
    baseMode = 2;
    angleMode = ANGLE_RAD;
}

} // namespace rirezi
