// Arbitrary bytes as a sequence of key actions through the shell's routing:
// clicks on every valid key and tool-box id, keyboard characters and
// virtual keys. After every step the calculator's invariants must hold:
// the display lines are well formed and agree with the stack and the
// command line, and nothing typed is lost (a closed command line was read
// whole unless ON or Escape abandoned it; a line that failed to enter, or
// one of whose command words failed, kept what it did not read). The
// keyboard's "-" and "+" are typed into the line exactly where the routing's
// rule says (after an exponent letter, inside an unclosed "("), and run their
// keys elsewhere; characters held with Ctrl do nothing but Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y, which the face's accelerators make Undo and Redo.
// An undo puts back exactly the state before the key that made the step
// (the very objects, with their numbers, and the command line), and a redo
// right after it the state the undo left.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "engine/calculator.h"
#include "engine/keys.h"
#include "engine/parser.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "engine/undo.h"
#include "engine/variables.h"
#include "engine/wrappers.h"
#include "fuzz/fuzz_support.h"
#include "objects/algebraic_object.h"
#include "objects/diagnostics.h"
#include "objects/formats.h"
#include "shell/core/key_routing.h"
#include "shell/core/typed_signs.h"

using namespace rirezi;
using rirezi::fuzz::fail;

namespace {

std::vector<int> clickableIds() {
    std::vector<int> ids;
    for (int id = 0; id < 3200; ++id)
        if (isKnownKeyId(id)) ids.push_back(id);
    return ids;
}

bool oneOf(char c, const char* letters) {
    for (; *letters; ++letters)
        if (*letters == c) return true;
    return false;
}

void checkInvariants(const Calculator& calc) {
    if (calc.displayLines.size() != 7) fail("display lines", "count");
    // Lines 0 and 1: annunciators (30) or an error title and message.
    for (int i = 0; i < 2; ++i)
        if (calc.displayLines[i].size() > 30)
            fail("annunciator line too long", calc.displayLines[i]);
    // Stack lines: padded to width - 2 (unpadded up to width - 1 when the text
    // fills the line), or cut to width - 2 and never fewer than 21 characters;
    // before the first redraw they are the 30-character start lines.
    const std::size_t stackBound =
        std::max<std::size_t>({static_cast<std::size_t>(calc.displayWidth) - 1,
                               static_cast<std::size_t>(cutLineLength(calc)), DISPLAY_LINE_LENGTH});
    for (int i = 3; i < 7; ++i) {
        std::size_t bound = stackBound;
        // The command line is drawn unpadded and untruncated (browsing may
        // show a stack line over it for a moment).
        if (i == 6 && calc.entryActive) bound = std::max(bound, calc.commandLine.size() + 1);
        if (calc.displayLines[i].size() > bound) fail("stack line too long", calc.displayLines[i]);
    }
    if (calc.displayLines[2] != blankLine("{ HOME }"))
        fail("path line changed", calc.displayLines[2]);
    if (calc.stack.depth() < 0 || calc.stack.depth() > STACK_CAPACITY) fail("stack depth", "");
    if (variableCount(calc) > STACK_CAPACITY) fail("variables", "");
    if (errorShown != 0 && errorShown != 1) fail("errorShown", std::to_string(errorShown));
    const char shift = static_cast<char>(calc.shiftState);
    const char alpha = static_cast<char>(calc.alphaState);
    const char angle = static_cast<char>(calc.angleState);
    if (!oneOf(shift, "0LR")) fail("shiftState", std::string(1, shift));
    if (!oneOf(alpha, "NYD")) fail("alphaState", std::string(1, alpha));
    if (!oneOf(angle, "RDG")) fail("angleState", std::string(1, angle));
    // The cursor means something only while a command line is open.
    if (calc.entryActive &&
        (calc.cursor < 0 || static_cast<std::size_t>(calc.cursor) > calc.commandLine.size()))
        fail("cursor outside the command line", std::to_string(calc.cursor));
}

// A line drawn from an object (`drawn`, as shown) is as long as the rule
// says: "N:" and the text, padded to width - 2 when shorter, when it fits in
// width - 1 characters; otherwise cut to cutLineLength. Only the end of the
// text is asked for: whether it fits shows within its last `width` characters.
void checkLineLength(const Calculator& calc, const DrawnLevel& drawn) {
    const CalcObject* obj = calc.stack.level(drawn.level);
    const std::size_t width = static_cast<std::size_t>(calc.displayWidth);
    const std::size_t prefix = formatLevelNumber(drawn.level).size() + 1;
    std::size_t expected = prefix;
    if (obj) {
        const std::size_t fit = prefix + obj->toTextTail(width).size();
        expected =
            fit < width ? std::max(fit, width - 2) : static_cast<std::size_t>(cutLineLength(calc));
    }
    if (drawn.line.size() != expected) fail("stack line of the wrong length", drawn.line);
}

// Lines drawn from the stack read exactly as drawn anew, and are as long as
// they should be (a drawing writes only the end of an expression's text, so
// large expressions are checked too); an open command line drawn by the
// entry operations reads as the line with the mark.
void checkDisplayAgrees(const Calculator& calc) {
    for (int i = 3; i < 7; ++i) {
        const DrawnLevel& drawn = calc.drawnLevels[static_cast<std::size_t>(i - 3)];
        if (calc.displayLines[i] != drawn.line) continue;
        // A stack line browsed over the open command line stands on line 6
        // until the next entry key: redraws with the line open keep to
        // lines 3 to 5, so a mode change leaves it in the old formats.
        if (i == 6 && calc.entryActive && !calc.commandLineShown) continue;
        if (calc.displayLines[i] != stackLine(calc, drawn.level, drawn.marked))
            fail("stack line differs from a fresh drawing", calc.displayLines[i]);
        checkLineLength(calc, drawn);
    }
    if (calc.entryActive && calc.commandLineShown) {
        std::string shown = calc.commandLine;
        shown.insert(static_cast<std::size_t>(calc.cursor), 1, CURSOR_MARK);
        if (calc.displayLines[6] != shown) fail("command line drawn wrong", calc.displayLines[6]);
    }
}

struct Before {
    bool open;
    std::string line;
    int depth; // stack depth before the key
    std::string errorLines;
    bool abandons; // the key is ON (plain) or Escape
};

bool isEntryFailure(const std::string& message) {
    return message == INVALID_SYNTAX || message == STACK_FULL || message == EXPRESSION_TOO_LARGE;
}

// What a keyboard character found before it was routed.
struct Typed {
    int ch;
    bool ctrl;
    std::size_t cursor;
    bool plain;     // no shift pending, alpha off, not between quotes
    bool signTyped; // the routing's rule types a sign here
};

// A "-" or "+" where the rule types it went into the line at the cursor and
// nothing else changed; with no shift or alpha and outside quotes, anywhere
// else it ran its key, which never types it. Ctrl with any character
// leaves everything as it was.
void checkTypedCharacter(const Calculator& calc, const Before& before, const Typed& typed,
                         const RouteOutcome& outcome) {
    if (typed.ctrl) {
        if (outcome.handled) fail("a Ctrl character", std::to_string(typed.ch));
        if (calc.entryActive != before.open || (before.open && calc.commandLine != before.line) ||
            calc.stack.depth() != before.depth)
            fail("a Ctrl character changed the calculator", std::to_string(typed.ch));
        return;
    }
    if (typed.ch != '-' && typed.ch != '+') return;
    std::string inserted = before.line;
    if (before.open) inserted.insert(typed.cursor, 1, static_cast<char>(typed.ch));
    const bool wasTyped = calc.entryActive && calc.commandLine == inserted;
    if (typed.plain && typed.signTyped &&
        (!wasTyped || calc.cursor != static_cast<std::int32_t>(typed.cursor + 1) ||
         calc.stack.depth() != before.depth))
        fail("a sign the rule types was not typed", before.line);
    if (typed.plain && before.open && !typed.signTyped && wasTyped)
        fail("a sign the rule does not type was typed", before.line);
}

void checkNothingLost(const Calculator& calc, const Before& before) {
    if (!before.open) return;
    // A line that reads whole and whose objects fit above the levels there
    // went onto the stack whole; an entry error shown after that came from
    // the command the key ran next (one that found the stack full), not from
    // reading the line, and nothing typed was lost. The line is read again
    // only when it closed, not after every key typed into it.
    bool enteredWhole = false;
    if (!calc.entryActive) {
        // The line's command words are read as the entry reads them, each
        // taken as run and done (counted, not run).
        ObjectStack scratch;
        int commandWords = 0;
        const bool parsesWhole = parseLine(scratch, before.line + " ", {}, [&](int) {
                                     ++commandWords;
                                     return true;
                                 }).result == PARSE_OK;
        // Closed: the whole line was read. It must read whole on its own.
        if (!before.abandons && !parsesWhole)
            fail("a line that does not parse was closed", before.line);
        // The depth the objects reach is known only without commands among them.
        enteredWhole =
            parsesWhole && (commandWords > 0 || before.depth + scratch.depth() <= STACK_CAPACITY);
    }
    const std::string errorLines = calc.displayLines[0] + calc.displayLines[1];
    // A command word of the line that failed shows its own error, and the
    // line stays open from that word.
    const bool commandFailedInLine =
        calc.entryActive && calc.displayLines[0].find(" Error:") != std::string::npos;
    if (!enteredWhole && errorLines != before.errorLines &&
        (isEntryFailure(calc.displayLines[1]) || commandFailedInLine)) {
        // This key failed to enter the line: the rest stays open.
        const std::string& rest = calc.commandLine;
        if (!calc.entryActive || rest.empty() || before.line.size() < rest.size() ||
            before.line.compare(before.line.size() - rest.size(), rest.size(), rest) != 0)
            fail("the unread rest of a line was lost", before.line);
    }
}

// The state an undo puts back, objects by address.
struct Exact {
    std::vector<const CalcObject*> levels, variables;
    std::vector<std::uint64_t> serials;
    bool open;
    std::string line;
    std::int32_t cursor;

