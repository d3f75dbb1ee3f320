#include "engine/entry.h"

#include <cctype>

#include "engine/parser.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"
#include "objects/operators.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

bool isQuote(char c) { return c == '\'' || c == '"'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t cursorIndex(const Calculator& calc) { return static_cast<std::size_t>(calc.cursor); }

// The command line changed: levels 1-3 above it, the line itself below.
void redrawEntry(Calculator& calc) {
    redrawStack(calc, 1, 3);
    showCommandLine(calc);
}

// NEG: level 1 times the real -1; a rejected product leaves level 1 as it was.
void negateLevelOne(Calculator& calc) {
    if (calc.stack.depth() < 1) {
        showError(calc, "NEG", TOO_FEW_ARGUMENTS);
    } else {
        ObjectPtr x = calc.stack.pop();
        ObjectPtr product = multiply(*x, RealObject(-1.0));
        calc.stack.push(isError(*product) ? std::move(x) : std::move(product));
    }
    redrawStack(calc, 1, 4);
}

// Index of the sign position of the number that ends at i: walk left over
// digits, over one ".", and over the digits before it.
std::size_t numberStart(const std::string& line, std::size_t i) {
    std::size_t k = i;
    while (k > 0 && isDigit(line[k]))
        --k;
    if (line[k] == '.' && k > 0) {
        --k;
        while (k > 0 && isDigit(line[k]))
            --k;
    }
    return k;
}

} // namespace

void showCommandLine(Calculator& calc) {
    std::string shown = calc.commandLine;
    shown.insert(std::min(cursorIndex(calc), shown.size()), 1, CURSOR_MARK);
    calc.displayLines[6] = shown;
}

void typeText(Calculator& calc, const std::string& text) {
    if (!calc.entryActive) {
        calc.cursor = 0;
        calc.entryActive = 1;
        calc.commandLine.clear();
    }
    calc.commandLine.insert(cursorIndex(calc), text);
    calc.cursor += static_cast<std::int32_t>(text.size());
    redrawEntry(calc);
}

void typeAndStepBack(Calculator& calc, const std::string& text) {
    typeText(calc, text);
    cursorLeft(calc);
}

void cursorLeft(Calculator& calc) {
    if (!calc.entryActive || calc.cursor <= 0) return;
    --calc.cursor;
    if (isQuote(calc.commandLine[cursorIndex(calc)])) calc.inQuote = !calc.inQuote;
    showCommandLine(calc);
}

void cursorRight(Calculator& calc) {
    if (!calc.entryActive || cursorIndex(calc) >= calc.commandLine.size()) return;
    if (isQuote(calc.commandLine[cursorIndex(calc)])) calc.inQuote = !calc.inQuote;
    ++calc.cursor;
    showCommandLine(calc);
}

void backspaceOrDrop(Calculator& calc) {
    if (!calc.entryActive) {
        drop(calc);
        return;
    }
    if (calc.cursor <= 0) return;
    calc.commandLine.erase(cursorIndex(calc) - 1, 1);
    --calc.cursor;
    showCommandLine(calc);
}

void deleteAtCursor(Calculator& calc) {
    if (!calc.entryActive) return;
    if (cursorIndex(calc) < calc.commandLine.size()) calc.commandLine.erase(cursorIndex(calc), 1);
    showCommandLine(calc);
}

void signKey(Calculator& calc) {
    if (!calc.entryActive) {
        negateLevelOne(calc);
        return;
    }
    if (calc.cursor <= 0) return;
    std::string& line = calc.commandLine;
    const std::size_t i = cursorIndex(calc) - 1;
    const char c = line[i];
    if (!isDigit(c) && c != '.' && c != '+' && c != '-') return;

    const std::size_t k = numberStart(line, i);
    if (line[k] == '+') {
        line[k] = '-';
    } else if (line[k] == '-') {
        line[k] = '+';
    } else {
        const bool partOfNumber = isDigit(line[k]) || line[k] == '.';
        line.insert(partOfNumber ? k : k + 1, 1, '-');
        ++calc.cursor;
    }
    redrawEntry(calc);
}

void exponentKey(Calculator& calc) {
    if (!calc.entryActive) {
        typeText(calc, "1E");
        return;
    }
    if (calc.cursor <= 0) return;
    const unsigned char before =
        static_cast<unsigned char>(calc.commandLine[cursorIndex(calc) - 1]);
    if (std::isspace(before))
        typeText(calc, "1E");
    else if (isDigit(static_cast<char>(before)))
        typeText(calc, "E");
}

void enter(Calculator& calc) {
    if (calc.entryActive) {
        parseLine(calc.parser, calc.stack, calc.commandLine + " ");
        calc.entryActive = 0;
        calc.commandLine.clear();
        if (calc.parser.stackFull) showError(calc, "ENTER", STACK_FULL);
    } else {
        dup(calc);
    }
    calc.inQuote = 0;
    redrawStack(calc, 1, 4);
}

void attention(Calculator& calc) {
    calc.entryActive = 0;
    calc.inQuote = 0;
    calc.viewLevel = 0; // ON ends browsing: the redraw shows no mark
    redrawStack(calc, 1, 4);
}

void requestEdit(Calculator& calc) { calc.editRequested = 1; }

} // namespace rirezi
