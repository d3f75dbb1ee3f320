#include "engine/stack_display.h"

#include <algorithm>

#include "engine/settings.h"
#include "objects/formats.h"

namespace rirezi {

namespace {

// A text too long for its line is cut to a line as long as the padded ones,
// width - 2 characters: the level number, ": " and the end of the text. A
// cut line is never shorter than at the usual width 23; at width 22 it is as
// long as the longest unpadded line there (width - 1), below that (a profile
// written by hand) longer than the width.
constexpr std::size_t SHORTEST_CUT_LINE = 21;

std::size_t cutLength(std::size_t width) {
    return std::max(width >= 2 ? width - 2 : 0, SHORTEST_CUT_LINE);
}

// How much of the end of an object's text any of its lines can show: a line
// holds up to width - 1 characters, a cut line cutLength(width). A text that
// comes back shorter than this is the whole text.
std::size_t tailWanted(std::size_t width) { return std::max(width, cutLength(width)); }

// The line for an object whose text ends in `tail` (null: no object on the
// level); `tail` is the whole text when shorter than tailWanted(width).
std::string layoutLine(const std::string& number, const std::string* tail, std::size_t width,
                       bool marked) {
    if (!tail) return number + ":";
    const std::size_t length = number.size() + 1 + tail->size();
    if (length < width) {
        std::string line;
        line.reserve(width);
        line += number;
        line += ':';
        if (length + 2 < width) {
            line.append(width - 2 - length, ' ');
            if (marked) line[number.size()] = CURSOR_MARK;
        }
        line += *tail;
        return line;
    }
    // Too long: keep the end of the text behind the level prefix.
    const std::size_t room = cutLength(width) - 2;
    const std::size_t keep = room > number.size() ? room - number.size() : 0;
    std::string line = number + (marked ? std::string{CURSOR_MARK, ' '} : std::string(": "));
    if (tail->size() >= keep) {
        line.append(*tail, tail->size() - keep, keep);
    } else {
        // So short a width that the end reaches back into "N:".
        const std::string whole = number + ":" + *tail;
        line += whole.size() > keep ? whole.substr(whole.size() - keep) : whole;
    }
    return line;
}

std::size_t widthOf(const Calculator& calc) {
    return calc.displayWidth > 0 ? static_cast<std::size_t>(calc.displayWidth) : 0;
}

bool sameFormats(const DrawnLevel& drawn) { return drawn.formats == currentTextFormats(); }

// The end of the text of the object at `level`: taken from any stack line
// that showed the same object in the same formats at the same width (after
// a command the levels move up or down a line), otherwise written anew.
std::shared_ptr<const std::string> levelText(const Calculator& calc, int level,
                                             std::uint64_t serial) {
    for (const DrawnLevel& drawn : calc.drawnLevels)
        if (drawn.serial == serial && drawn.text && drawn.width == calc.displayWidth &&
            sameFormats(drawn))
            return drawn.text;
    return std::make_shared<const std::string>(
        calc.stack.level(level)->toTextTail(tailWanted(widthOf(calc))));
}

// Display line `index` (3 to 6) shows `level`; only a line whose inputs
// changed, or that something else overwrote, is computed again.
void drawLevel(Calculator& calc, int index, int level, bool marked) {
    DrawnLevel& drawn = calc.drawnLevels[static_cast<std::size_t>(index - 3)];
    std::string& shown = calc.displayLines[static_cast<std::size_t>(index)];
    const std::uint64_t serial = calc.stack.serial(level);
    if (drawn.level == level && drawn.serial == serial && drawn.width == calc.displayWidth &&
        drawn.marked == marked && sameFormats(drawn) && shown == drawn.line)
        return;

    std::shared_ptr<const std::string> text = serial ? levelText(calc, level, serial) : nullptr;
    DrawnLevel fresh{level,           serial, calc.displayWidth, marked, currentTextFormats(),
                     std::move(text), {}};
    fresh.line = layoutLine(formatLevelNumber(level), fresh.text.get(), widthOf(calc), marked);
    shown = fresh.line;
    drawn = std::move(fresh);
}

} // namespace

int cutLineLength(const Calculator& calc) { return static_cast<int>(cutLength(widthOf(calc))); }

std::string stackLine(const Calculator& calc, int level, bool marked) {
    const CalcObject* obj = calc.stack.level(level);
    const std::string tail = obj ? obj->toTextTail(tailWanted(widthOf(calc))) : std::string();
    return layoutLine(formatLevelNumber(level), obj ? &tail : nullptr, widthOf(calc), marked);
}

void redrawStack(Calculator& calc, int first, int count) {
    if (calc.redrawHeld) return;
    if (count >= 4) {
        drawLevel(calc, 6, first, calc.viewLevel != 0);
        calc.commandLineShown = false;
    }
    if (count >= 3) drawLevel(calc, 5, first + count - 3, false);
    if (count >= 2) {
        drawLevel(calc, 4, first + count - 2, false);
        drawLevel(calc, 3, first + count - 1, false);
    }
}

void redrawLevels(Calculator& calc) { redrawStack(calc, 1, calc.entryActive ? 3 : 4); }

const CalcObject* objectOnDisplayLine(const Calculator& calc, int line) {
    if (line < 3 || line > 6) return nullptr;
    const DrawnLevel& drawn = calc.drawnLevels[static_cast<std::size_t>(line - 3)];
    if (drawn.serial == 0 || calc.stack.serial(drawn.level) != drawn.serial) return nullptr;
    if (calc.displayLines[static_cast<std::size_t>(line)] != drawn.line) return nullptr;
    return calc.stack.level(drawn.level);
}

void viewUp(Calculator& calc) {
    if (calc.viewLevel < calc.stack.depth()) {
        ++calc.viewLevel;
        redrawStack(calc, calc.viewLevel, 4);
    }
}

void viewDown(Calculator& calc) {
    if (calc.viewLevel >= 2) {
        --calc.viewLevel;
        redrawStack(calc, calc.viewLevel, 4);
    }
}

// Line 0: 30 blanks with "a", "L", "R" where they apply (written over the
// line in place: this runs after every key).
void rebuildAnnunciators(Calculator& calc) {
    std::string& line = calc.displayLines[0];
    line.assign(DISPLAY_LINE_LENGTH, ' ');
    if (calc.alphaState != Alpha::Off) line[12] = 'a';
    if (calc.shiftState == Shift::Left) line[3] = 'L';
    if (calc.shiftState == Shift::Right) line[7] = 'R';
}

// Line 1: 30 blanks with "RAD" in radians mode.
void rebuildModeLine(Calculator& calc) {
    std::string& line = calc.displayLines[1];
    line.assign(DISPLAY_LINE_LENGTH, ' ');
    if (calc.angleState == AngleUnit::Radians) line.replace(0, 3, "RAD");
}

void rebuildStatusLines(Calculator& calc) {
    if (errorShown != 0) return;
    rebuildAnnunciators(calc);
    rebuildModeLine(calc);
}

} // namespace rirezi
