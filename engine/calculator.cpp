/*
 * Sets up the calculator record, ends each key and carries out the basic stack commands. Drop,
 * swap and clear change the stack first and then redraw levels 1 to 4, while dup resets the view
 * level and does not redraw the stack itself. The error flag and the engine settings live outside
 * the record, so calculators in one process share them.
 */
#include "engine/calculator.h"

#include "engine/entry.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"
#include "objects/diagnostics.h"

namespace rirezi {

void endKey(Calculator&) {
    errorShown = 0;
    flushDiagnostics();
}

std::string blankLine(const std::string& text) {
    std::string line(DISPLAY_LINE_LENGTH, ' ');
    // Text past 30 characters is cut and the line stays 30 long: "RAD" overwrites three blanks and
    // leaves 27.
    line.replace(0, std::min(text.size(), line.size()), text, 0, line.size());
    return line;
}

void initCalculator(Calculator& calc) {
    calc.displayLines = {blankLine(),     blankLine("RAD"), blankLine("{ HOME }"), blankLine("4:"),
                         blankLine("3:"), blankLine("2:"),  blankLine("1:")};
    calc.commandLine = "       ";
    calc.cursor = 0;
    calc.entryActive = false;
    calc.editRequested = false;
    calc.inQuote = false;
    calc.symbolicMode = true;
    calc.displayWidth = 23;
    calc.shiftState = Shift::None;
    calc.alphaState = Alpha::Off;
    calc.angleState = AngleUnit::Radians;
    calc.viewLevel = 0;
    calc.commandLineShown = false;
    calc.redrawHeld = false;
    calc.drawnLevels = {};
    calc.editTaken = {};
    // Both requests are withdrawn before the clears below, since a clear is itself a change.
    calc.stack.pictureBeforeNextChange(nullptr);
    calc.variables.pictureBeforeNextChange(nullptr);
    calc.stack.clear();
    calc.variables.clear();
    calc.undo = {};
    resetEngineSettings();
}

void dup(Calculator& calc) {
    const CalcObject* top = calc.stack.level(1);
    if (!top) return;
    if (calc.stack.full()) {
        showError(calc, "DUP", "Stack Full");
        return;
    }
    calc.stack.push(top->duplicate());
    calc.viewLevel = 0;
}

void drop(Calculator& calc) {
    calc.stack.pop();
    redrawStack(calc, 1, 4);
}

void swapLevels(Calculator& calc) {
    // A line that does not parse stays open with its error; nothing is swapped.
    if (calc.entryActive && !enterLine(calc, "SWAP")) return;
    // Counted only after an open line has been entered, so a value typed there can be the second
    // argument.
    if (calc.stack.depth() < 2) {
        showError(calc, "SWAP", "Too Few Arguments");
    } else {
        calc.stack.swapTop(); // pop a and b, push a, push b
    }
    redrawStack(calc, 1, 4);
}

void clearStack(Calculator& calc) {
    calc.stack.clear();
    redrawStack(calc, 1, 4);
}

std::string popTopText(Calculator& calc) {
    ObjectPtr top = calc.stack.pop();
    return top ? top->toText() : std::string();
}

} // namespace rirezi
