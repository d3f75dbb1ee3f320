#include "engine/wrappers.h"

#include "engine/entry.h"
#include "engine/settings.h"
#include "engine/stack_display.h"

namespace rirezi {

void showError(Calculator& calc, const std::string& name, const std::string& message) {
    errorShown = 1;
    calc.displayLines[0] = name + " Error:            ";
    calc.displayLines[1] = message;
}

namespace {

// The command-line rule shared by all wrappers. Returns true when the
// command does not run: it was typed into a quoted entry instead, or the
// open command line did not parse (the error names the command, and the
// unread rest stays in the line), so it never takes the wrong arguments.
bool typedInstead(Calculator& calc, const std::string& name, bool stepBack) {
    if (calc.entryActive && calc.inQuote) {
        if (stepBack)
            typeAndStepBack(calc, name);
        else
            typeText(calc, name);
        return true;
    }
    return calc.entryActive && !enterForCommand(calc, name);
}

} // namespace

void runNullary(Calculator& calc, NullaryOp op, const std::string& name) {
    if (typedInstead(calc, name, true)) return;
    ObjectPtr result = op();
    if (!isError(*result)) {
        if (calc.stack.full())
            showError(calc, name, STACK_FULL);
        else
            calc.stack.push(std::move(result));
    }
    redrawStack(calc, 1, 4);
}

void runUnary(Calculator& calc, UnaryOp op, const std::string& name, const std::string& tooFew) {
    if (typedInstead(calc, name, true)) return;
    if (calc.stack.depth() < 1) {
        showError(calc, name, tooFew);
    } else {
        ObjectPtr x = calc.stack.pop();
        ObjectPtr result = op(*x);
        calc.stack.push(isError(*result) ? std::move(x) : std::move(result));
    }
    redrawStack(calc, 1, 4);
}

namespace {

// Pops a (level 1) and b (level 2) and calls call(a, b); on success hands
// the result to `place`, otherwise restores both and shows "Bad Argument
// Type". A call that fails leaves a and b as they were.
template <typename Call, typename Place>
void runTwo(Calculator& calc, Call call, const std::string& name, const std::string& tooFew,
            Place place) {
    if (calc.stack.depth() < 2) {
        showError(calc, name, tooFew);
        return;
    }
    ObjectPtr a = calc.stack.pop();
    ObjectPtr b = calc.stack.pop();
    ObjectPtr result = call(a, b);
    if (isError(*result) || !place(result)) {
        calc.stack.push(std::move(b));
        calc.stack.push(std::move(a));
        if (isError(*result)) showError(calc, name, BAD_ARGUMENT_TYPE);
    }
}

} // namespace

void runBinary(Calculator& calc, BinaryOp op, const std::string& name, const std::string& tooFew) {
    if (typedInstead(calc, name, false)) return;
    runTwo(
        calc, [op](ObjectPtr& a, ObjectPtr& b) { return op(*b, *a); }, name, tooFew,
        [&](ObjectPtr& result) { return calc.stack.push(std::move(result)); });
    redrawStack(calc, 1, 4);
}

void runTaking(Calculator& calc, TakingOp op, const std::string& name, const std::string& tooFew) {
    if (typedInstead(calc, name, false)) return;
    runTwo(
        calc, [op](ObjectPtr& a, ObjectPtr& b) { return op(b, a); }, name, tooFew,
        [&](ObjectPtr& result) { return calc.stack.push(std::move(result)); });
    redrawStack(calc, 1, 4);
}

void runStore(Calculator& calc, BinaryOp op, const std::string& name, const std::string& tooFew) {
    if (typedInstead(calc, name, false)) return;
    runTwo(
        calc, [op](ObjectPtr& a, ObjectPtr& b) { return op(*a, *b); }, name, tooFew,
        [&](ObjectPtr& result) {
            if (calc.variables.full()) {
                showError(calc, name, VARIABLES_FULL);
                return false;
            }
            return calc.variables.push(std::move(result));
        });
    redrawStack(calc, 1, 4);
}

} // namespace rirezi
