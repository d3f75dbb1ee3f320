/*
 * Holds the error flag and resets it with the modes.
 */
#include "engine/settings.h"

namespace rirezi {

int errorShown = 0;

void resetEngineSettings() {
    resetModes();
    errorShown = 0;
}

} // namespace rirezi
