#include "engine/entry.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/parser.h"
#include "engine/stack_display.h"
#include "engine/typed_names.h"
#include "engine/undo.h"
#include "engine/wrappers.h"
#include "objects/edit_text.h"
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

// Line 6 shows the command line with the mark at the cursor, as drawn by
// the last entry operation. Checked before an edit, so the edit can be made
// to line 6 in place (the cursor is still where the mark is).
bool lineShownAsIs(const Calculator& calc) {
    const std::string& shown = calc.displayLines[6];
    return calc.commandLineShown && shown.size() == calc.commandLine.size() + 1 &&
           cursorIndex(calc) < shown.size() && shown[cursorIndex(calc)] == CURSOR_MARK;
}

// Every quote typed moves the cursor into or out of a quoted literal.
void flipForQuotes(Calculator& calc, const std::string& text) {
    for (char c : text)
        if (isQuote(c)) calc.inQuote = !calc.inQuote;
}

// Whether the cursor stands inside quotes, counted from the line's start.
bool quotesBefore(const std::string& line, std::size_t cursor) {
    bool inside = false;
    for (std::size_t i = 0; i < cursor && i < line.size(); ++i)
        if (isQuote(line[i])) inside = !inside;
    return inside;
}

// A line that did not parse (or whose objects found the stack full, or one
// of whose command words failed): the text from the first literal not
// pushed (the failed command's word) stays open, the cursor where the
// parser stopped, and lines 0 and 1 show why; a failed command has shown
// its own error.
void keepUnread(Calculator& calc, const ParseOutcome& read, const std::string& title) {
    const std::string& line = calc.commandLine;
    const std::size_t start = std::min<std::size_t>(std::max(read.literalStart, 0), line.size());
    const std::size_t stop =
        std::clamp<std::size_t>(std::max(read.stopPosition, 0), start, line.size());
    calc.commandLine.erase(0, start);
    calc.cursor = static_cast<std::int32_t>(stop - start);
    calc.inQuote = quotesBefore(calc.commandLine, cursorIndex(calc));
    const char* message = read.stackFull                  ? STACK_FULL
                          : read.result == PARSE_OVERFLOW ? EXPRESSION_TOO_LARGE
                                                          : INVALID_SYNTAX;
    if (!read.commandFailed) showError(calc, title, message);
    redrawEntry(calc);
}

