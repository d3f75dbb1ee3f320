/*
 * Holds the shared settings; their start values appear twice, here and in resetEngineSettings, and
 * must match.
 */
#include "engine/settings.h"

#include "objects/real_object.h"

namespace rirezi {

int formatMode = 0;
int digitCount = 12;
int baseMode = 2;
int errorShown = 0;
int angleMode = ANGLE_RAD;

void resetEngineSettings() {
    formatMode = 0;
    digitCount = 12;
    baseMode = 2;
    errorShown = 0;
    angleMode = ANGLE_RAD;
}

} // namespace rirezi
