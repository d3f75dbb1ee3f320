#pragma once
// The command table: every command a key can run, with its wrapper, its
// name text (typed into a quoted entry and shown in its error line) and its
// operation. SWAP, CLR, DROP, DUP and NEG are engine operations and are not
// in the table.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "engine/variables.h"
#include "engine/wrappers.h"
#include "objects/engine_seam.h"
#include "objects/operation.h"

namespace rirezi {

// clang-format off
enum CommandId : std::uint8_t {
    CMD_MINR, CMD_MAXR,
    CMD_SIN, CMD_COS, CMD_TAN, CMD_ASIN, CMD_ACOS, CMD_ATAN,
    CMD_SINH, CMD_COSH, CMD_TANH, CMD_ASINH, CMD_ACOSH, CMD_ATANH,
    CMD_EXP, CMD_EXPM, CMD_LN, CMD_LNP1, CMD_LOG, CMD_ALOG,
    CMD_ROOT, CMD_ABS, CMD_SIGN, CMD_SQ, CMD_INV, CMD_EVAL, CMD_TOQ,
    CMD_MANT, CMD_XPON, CMD_IP, CMD_FP, CMD_FLOOR, CMD_CEIL, CMD_RE, CMD_IM, CMD_CONJ,
    CMD_NOT, CMD_SL, CMD_SR, CMD_SLB, CMD_SRB, CMD_RL, CMD_RR, CMD_RLB, CMD_RRB,
    CMD_ASL, CMD_ASR, CMD_RTOB, CMD_BTOR,
    CMD_ADD, CMD_SUB, CMD_MUL, CMD_DIV, CMD_POW,
    CMD_MAX, CMD_MIN, CMD_PERCENT, CMD_PERCENT_CH, CMD_PERCENT_T, CMD_RND, CMD_TRNC, CMD_XROOT,
    CMD_AND, CMD_OR, CMD_XOR,
    CMD_STO, CMD_RCL, CMD_PURGE,
    COMMAND_COUNT
};
// clang-format on

enum WrapperKind : std::uint8_t {
    WRAP_NULLARY,
    WRAP_UNARY,
    WRAP_BINARY,
    WRAP_STORE,
    WRAP_VARIABLE, // RCL, PURGE: `variable` on the name of level 1
};

struct Command {
    CommandId id;
    WrapperKind wrapper;
    const char* name; // name text
    NullaryOp nullary;
    UnaryOp unary;
    BinaryOp binary;           // receives (level 2, level 1); STO receives (level 1, level 2)
    TakingOp taking = nullptr; // the arithmetic operators: `binary` on the popped operands
    // EVAL: `unary` with the values of the variables, for the wrapper; an
    // expression applying the function uses `unary` on values it computed.
    ReadingOp reading = nullptr;
    VariableOp variable = nullptr;
};

const Command& commandEntry(CommandId id);

// The one- or two-argument command a function application names: its name
// text without a trailing "()" ('SIN(X)' is SIN, '%(200;15)' is %). Null for
// any other name; the constants, STO, RCL and PURGE are not functions.
const Command* findFunction(std::string_view name);
// functionNamed (objects/engine_seam.h) is findFunction for the objects'
// evaluation: the command's operation, without its wrapper.

// Runs the command through its wrapper; false when it showed an error.
bool runCommand(Calculator& calc, CommandId id);
// runCommand with `title` in place of the name text, where the wrapper
// shows it (an error's title; the text typed into a quoted entry).
bool runCommandTitled(Calculator& calc, CommandId id, const std::string& title);

} // namespace rirezi
