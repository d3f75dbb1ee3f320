/*
 * Holds the table that ties each CommandId to its wrapper, name text and operation, and runs
 * commands from it. Small constexpr builders fill the rows, each setting the wrapper kind together
 * with the operation slot that the wrapper uses. runCommand and runCommandTitled go by id and pass
 * the operation to its wrapper, which works on the calculator. findFunction and functionNamed go
 * by name instead and give expressions the bare operation, without a wrapper.
 */
#include "engine/commands.h"

#include <array>

#include "engine/variables.h"
#include "engine/wrappers.h"
#include "objects/eval.h"
#include "objects/functions.h"
#include "objects/operators.h"

namespace rirezi {

namespace {

// The builders fill Command by position, so a change in the order of its fields must be followed
// in each of them. Fields left off the end take their null defaults.
constexpr Command nullary(CommandId id, const char* name, NullaryOp op) {
    return {id, WRAP_NULLARY, name, op, nullptr, nullptr};
}
constexpr Command unary(CommandId id, const char* name, UnaryOp op) {
    return {id, WRAP_UNARY, name, nullptr, op, nullptr};
}
constexpr Command binary(CommandId id, const char* name, BinaryOp op) {
    return {id, WRAP_BINARY, name, nullptr, nullptr, op};
}
// The arithmetic operators: the wrapper hands them the popped operands.
constexpr Command arithmetic(CommandId id, const char* name, BinaryOp op, TakingOp taking) {
    // Sets both forms of the operator: `taking` is what runCommandTitled prefers, while
    // functionNamed hands out `binary`.
    return {id, WRAP_BINARY, name, nullptr, nullptr, op, taking};
}
// The operation shares the `binary` slot, but the separate wrapper kind sends it to runStore and
// keeps findFunction from offering it as a function.
constexpr Command store(CommandId id, const char* name, BinaryOp op) {
    return {id, WRAP_STORE, name, nullptr, nullptr, op};
}
// EVAL: `op` in expressions, `reading` from a key or a typed word.
constexpr Command evaluating(CommandId id, const char* name, UnaryOp op, ReadingOp reading) {
    // The null before `reading` fills the `taking` slot, which must be passed over to reach the
    // later field.
    return {id, WRAP_UNARY, name, nullptr, op, nullptr, nullptr, reading};
}
constexpr Command onVariable(CommandId id, const char* name, VariableOp op) {
    return {id, WRAP_VARIABLE, name, nullptr, nullptr, nullptr, nullptr, nullptr, op};
}

// One row per command, in CommandId order.
constexpr std::array<Command, COMMAND_COUNT> kCommands{{
    nullary(CMD_MINR, " MINR  ", cmdMinr),
    nullary(CMD_MAXR, " MAXR  ", cmdMaxr),
    unary(CMD_SIN, "SIN()", cmdSin),
    unary(CMD_COS, "COS()", cmdCos),
    unary(CMD_TAN, "TAN()", cmdTan),
    unary(CMD_ASIN, "ASIN()", cmdAsin),
    unary(CMD_ACOS, "ACOS()", cmdAcos),
    unary(CMD_ATAN, "ATAN()", cmdAtan),
    unary(CMD_SINH, "SINH()", cmdSinh),
    unary(CMD_COSH, "COSH()", cmdCosh),
    unary(CMD_TANH, "TANH()", cmdTanh),
    unary(CMD_ASINH, "ASINH()", cmdAsinh),
    unary(CMD_ACOSH, "ACOSH()", cmdAcosh),
    unary(CMD_ATANH, "ATANH()", cmdAtanh),
    unary(CMD_EXP, "EXP()", cmdExp),
    unary(CMD_EXPM, "EXPM()", cmdExpm),
    unary(CMD_LN, "LN()", cmdLn),
    unary(CMD_LNP1, "LNP1()", cmdLnp1),
    unary(CMD_LOG, "LOG()", cmdLog),
    unary(CMD_ALOG, "10^()", cmdAlog),
    unary(CMD_ROOT, "ROOT()", cmdRoot),
    unary(CMD_ABS, "ABS()", cmdAbs),
    unary(CMD_SIGN, "SIGN()", cmdSign),
    unary(CMD_SQ, "SQ()", square),
    unary(CMD_INV, "INV()", inverse),
    evaluating(CMD_EVAL, "EVAL()", evalObject, evalWithVariables),
    unary(CMD_TOQ, "toQ", toFraction),
    unary(CMD_MANT, "MANT()", cmdMant),
    unary(CMD_XPON, "XPON()", cmdXpon),
    unary(CMD_IP, "IP()", cmdIp),
    unary(CMD_FP, "FP()", cmdFp),
    unary(CMD_FLOOR, "FLOOR()", cmdFloor),
    unary(CMD_CEIL, "CEIL()", cmdCeil),
    unary(CMD_RE, "RE()", cmdRe),
    unary(CMD_IM, "IM()", cmdIm),
    unary(CMD_CONJ, "CONJ()", cmdConj),
    unary(CMD_NOT, "NOT()", cmdNot),
    unary(CMD_SL, "SL()", cmdSl),
    unary(CMD_SR, "SR()", cmdSr),
    unary(CMD_SLB, "SLB()", cmdSlb),
    unary(CMD_SRB, "SRB()", cmdSrb),
    unary(CMD_RL, "RL()", cmdRl),
    unary(CMD_RR, "RR()", cmdRr),
    unary(CMD_RLB, "RLB()", cmdRlb),
    unary(CMD_RRB, "RRB()", cmdRrb),
    unary(CMD_ASL, "ASL()", cmdAsl),
    unary(CMD_ASR, "ASR()", cmdAsr),
    unary(CMD_RTOB, "RtoB()", cmdRtoB),
    unary(CMD_BTOR, "BtoR()", cmdBtoR),
    arithmetic(CMD_ADD, "+", add, addTaking),
    arithmetic(CMD_SUB, "-", subtract, subtractTaking),
    arithmetic(CMD_MUL, "*", multiply, multiplyTaking),
    arithmetic(CMD_DIV, "/", divide, divideTaking),
    arithmetic(CMD_POW, "^", power, powerTaking),
    binary(CMD_MAX, "MAX()", cmdMax),
    binary(CMD_MIN, "MIN()", cmdMin),
    binary(CMD_PERCENT, "%()", cmdPercent),
    binary(CMD_PERCENT_CH, "%CH()", cmdPercentChange),
    binary(CMD_PERCENT_T, "%T()", cmdPercentTotal),
    binary(CMD_RND, "RND()", cmdRnd),
    binary(CMD_TRNC, "TRNC()", cmdTrnc),
    binary(CMD_XROOT, "XROOT", cmdXroot),
    binary(CMD_AND, "AND", cmdAnd),
    binary(CMD_OR, "OR", cmdOr),
    binary(CMD_XOR, "XOR", cmdXor),
    store(CMD_STO, "STO", storeOperation),
    onVariable(CMD_RCL, "RCL", recallOperation),
    onVariable(CMD_PURGE, "PURGE", purgeOperation),
}};

constexpr bool tableInEnumOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].id != i) return false;
    return true;
}
// commandEntry indexes by id, so a misplaced row would run another command's operation under the
// wrong name.
static_assert(tableInEnumOrder(), "command table rows must follow CommandId");

} // namespace

