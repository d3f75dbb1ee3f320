#pragma once
// The calculator engine: all state in one Calculator record, handed by
// reference to every engine operation.
//
// The core library has two layers, the engine over the objects:
//   objects/  values, operators, functions, number formats and the modes
//             they read. Includes only objects/ headers; the two things it
//             asks of the engine (reading a symbolic result back from its
//             text, finding a function by name) it declares in
//             objects/engine_seam.h, and the engine defines them.
//   engine/   this record, entry, parser, command table, wrappers, keys and
//             the stack display. Includes engine/ and objects/ headers.
// Neither includes shell/ or gui/; the program's window sits above both.
//
// How a key press flows through the engine:
//   shell  ->  pressKey(calc, id)              engine/keys.h
//          ->  dispatchKey picks one of the key's six bindings by shift/alpha
//          ->  the binding types text (engine/entry.h) or runs a command
//              through its wrapper (engine/wrappers.h, engine/commands.h)
//          ->  the wrapper closes an open command line (engine/parser.h),
//              pops the arguments, calls the operation (objects/), pushes the
//              result or restores the arguments and shows the error
//          ->  the stack lines are redrawn (engine/stack_display.h) and the
//              annunciators rebuilt; the shell copies displayLines to screen.
//          ->  the shell ends the key with endKey (below).
// The engine never draws: it only keeps displayLines current. Code above
// the engine reads this record but changes it only through engine
// functions (the keys, entry, the mode changes of engine/modes.h).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object_array.h"
#include "engine/settings.h"
#include "engine/undo_history.h"

namespace rirezi {

inline constexpr int DISPLAY_LINES = 7;
inline constexpr std::size_t DISPLAY_LINE_LENGTH = 30; // annunciator and mode lines

// What one stack line was last drawn from: the level, the object (its
// serial in the stack), the width, the mark and the display formats. A
// redraw with the same inputs keeps the line as it is.
struct DrawnLevel {
    int level = 0;
    std::uint64_t serial = 0; // 0: no object on that level
    std::int32_t width = -1;
    bool marked = false;
    TextFormats formats;
    std::shared_ptr<const std::string> text; // the end of the object's text its line can show
    std::string line;                        // the line as drawn
};

// The object the editor took off level 1 and the text it gave the command
// line (engine/entry.h): an OK or Cancel that leaves the text as it was
// puts this very object back rather than one read from its text.
struct EditTaken {
    SharedObject object; // null: nothing taken
    std::string text;
};

// The pending shift of the next key.
enum class Shift : char { None = '0', Left = 'L', Right = 'R' };
// Alpha: off, for the next key only, or locked until pressed again.
enum class Alpha : char { Off = 'N', Next = 'Y', Locked = 'D' };
// The unit of the trigonometric functions (engine/modes.h changes it).
enum class AngleUnit : char { Radians = 'R', Degrees = 'D', Grades = 'G' };

struct Calculator {
    std::array<std::string, DISPLAY_LINES> displayLines;
    std::string commandLine;
    std::int32_t cursor = 0;
    bool entryActive = false;
    bool editRequested = false; // taken by takeEditRequest (engine/entry.h)
    bool inQuote = false;
    bool symbolicMode = true;
    std::int32_t displayWidth = 23;
    Shift shiftState = Shift::None;
    Alpha alphaState = Alpha::Off;
    AngleUnit angleState = AngleUnit::Radians;
    std::int32_t viewLevel = 0;

    // Display line 6 shows the command line as the entry operations last
    // drew it; they then edit it in place, so a key costs what it changes
    // rather than the whole line. Cleared whenever line 6 shows a stack
    // level; code that changes commandLine directly calls showCommandLine.
    bool commandLineShown = false;
    // Display lines 3 to 6 as the stack display last drew them.
    std::array<DrawnLevel, 4> drawnLevels;
    EditTaken editTaken;
    // While the command words of a line being entered run, the stack lines
    // are not redrawn: the entry draws them once the line has been read.
    bool redrawHeld = false;

    ObjectStack stack;
    VariableList variables;
    // The states before the last keys, for Undo and Redo (engine/undo.h).
    UndoHistory undo;
};

// Initial state of the record, both arrays and the engine settings.
void initCalculator(Calculator& calc);

// The end of every key (each key slot and state key ends with it, and the
// shell ends its routed keys and pastes with it). An error the key showed
// stays on lines 0 and 1 until the next key rebuilds them: the flag that
// keeps the rebuild off only lasts while the key that showed it runs, so
// that an error shown by ENTER does not outlive the next key. The
// diagnostic lines the key left are written out.
void endKey(Calculator& calc);

// A line of 30 blanks with text written from column 0.
std::string blankLine(const std::string& text = {});

// The stack commands. `dup` shows "Stack Full" when there is no room.
void dup(Calculator& calc);
void drop(Calculator& calc);
void swapLevels(Calculator& calc);
void clearStack(Calculator& calc);
// Removes level 1 and returns its text; the empty text on an empty stack.
std::string popTopText(Calculator& calc);

} // namespace rirezi