// NEG: level 1 times the real -1; a rejected product leaves level 1 as it was.
void negateLevelOne(Calculator& calc) {
    if (calc.stack.depth() < 1) {
        showError(calc, "NEG", TOO_FEW_ARGUMENTS);
    } else {
        SharedObject x = calc.stack.popShared();
        ObjectPtr product = multiply(*x, RealObject(-1.0));
        if (isError(*product))
            calc.stack.pushShared(std::move(x));
        else
            calc.stack.push(std::move(product));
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

std::string typeableOnly(std::string_view text) {
    // Control characters are never typed: ENTER would make names of them.
    auto typeable = [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 32 && code != 127;
    };
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (typeable(c)) kept += c;
    return kept;
}

void showCommandLine(Calculator& calc) {
    std::string& shown = calc.displayLines[6];
    const std::size_t at = std::min(cursorIndex(calc), calc.commandLine.size());
    shown.assign(calc.commandLine, 0, at);
    shown += CURSOR_MARK;
    shown.append(calc.commandLine, at);
    calc.commandLineShown = true;
}

void typeText(Calculator& calc, const std::string& text) {
    const std::string typed = typeableOnly(text);
    if (typed.empty() && !text.empty()) return; // nothing but control characters

    const bool opening = !calc.entryActive;
    const bool inPlace = !opening && lineShownAsIs(calc);
    if (opening) {
        calc.cursor = 0;
        calc.entryActive = true;
        calc.commandLine.clear();
    }
    calc.commandLine.insert(cursorIndex(calc), typed);
    if (inPlace) calc.displayLines[6].insert(cursorIndex(calc), typed);
    calc.cursor += static_cast<std::int32_t>(typed.size());
    flipForQuotes(calc, typed);
    // Levels 1-3 above the line; only the line itself when nothing else
    // moved (the redraw keeps lines that are already right as they are).
    redrawStack(calc, 1, 3);
    if (!inPlace) showCommandLine(calc);
}

void typeAndStepBack(Calculator& calc, const std::string& text) {
    typeText(calc, text);
    cursorLeft(calc);
}

void cursorLeft(Calculator& calc) {
    if (!calc.entryActive || calc.cursor <= 0) return;
    const bool inPlace = lineShownAsIs(calc);
    --calc.cursor;
    const std::size_t at = cursorIndex(calc);
    if (isQuote(calc.commandLine[at])) calc.inQuote = !calc.inQuote;
    if (inPlace)
        std::swap(calc.displayLines[6][at], calc.displayLines[6][at + 1]);
    else
        showCommandLine(calc);
}

void cursorRight(Calculator& calc) {
    if (!calc.entryActive || cursorIndex(calc) >= calc.commandLine.size()) return;
    const bool inPlace = lineShownAsIs(calc);
    const std::size_t at = cursorIndex(calc);
    if (isQuote(calc.commandLine[at])) calc.inQuote = !calc.inQuote;
    ++calc.cursor;
    if (inPlace)
        std::swap(calc.displayLines[6][at], calc.displayLines[6][at + 1]);
    else
        showCommandLine(calc);
}

void backspaceOrDrop(Calculator& calc) {
    if (!calc.entryActive) {
        drop(calc);
        return;
    }
    if (calc.cursor <= 0) return;
    const bool inPlace = lineShownAsIs(calc);
    calc.commandLine.erase(cursorIndex(calc) - 1, 1);
    if (inPlace) calc.displayLines[6].erase(cursorIndex(calc) - 1, 1);
    --calc.cursor;
    if (!inPlace) showCommandLine(calc);
}

void deleteAtCursor(Calculator& calc) {
    if (!calc.entryActive) return;
    const bool inPlace = lineShownAsIs(calc);
    if (cursorIndex(calc) < calc.commandLine.size()) {
        calc.commandLine.erase(cursorIndex(calc), 1);
        if (inPlace) calc.displayLines[6].erase(cursorIndex(calc) + 1, 1);
    }
    if (!inPlace) showCommandLine(calc);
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
    noteEntryEdit(calc);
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

namespace {

// A command word of the line being entered runs as its key would with no
// command line open; the objects before it are on the stack already. The
// stack lines are drawn once, when the whole line has been read, so a long
// pasted line costs no redraw per command.
bool runWordOfLine(Calculator& calc, int code) {
    calc.entryActive = false;
    calc.inQuote = false;
    calc.redrawHeld = true;
    const bool ran = runCommandWord(calc, code);
    calc.redrawHeld = false;
    calc.entryActive = true;
    return ran;
}

// ENTER without its redraw; false when the line stays open with an error.
bool parseAndClose(Calculator& calc, const std::string& title) {
    if (calc.entryActive) {
        keepEntryForUndo(calc);
        const ParseOutcome read =
            parseLine(calc.stack, calc.commandLine + " ", {},
                      [&calc](int code) { return runWordOfLine(calc, code); });
        if (read.result != PARSE_OK || read.stackFull) {
            keepUnread(calc, read, title);
            return false;
        }
        calc.entryActive = false;
        calc.commandLine.clear();
    } else {
        dup(calc);
    }
    calc.inQuote = false;
    return true;
}

} // namespace

bool enterLine(Calculator& calc, const std::string& title) {
    if (!parseAndClose(calc, title)) return false;
    redrawStack(calc, 1, 4);
    return true;
}

bool enterForCommand(Calculator& calc, const std::string& name) {
    return parseAndClose(calc, name);
}

void enter(Calculator& calc) { enterLine(calc, "ENTER"); }

void attention(Calculator& calc) {
    keepEntryForUndo(calc);
    calc.entryActive = false;
    calc.inQuote = false;
    calc.viewLevel = 0; // ON ends browsing: the redraw shows no mark
    redrawStack(calc, 1, 4);
}

void requestEdit(Calculator& calc) { calc.editRequested = true; }

bool takeEditRequest(Calculator& calc) { return std::exchange(calc.editRequested, false); }

void takeLevelOneIntoLine(Calculator& calc) {
    keepEntryForUndo(calc);
    calc.editTaken = {};
    if (calc.entryActive) return;
    calc.entryActive = true;
    calc.editTaken.object = calc.stack.popShared();
    if (calc.editTaken.object) calc.editTaken.text = editText(*calc.editTaken.object);
    calc.commandLine = calc.editTaken.text;
    calc.cursor = static_cast<std::int32_t>(calc.commandLine.size());
    calc.viewLevel = 0;
    calc.inQuote = false;
    redrawEntry(calc);
}

void replaceCommandLine(Calculator& calc, const std::string& text) {
    keepEntryForUndo(calc);
    calc.commandLine = text;
    calc.entryActive = true;
    calc.cursor = static_cast<std::int32_t>(calc.commandLine.size());
    calc.inQuote = quotesBefore(calc.commandLine, cursorIndex(calc));
    showCommandLine(calc);
}

namespace {

// The kept object goes back onto level 1 and the line closes, as ENTER of
// its text would close it. False, keeping nothing, when the object cannot
// go back (none kept, or the stack filled meanwhile).
bool putBackTaken(Calculator& calc) {
    SharedObject taken = std::move(calc.editTaken.object);
    calc.editTaken = {};
    if (!taken || calc.stack.full()) return false;
    keepEntryForUndo(calc);
    calc.stack.pushShared(std::move(taken));
    calc.entryActive = false;
    calc.commandLine.clear();
    calc.cursor = 0;
    calc.inQuote = false;
    redrawStack(calc, 1, 4);
    return true;
}

} // namespace

bool enterEdited(Calculator& calc, const std::string& text) {
    if (calc.editTaken.object && text == calc.editTaken.text && putBackTaken(calc)) return true;
    calc.editTaken = {};
    replaceCommandLine(calc, text);
    return enterLine(calc, "ENTER");
}

void cancelEdit(Calculator& calc) {
    const bool unchanged = calc.entryActive && calc.commandLine == calc.editTaken.text;
    if (unchanged && putBackTaken(calc)) return;
    calc.editTaken = {};
    enter(calc);
}

void leaveEditOpen(Calculator& calc) { calc.editTaken = {}; }

std::string editText(const CalcObject& obj) { return standardText(obj); }

void typePaste(Calculator& calc, const std::string& text) {
    calc.viewLevel = 0;
    typeText(calc, text);
}

} // namespace rirezi
