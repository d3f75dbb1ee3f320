/*
 * Replaces the calculator's stack, variables and command line with saved ones, moving the objects
 * out of the record, and then redraws.
 */
#include "engine/saved_state.h"

#include <algorithm>
#include <utility>

#include "engine/entry.h"
#include "engine/stack_display.h"

namespace rirezi {

void applySavedState(Calculator& calc, SavedState state) {
    calc.stack.clear();
    calc.variables.clear();
    for (ObjectPtr& obj : state.stack)
        calc.stack.push(std::move(obj));
    for (ObjectPtr& entry : state.variables)
        calc.variables.push(std::move(entry));
    calc.editTaken = {};
    calc.viewLevel = 0;
    // Set before redrawLevels, which draws three levels instead of four when a line is open.
    calc.entryActive = state.line.open;
    if (state.line.open) {
        calc.commandLine = std::move(state.line.text);
        // With a text of 5 bytes, a cursor of 9 becomes 5.
        calc.cursor =
            std::clamp<std::int32_t>(state.line.cursor, 0, std::int32_t(calc.commandLine.size()));
        calc.inQuote = state.line.inQuote;
    } else {
        calc.cursor = 0;
        calc.inQuote = false;
    }
    calc.commandLineShown = false;
    calc.drawnLevels = {};
    redrawLevels(calc);
    if (calc.entryActive) showCommandLine(calc);
}

} // namespace rirezi