    bool operator==(const Exact&) const = default;
};

// Only taken when an undo may compare with it: the line is copied then.
Exact exactState(const Calculator& calc) {
    Exact e{{},
            {},
            {},
            calc.entryActive,
            calc.entryActive ? calc.commandLine : std::string(),
            calc.entryActive ? calc.cursor : 0};
    for (int n = 1; n <= calc.stack.depth(); ++n) {
        e.levels.push_back(calc.stack.level(n));
        e.serials.push_back(calc.stack.serial(n));
    }
    for (int n = 1; n <= calc.variables.depth(); ++n)
        e.variables.push_back(calc.variables.level(n));
    return e;
}

bool isUndoCharacter(int ch) { return ch == 'z' || ch == 'Z' || ch == 'y' || ch == 'Y'; }

// Undo (Ctrl+Z) or Redo (Ctrl+Shift+Z, Ctrl+Y). An undo that undid
// something is checked against `stepBefore`, the state before the last key,
// when that key made the step; then Redo and Undo again must go forward
// and back to exactly where they were.
void undoOrRedo(Calculator& calc, ShellState& shell, int ch, const Exact* stepBefore) {
    if (ch != 'z') {
        redoKey(calc, shell);
        return;
    }
    const std::size_t undos = undoCount(calc);
    const Exact before = exactState(calc);
    undoKey(calc, shell);
    if (undoCount(calc) == undos) {
        if (!(exactState(calc) == before)) fail("an undo with nothing to undo changed", "");
        return;
    }
    const Exact undone = exactState(calc);
    if (stepBefore && !(undone == *stepBefore)) fail("an undo missed the state before its key", "");
    redoKey(calc, shell);
    if (!(exactState(calc) == before)) fail("a redo missed the state before the undo", "");
    undoKey(calc, shell);
    if (!(exactState(calc) == undone)) fail("an undo after a redo went elsewhere", "");
}

} // namespace

