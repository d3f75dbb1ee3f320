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

// The command-line rule shared by all wrappers: whether the command runs.
enum class LineFirst { Run, Typed, Failed };

// A command does not run when it was typed into a quoted entry instead, or
// when the open command line did not parse (the error names the command,
// and the unread rest stays in the line), so it never takes the wrong
// arguments.
LineFirst closeLineFirst(Calculator& calc, const std::string& name, bool stepBack) {
    if (calc.entryActive && calc.inQuote) {
        if (stepBack)
            typeAndStepBack(calc, name);
        else
            typeText(calc, name);
        return LineFirst::Typed;
    }
    if (calc.entryActive && !enterForCommand(calc, name)) return LineFirst::Failed;
    return LineFirst::Run;
}

// The wrappers' answer when the command did not run.
bool notRun(LineFirst line) { return line == LineFirst::Typed; }

} // namespace

bool runNullary(Calculator& calc, NullaryOp op, const std::string& name) {
    if (const LineFirst line = closeLineFirst(calc, name, true); line != LineFirst::Run)
        return notRun(line);
    bool ran = true;
    ObjectPtr result = op();
    if (!isError(*result)) {
        if (calc.stack.full()) {
            showError(calc, name, STACK_FULL);
            ran = false;
        } else {
            calc.stack.push(std::move(result));
        }
    }
    redrawStack(calc, 1, 4);
    return ran;
}

// An argument the operation refuses is put back, and the command says so as
// the two-argument commands do: without the message the key would seem to
// do nothing.
namespace {

template <typename Call>
bool runOne(Calculator& calc, Call call, const std::string& name, const std::string& tooFew) {
    if (const LineFirst line = closeLineFirst(calc, name, true); line != LineFirst::Run)
        return notRun(line);
    bool ran = true;
    if (calc.stack.depth() < 1) {
        showError(calc, name, tooFew);
        ran = false;
    } else {
        // Shared as the stack holds it: an argument refused goes back as
        // the very object it was.
        SharedObject x = calc.stack.popShared();
        ObjectPtr result = call(*x);
        if (isError(*result)) {
            calc.stack.pushShared(std::move(x));
            showError(calc, name, BAD_ARGUMENT_TYPE);
            ran = false;
        } else {
            calc.stack.push(std::move(result));
        }
    }
    redrawStack(calc, 1, 4);
    return ran;
}

} // namespace

bool runUnary(Calculator& calc, UnaryOp op, const std::string& name, const std::string& tooFew) {
    return runOne(calc, op, name, tooFew);
}

bool runReading(Calculator& calc, ReadingOp op, const std::string& name,
                const std::string& tooFew) {
    return runOne(
        calc, [&calc, op](const CalcObject& x) { return op(calc, x); }, name, tooFew);
}

namespace {

// Pops a (level 1) and b (level 2) and calls call(a, b); on success hands
// the result to `place`, otherwise restores both and shows "Bad Argument
// Type". A call that fails leaves a and b as they were, and they go back
// as the very objects they were; `place` shows its own error when it
// refuses the result. False when the command refused.
template <typename Call, typename Place>
bool runTwo(Calculator& calc, Call call, const std::string& name, const std::string& tooFew,
            Place place) {
    if (calc.stack.depth() < 2) {
        showError(calc, name, tooFew);
        return false;
    }
    SharedObject a = calc.stack.popShared();
    SharedObject b = calc.stack.popShared();
    ObjectPtr result = call(a, b);
    if (!isError(*result) && place(result)) return true;
    calc.stack.pushShared(std::move(b));
    calc.stack.pushShared(std::move(a));
    if (isError(*result)) showError(calc, name, BAD_ARGUMENT_TYPE);
    return false;
}

} // namespace

bool runBinary(Calculator& calc, BinaryOp op, const std::string& name, const std::string& tooFew) {
    if (const LineFirst line = closeLineFirst(calc, name, false); line != LineFirst::Run)
        return notRun(line);
    const bool ran = runTwo(
        calc, [op](SharedObject& a, SharedObject& b) { return op(*b, *a); }, name, tooFew,
        [&](ObjectPtr& result) { return calc.stack.push(std::move(result)); });
    redrawStack(calc, 1, 4);
    return ran;
}

bool runTaking(Calculator& calc, TakingOp op, const std::string& name, const std::string& tooFew) {
    if (const LineFirst line = closeLineFirst(calc, name, false); line != LineFirst::Run)
        return notRun(line);
    // The operator takes operands of its own: copies that share the trees
    // of the objects on the stack, which stay as they were for a refusal.
    const bool ran = runTwo(
        calc,
        [op](SharedObject& a, SharedObject& b) {
            ObjectPtr left = b->sharingCopy(), right = a->sharingCopy();
            return op(left, right);
        },
        name, tooFew, [&](ObjectPtr& result) { return calc.stack.push(std::move(result)); });
    redrawStack(calc, 1, 4);
    return ran;
}

bool runStore(Calculator& calc, BinaryOp op, const std::string& name, const std::string& tooFew) {
    if (const LineFirst line = closeLineFirst(calc, name, false); line != LineFirst::Run)
        return notRun(line);
    const bool ran = runTwo(
        calc, [op](SharedObject& a, SharedObject& b) { return op(*a, *b); }, name, tooFew,
        [&](ObjectPtr& result) {
            if (storeVariable(calc, result)) return true;
            showError(calc, name, VARIABLES_FULL);
            return false;
        });
    redrawStack(calc, 1, 4);
    return ran;
}

bool runOnVariable(Calculator& calc, VariableOp op, const std::string& name,
                   const std::string& tooFew) {
    if (const LineFirst line = closeLineFirst(calc, name, false); line != LineFirst::Run)
        return notRun(line);
    bool ran = false;
    const CalcObject* x = calc.stack.level(1);
    ObjectPtr result;
    if (!x) {
        showError(calc, name, tooFew);
    } else if (x->type != TYPE_NAME) {
        showError(calc, name, BAD_ARGUMENT_TYPE);
    } else if (!op(calc, static_cast<const NameObject&>(*x).name(), result)) {
        showError(calc, name, UNDEFINED_NAME);
    } else {
        calc.stack.pop();
        if (result) calc.stack.push(std::move(result));
        ran = true;
    }
    redrawStack(calc, 1, 4);
    return ran;
}

} // namespace rirezi
