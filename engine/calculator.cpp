#include "engine/calculator.h"

#include "engine/entry.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"
#include "objects/diagnostics.h"

namespace rirezi {

bool ObjectArray::push(ObjectPtr obj) {
    if (full() || !obj) return false;
    serials_[count_] = nextSerial_++;
    slots_[count_++] = std::move(obj);
    return true;
}

ObjectPtr ObjectArray::pop() {
    if (count_ == 0) return nullptr;
    return std::move(slots_[--count_]);
}

const CalcObject* ObjectArray::level(int n) const {
    if (n < 1 || n > count_) return nullptr;
    return slots_[count_ - n].get();
}

std::uint64_t ObjectArray::serial(int n) const {
    if (n < 1 || n > count_) return 0;
    return serials_[count_ - n];
}

void ObjectArray::swapTop() {
    if (count_ < 2) return;
    std::swap(slots_[count_ - 1], slots_[count_ - 2]);
    std::swap(serials_[count_ - 1], serials_[count_ - 2]);
}

ObjectPtr ObjectArray::remove(int n) {
    if (n < 1 || n > count_) return nullptr;
    const int at = count_ - n;
    ObjectPtr taken = std::move(slots_[at]);
    for (int i = at; i + 1 < count_; ++i) {
        slots_[i] = std::move(slots_[i + 1]);
        serials_[i] = serials_[i + 1];
    }
    --count_;
    return taken;
}

void ObjectArray::clear() {
    while (count_ > 0)
        slots_[--count_].reset();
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