// A session ends once the stack holds an expression of more than this many
// nodes, so no larger one is ever worked on (the variables hold only what
// was on the stack). The walks, the operators and the display take a large
// expression through the same code at 2 048 nodes as at the 20 480 the
// limits allow, at a tenth of the cost per key; the limits themselves are
// tested by the unit tests. RIREZI_FUZZ_FULL_SIZE=1 lifts the bound, for
// the regression inputs, which build the deepest expressions the limits
// accept.
namespace {
std::uint32_t sessionNodeBound = 2048;

bool holdsLargerExpression(const Calculator& calc) {
    for (int n = 1; n <= calc.stack.depth(); ++n)
        if (expressionNodes(*calc.stack.level(n)) > sessionNodeBound) return true;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    discardDiagnostics();
    const char* full = std::getenv("RIREZI_FUZZ_FULL_SIZE");
    if (full && std::string(full) == "1") sessionNodeBound = MAX_EXPRESSION_NODES;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<int> ids = clickableIds();
    static const VirtualKey vkeys[] = {VK_BACKSPACE, VK_SPACE, VK_LEFT,         VK_RIGHT, VK_DELETE,
                                       VK_UP,        VK_DOWN,  VK_KEYPAD_ENTER, VK_F9};
    Calculator calc;
    initCalculator(calc);
    ShellState shell;
    // The state before the last key, when that key made a step.
    Exact stepBefore;
    bool stepped = false;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t kind = data[i], arg = data[i + 1];
        if (kind % 4 == 2 && (kind & 0x40) && isUndoCharacter(arg)) {
            undoOrRedo(calc, shell, arg, stepped ? &stepBefore : nullptr);
            stepped = false;
            checkInvariants(calc);
            checkDisplayAgrees(calc);
            if (holdsLargerExpression(calc)) break;
            continue;
        }
        // Taken before every key that may make a step; the next key, an
        // undo, compares with it.
        const std::uint64_t steps = calc.undo.recorded;
        const bool undoNext =
            i + 3 < size && data[i + 2] % 4 == 2 && (data[i + 2] & 0x40) && data[i + 3] == 'z';
        if (undoNext) stepBefore = exactState(calc);
        const int id = ids[(arg + 256 * (kind >> 7)) % ids.size()];
        const bool plainOn =
            id == KEY_ON && calc.shiftState == Shift::None && calc.alphaState == Alpha::Off;
        const Before before{calc.entryActive, calc.commandLine, calc.stack.depth(),
                            calc.displayLines[0] + calc.displayLines[1],
                            (kind % 4 < 2 && plainOn) || (kind % 4 == 2 && arg == 27)};
        // A character is held with Ctrl when bit 6 of its kind is set. The
        // sign rule reads the line up to the cursor, so it is asked only for
        // a sign typed: asked at every step, a long line would make a
        // session quadratic.
        const bool ctrl = (kind & 0x40) != 0;
        const bool sign = kind % 4 == 2 && !ctrl && (arg == '-' || arg == '+');
        const Typed typed{arg, ctrl, static_cast<std::size_t>(calc.cursor),
                          calc.shiftState == Shift::None && calc.alphaState == Alpha::Off &&
                              !calc.inQuote,
                          sign && signTypedAtCursor(calc)};
        RouteOutcome outcome;
        switch (kind % 4) {
        case 0:
        case 1: outcome = clickKey(calc, shell, id); break;
        case 2: {
            KeyEvent e;
            e.character = true;
            e.ch = arg;
            e.ctrl = typed.ctrl;
            outcome = handleKeyboard(calc, shell, e);
            checkTypedCharacter(calc, before, typed, outcome);
            break;
        }
        case 3: {
            KeyEvent e;
            e.virtualKey = true;
            e.vk = vkeys[arg % std::size(vkeys)];
            outcome = handleKeyboard(calc, shell, e);
            break;
        }
        }
        stepped = undoNext && calc.undo.recorded != steps;
        if (calc.editRequested) fail("an edit request outlived its key", "");
        checkInvariants(calc);
        checkDisplayAgrees(calc);
        checkNothingLost(calc, before);
        if (outcome.quit) break;
        if (holdsLargerExpression(calc)) break;
    }
    resetEngineSettings();
    return 0;
}