// An id outside the table, COMMAND_COUNT included, throws std::out_of_range.
const Command& commandEntry(CommandId id) { return kCommands.at(id); }

// Searches the rows in order for an exact match, case included: "SIN" is found, "sin" and "SIN()"
// are not. The operators count as functions too, so "+" finds CMD_ADD.
const Command* findFunction(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Command& cmd : kCommands) {
        // Expressions apply operations to one or two values, so rows with other wrappers are
        // passed over, even when the name matches, as with "STO".
        if (cmd.wrapper != WRAP_UNARY && cmd.wrapper != WRAP_BINARY) continue;
        std::string_view text = cmd.name;
        // Only the view is shortened; the table's text keeps its "()".
        if (text.ends_with("()")) text.remove_suffix(2);
        if (text == name) return &cmd;
    }
    return nullptr;
}

// At most one of the two operations is set, and that tells the caller how many arguments the
// function takes. An unknown name gives an empty result. EVAL yields evalObject here, not
// evalWithVariables.
NamedFunction functionNamed(std::string_view name) {
    const Command* cmd = findFunction(name);
    if (!cmd) return {};
    if (cmd->wrapper == WRAP_UNARY) return {cmd->unary, nullptr};
    return {nullptr, cmd->binary};
}

bool runCommand(Calculator& calc, CommandId id) {
    // The title is the raw name text, with any blanks and "()", not the cleaned form from
    // commandName.
    return runCommandTitled(calc, id, commandEntry(id).name);
}

bool runCommandTitled(Calculator& calc, CommandId id, const std::string& title) {
    const Command& cmd = commandEntry(id);
    switch (cmd.wrapper) {
    case WRAP_NULLARY: return runNullary(calc, cmd.nullary, title);
    case WRAP_UNARY:
        // Must be tested before the plain unary call: EVAL has both slots filled, and runUnary
        // would use the operation that works without the variables' values.
        if (cmd.reading) return runReading(calc, cmd.reading, title, TOO_FEW_ARGUMENTS);
        return runUnary(calc, cmd.unary, title, TOO_FEW_ARGUMENTS);
    case WRAP_BINARY:
        // The five arithmetic operators take this path; the other binary commands, such as MAX,
        // leave `taking` null and go to runBinary.
        if (cmd.taking) return runTaking(calc, cmd.taking, title, TOO_FEW_ARGUMENTS);
        return runBinary(calc, cmd.binary, title, TOO_FEW_ARGUMENTS);
    case WRAP_STORE: return runStore(calc, cmd.binary, title, TOO_FEW_ARGUMENTS);
    case WRAP_VARIABLE: return runOnVariable(calc, cmd.variable, title, TOO_FEW_ARGUMENTS);
    }
    // Each wrapper kind returns from its own case, so a row with a listed kind does not get here.
    // A new WrapperKind needs a case above, or its commands would report success without running.
    return true;
}

} // namespace rirezi
