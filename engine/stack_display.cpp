#include "engine/stack_display.h"

#include "engine/formats.h"

namespace rirezi {

std::string stackLine(const Calculator& calc, int level, bool marked) {
    const std::string number = formatLevelNumber(level);
    const CalcObject* obj = calc.stack.level(level);
    if (!obj) return number + ":";

    const std::size_t width =
        calc.displayWidth > 0 ? static_cast<std::size_t>(calc.displayWidth) : 0;
    std::string line = number + ":" + obj->toText();
    if (line.size() < width) {
        if (line.size() + 2 < width) {
            line.insert(number.size() + 1, width - 2 - line.size(), ' ');
            if (marked) line[number.size()] = CURSOR_MARK;
        }
        return line;
    }
    // Too long: keep the end of the text behind the level prefix; the
    // result is 21 characters whatever the width.
    const std::size_t keep = 19 > number.size() ? 19 - number.size() : 0;
    std::string tail = line.size() > keep ? line.substr(line.size() - keep) : line;
    return number + (marked ? std::string{CURSOR_MARK, ' '} : std::string(": ")) + tail;
}

void redrawStack(Calculator& calc, int first, int count) {
    if (count >= 4) calc.displayLines[6] = stackLine(calc, first, calc.viewLevel != 0);
    if (count >= 3) calc.displayLines[5] = stackLine(calc, first + count - 3, false);
    if (count >= 2) {
        calc.displayLines[4] = stackLine(calc, first + count - 2, false);
        calc.displayLines[3] = stackLine(calc, first + count - 1, false);
    }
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

} // namespace rirezi
