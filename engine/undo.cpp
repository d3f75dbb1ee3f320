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

// What a picture keeps of an array: whether the array has moved on from
// it (the same objects on the same levels are the array as it was), and
// the bytes that only the picture holds: its record and the objects the
// array has let go since. A key works on the newest levels, so the oldest
// levels, which the picture and the array share, are passed over first;
// only the rest of the picture is looked for in the rest of the array.
struct Kept {
    bool moved = false;
    std::size_t bytes = 0;
};

Kept kept(const ObjectArray::Picture& picture, const ObjectArray& array) {
    const ObjectArray::Levels& is = array.levels();
    if (!picture || picture.get() == &is) return {};
    const ObjectArray::Levels& was = *picture;
    const int same = was.sameOldest(is);
    if (same == was.count && same == is.count) return {};
    std::size_t bytes = sizeof(ObjectArray::Levels) + sizeof(ObjectArray::Block);
    for (int i = same; i < was.count; ++i) {
        bool stillHeld = false;
        for (int n = same; n < is.count && !stillHeld; ++n)
            stillHeld = is.object(n) == was.object(i);
        if (!stillHeld) bytes += objectBytes(*was.object(i));
    }
    return {true, bytes};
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

// A step of `state`, whose pictures keep `arrayBytes` (Kept::bytes).
void add(std::deque<UndoStep>& list, UndoHistory& history, UndoState state,
         std::size_t arrayBytes) {
    const std::size_t bytes = sizeof(UndoStep) + state.commandLine.size() + arrayBytes;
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
    const std::size_t arrayBytes =
        kept(now.stack, calc.stack).bytes + kept(now.variables, calc.variables).bytes;
    add(to, history, std::move(now), arrayBytes);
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
    const Kept stack = kept(before.stack, calc.stack);
    const Kept variables = kept(before.variables, calc.variables);
    const bool arraysChanged = stack.moved || variables.moved;
    const bool lineChanged = history.lineKept && !sameEntry(before, calc);
    if (arraysChanged || lineChanged) {
        if (!before.stack) before.stack = calc.stack.picture();
        if (!before.variables) before.variables = calc.variables.picture();
        // A line the key did not change as a whole is as it was before it:
        // a key that types changes no array (CLR leaves the line open).
        if (!history.lineKept && before.entryActive) before.commandLine = calc.commandLine;
        if (!history.redo.empty()) dropRedo(history);
        add(history.undo, history, std::exchange(before, {}), stack.bytes + variables.bytes);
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
