#include "engine/undo.h"

#include <algorithm>
#include <utility>

#include "engine/entry.h"
#include "engine/stack_display.h"
#include "objects/algebraic_object.h"
#include "objects/simple_objects.h"

namespace rirezi {

namespace {

// What an object takes in memory, roughly and rather more than less: an
// expression node with its share of the leaves and of the counts that
// share them.
constexpr std::size_t EXPRESSION_NODE_BYTES = 128;
constexpr std::size_t OBJECT_BYTES = 64;

std::size_t objectBytes(const CalcObject& obj) {
    switch (obj.type) {
    case TYPE_ALGEBRAIC: return std::size_t{expressionNodes(obj)} * EXPRESSION_NODE_BYTES;
    case TYPE_STRING: return OBJECT_BYTES + static_cast<const StringObject&>(obj).text.size();
    case TYPE_NAME: {
        const auto& name = static_cast<const NameObject&>(obj);
        return OBJECT_BYTES + name.name().size() + (name.value() ? objectBytes(*name.value()) : 0);
    }
    default: return OBJECT_BYTES;
    }
}

// The bytes a picture keeps that the array no longer holds: its record,
// when the array has moved on from it, and the objects the array has let
// go since. A key works on the newest levels, so the oldest levels, which
// the picture and the array share, are passed over first; only the rest
// of the picture is looked for in the rest of the array.
std::size_t pictureBytes(const ObjectArray::Picture& picture, const ObjectArray::Picture& now) {
    if (!picture || picture == now) return 0;
    const ObjectArray::Levels &was = *picture, &is = *now;
    const int shorter = std::min(was.count, is.count);
    int same = 0;
    while (same < shorter) {
        if (same % ObjectArray::BLOCK_LEVELS == 0 && was.sameBlock(is, same))
            same += ObjectArray::BLOCK_LEVELS;
        else if (was.object(same) == is.object(same))
            ++same;
        else
            break;
    }
    same = std::min(same, shorter);
    if (same == was.count && same == is.count) return 0;
    std::size_t bytes = sizeof(ObjectArray::Levels) + sizeof(ObjectArray::Block);
    for (int i = same; i < was.count; ++i) {
        bool stillHeld = false;
        for (int n = same; n < is.count && !stillHeld; ++n)
            stillHeld = is.object(n) == was.object(i);
        if (!stillHeld) bytes += objectBytes(*was.object(i));
    }
    return bytes;
}

std::size_t stateBytes(const UndoState& state, const Calculator& calc) {
    return sizeof(UndoStep) + state.commandLine.size() +
           pictureBytes(state.stack, calc.stack.picture()) +
           pictureBytes(state.variables, calc.variables.picture());
}

// The entry as it stands, but for the line's text.
void takeEntryMarks(UndoState& state, const Calculator& calc) {
    state.entryActive = calc.entryActive;
    state.cursor = calc.entryActive ? calc.cursor : 0;
    state.inQuote = calc.entryActive && calc.inQuote;
}

// The entry as it stands: the text only while the line is open.
void takeEntry(UndoState& state, const Calculator& calc) {
    takeEntryMarks(state, calc);
    state.commandLine = calc.entryActive ? calc.commandLine : std::string();
}

UndoState currentState(const Calculator& calc) {
    UndoState state;
    state.stack = calc.stack.picture();
    state.variables = calc.variables.picture();
    takeEntry(state, calc);
    return state;
}

bool sameEntry(const UndoState& state, const Calculator& calc) {
    if (state.entryActive != calc.entryActive) return false;
    return !calc.entryActive || state.commandLine == calc.commandLine;
}

// The oldest steps go while there are too many or they keep too much; the
// newest step of either list stays.
void trim(UndoHistory& history) {
    auto tooMuch = [&history] {
        return history.undo.size() + history.redo.size() > UNDO_STEP_LIMIT ||
               history.bytes > UNDO_BYTE_LIMIT;
    };
    while (tooMuch() && history.undo.size() > 1) {
        history.bytes -= history.undo.front().bytes;
        history.undo.pop_front();
    }
    while (tooMuch() && history.redo.size() > 1) {
        history.bytes -= history.redo.front().bytes;
        history.redo.pop_front();
    }
}

void add(std::deque<UndoStep>& list, UndoHistory& history, UndoState state,
         const Calculator& calc) {
    const std::size_t bytes = stateBytes(state, calc);
    list.push_back({std::move(state), bytes});
    history.bytes += bytes;
}

void dropRedo(UndoHistory& history) {
    for (const UndoStep& step : history.redo)
        history.bytes -= step.bytes;
    history.redo.clear();
}

// The calculator takes `state` back and shows it, browsing ended.
void apply(Calculator& calc, const UndoState& state) {
    calc.stack.restore(state.stack);
    calc.variables.restore(state.variables);
    calc.entryActive = state.entryActive;
    calc.commandLine = state.commandLine;
    calc.cursor = state.cursor;
    calc.inQuote = state.inQuote;
    calc.editTaken = {};
    calc.viewLevel = 0;
    if (calc.entryActive) {
        redrawStack(calc, 1, 3);
        showCommandLine(calc);
    } else {
        redrawStack(calc, 1, 4);
    }
    rebuildStatusLines(calc);
}

// From one list to the other: the calculator goes to the newest step of
// `from`, and its state as it was becomes the newest step of `to`.
bool travel(Calculator& calc, std::deque<UndoStep>& from, std::deque<UndoStep>& to) {
    UndoHistory& history = calc.undo;
    if (history.open) endUndoStep(calc);
    if (from.empty()) return false;
    UndoState now = currentState(calc);
    UndoStep step = std::move(from.back());
    from.pop_back();
    history.bytes -= step.bytes;
    apply(calc, step.state);
    add(to, history, std::move(now), calc);
    trim(history);
    return true;
}

} // namespace

void beginUndoStep(Calculator& calc) {
    UndoHistory& history = calc.undo;
    if (history.open) endUndoStep(calc);
    if (!history.enabled) return;
    history.open = true;
    history.before.stack = nullptr; // handed over by the arrays' first change
    history.before.variables = nullptr;
    calc.stack.pictureBeforeNextChange(&history.before.stack);
    calc.variables.pictureBeforeNextChange(&history.before.variables);
    takeEntryMarks(history.before, calc); // the text: once the key changes the line as a whole
    history.before.commandLine.clear();
    history.lineKept = false;
    history.lineSizeBefore = calc.commandLine.size();
    history.lineEdited = false;
}

void keepEntryForUndo(Calculator& calc) {
    UndoHistory& history = calc.undo;
    if (!history.open || history.lineKept) return;
    history.lineKept = true;
    takeEntry(history.before, calc);
}

void noteEntryEdit(Calculator& calc) { calc.undo.lineEdited = true; }

void endUndoStep(Calculator& calc) {
    UndoHistory& history = calc.undo;
    if (!history.open) return;
    history.open = false;
    calc.stack.pictureBeforeNextChange(nullptr);
    calc.variables.pictureBeforeNextChange(nullptr);
    UndoState& before = history.before;
    // An array that changed handed its picture over; one that changed back
    // (an argument refused and put back) holds it again.
    const bool arraysChanged = (before.stack && !calc.stack.holds(before.stack)) ||
                               (before.variables && !calc.variables.holds(before.variables));
    const bool lineChanged = history.lineKept && !sameEntry(before, calc);
    if (arraysChanged || lineChanged) {
        if (!before.stack) before.stack = calc.stack.picture();
        if (!before.variables) before.variables = calc.variables.picture();
        // A line the key did not change as a whole is as it was before it:
        // a key that types changes no array (CLR leaves the line open).
        if (!history.lineKept && before.entryActive) before.commandLine = calc.commandLine;
        dropRedo(history);
        add(history.undo, history, std::exchange(before, {}), calc);
        ++history.recorded;
        trim(history);
        return;
    }
    before.stack.reset(); // nothing is kept for a key that made no step
    before.variables.reset();
    const bool typed = before.entryActive != calc.entryActive || history.lineEdited ||
                       (calc.entryActive && calc.commandLine.size() != history.lineSizeBefore);
    if (typed && !history.redo.empty()) dropRedo(history);
}

bool undoStep(Calculator& calc) { return travel(calc, calc.undo.undo, calc.undo.redo); }

bool redoStep(Calculator& calc) { return travel(calc, calc.undo.redo, calc.undo.undo); }

std::size_t undoCount(const Calculator& calc) { return calc.undo.undo.size(); }

std::size_t redoCount(const Calculator& calc) { return calc.undo.redo.size(); }

void setUndoEnabled(Calculator& calc, bool enabled) {
    endUndoStep(calc);
    calc.undo = {};
    calc.undo.enabled = enabled;
}

} // namespace rirezi
