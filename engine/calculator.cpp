#include "engine/calculator.h"

#include "engine/entry.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"
#include "objects/diagnostics.h"

namespace rirezi {

namespace {

// How an array deletes the objects pushed onto it as their own: as usual,
// unless the array gave the object up (ObjectArray::owned) while it was
// the only holder.
struct ReleasableDelete {
    bool released = false;
    void operator()(CalcObject* obj) const {
        if (!released) delete obj;
    }
};

} // namespace

ObjectArray::ObjectArray() : levels_(std::make_shared<Levels>()) {}

ObjectArray::Levels& ObjectArray::changing() {
    if (levels_.use_count() > 1) levels_ = std::make_shared<Levels>(*levels_);
    return *levels_;
}

ObjectPtr ObjectArray::owned(SharedObject obj) {
    if (!obj) return nullptr;
    if (obj.use_count() == 1) {
        if (auto* deleter = std::get_deleter<ReleasableDelete>(obj)) {
            deleter->released = true;
            ObjectPtr taken(const_cast<CalcObject*>(obj.get()));
            obj.reset();
            return taken;
        }
    }
    return obj->sharingCopy();
}

bool ObjectArray::push(ObjectPtr obj) {
    if (full() || !obj) return false;
    return pushShared(SharedObject(obj.release(), ReleasableDelete{}));
}

bool ObjectArray::pushShared(SharedObject obj) {
    if (full() || !obj) return false;
    Levels& levels = changing();
    levels.serials[levels.count] = nextSerial_++;
    levels.objects[levels.count++] = std::move(obj);
    return true;
}

ObjectPtr ObjectArray::pop() { return owned(popShared()); }

SharedObject ObjectArray::popShared() {
    if (depth() == 0) return nullptr;
    Levels& levels = changing();
    return std::move(levels.objects[--levels.count]);
}

const CalcObject* ObjectArray::level(int n) const {
    if (n < 1 || n > depth()) return nullptr;
    return levels_->objects[levels_->count - n].get();
}

std::uint64_t ObjectArray::serial(int n) const {
    if (n < 1 || n > depth()) return 0;
    return levels_->serials[levels_->count - n];
}

void ObjectArray::swapTop() {
    if (depth() < 2) return;
    Levels& levels = changing();
    const int top = levels.count - 1;
    std::swap(levels.objects[top], levels.objects[top - 1]);
    std::swap(levels.serials[top], levels.serials[top - 1]);
}

ObjectPtr ObjectArray::remove(int n) {
    if (n < 1 || n > depth()) return nullptr;
    Levels& levels = changing();
    const int at = levels.count - n;
    SharedObject taken = std::move(levels.objects[at]);
    for (int i = at; i + 1 < levels.count; ++i) {
        levels.objects[i] = std::move(levels.objects[i + 1]);
        levels.serials[i] = levels.serials[i + 1];
    }
    --levels.count;
    return owned(std::move(taken));
}

void ObjectArray::clear() {
    if (levels_.use_count() > 1) {
        levels_ = std::make_shared<Levels>(); // the picture keeps the objects
        return;
    }
    while (levels_->count > 0)
        levels_->objects[--levels_->count].reset();
}

void ObjectArray::restore(const Picture& picture) {
    if (picture) levels_ = std::const_pointer_cast<Levels>(picture);
}

bool ObjectArray::holds(const Picture& picture) const {
    if (!picture) return false;
    if (picture == levels_) return true;
    if (picture->count != levels_->count) return false;
    for (int i = 0; i < levels_->count; ++i)
        if (picture->objects[i] != levels_->objects[i]) return false;
    return true;
}

void endKey(Calculator&) {
    errorShown = 0;
    flushDiagnostics();
}

std::string blankLine(const std::string& text) {
    std::string line(DISPLAY_LINE_LENGTH, ' ');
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
