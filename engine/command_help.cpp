/*
 * Keeps the help texts of the commands in a constant table and builds the readable name and the
 * one-line summary of a command. commandHelp finds a row by its position, so the table must stay
 * in CommandId order, which a compile-time check enforces. commandName takes its text from the
 * command table instead, so names are not written a second time here. commandSummary joins the two
 * sources, which works because both tables are indexed by the same enum. The tables are constants,
 * so the functions share no changing state and can be called in any order.
 */
#include "engine/command_help.h"

#include <array>

namespace rirezi {

namespace {

// One row per command, in CommandId order. Levels are those of the stack
// before the command runs; "x" is level 1 unless the row says otherwise.
// clang-format off
constexpr std::array<CommandHelp, COMMAND_COUNT> kHelp{{
    {CMD_MINR, "pushes the smallest positive real", "none", ""},
    {CMD_MAXR, "pushes the largest real", "none", ""},
    {CMD_SIN, "sine of level 1", "level 1: angle in the angle unit", "0.5"},
    {CMD_COS, "cosine of level 1", "level 1: angle in the angle unit", "0.5"},
    {CMD_TAN, "tangent of level 1", "level 1: angle in the angle unit", "0.5"},
    {CMD_ASIN, "arc sine of level 1, in the angle unit", "level 1: x", "0.5"},
    {CMD_ACOS, "arc cosine of level 1, in the angle unit", "level 1: x", "0.5"},
    {CMD_ATAN, "arc tangent of level 1, in the angle unit", "level 1: x", "1"},
    {CMD_SINH, "hyperbolic sine of level 1", "level 1: x", "1"},
    {CMD_COSH, "hyperbolic cosine of level 1", "level 1: x", "1"},
    {CMD_TANH, "hyperbolic tangent of level 1", "level 1: x", "1"},
    {CMD_ASINH, "inverse hyperbolic sine of level 1", "level 1: x", "1"},
    {CMD_ACOSH, "inverse hyperbolic cosine of level 1", "level 1: x", "2"},
    {CMD_ATANH, "inverse hyperbolic tangent of level 1", "level 1: x", "0.5"},
    {CMD_EXP, "e raised to level 1", "level 1: x", "1"},
    {CMD_EXPM, "e raised to level 1, minus 1", "level 1: x", "0.001"},
    {CMD_LN, "natural logarithm of level 1", "level 1: x", "10"},
    {CMD_LNP1, "natural logarithm of 1 plus level 1", "level 1: x", "0.001"},
    {CMD_LOG, "common (base 10) logarithm of level 1", "level 1: x", "1000"},
    {CMD_ALOG, "10 raised to level 1", "level 1: x", "3"},
    {CMD_ROOT, "square root of level 1", "level 1: x", "2"},
    {CMD_ABS, "absolute value of level 1", "level 1: x", "-3"},
    {CMD_SIGN, "sign of level 1", "level 1: x", "-3"},
    {CMD_SQ, "square of level 1", "level 1: x", "12"},
    {CMD_INV, "1 divided by level 1", "level 1: x", "4"},
    {CMD_EVAL, "evaluates the expression on level 1, names of variables by their values", "level 1: expression, or name of a variable", "'2+3*4'"},
    {CMD_TOQ, "level 1 as a fraction", "level 1: real", "0.75"},
    {CMD_MANT, "mantissa of level 1", "level 1: real", "1234.5"},
    {CMD_XPON, "exponent of level 1", "level 1: real", "1234.5"},
    {CMD_IP, "integer part of level 1", "level 1: real", "-2.5"},
    {CMD_FP, "fractional part of level 1", "level 1: real", "-2.5"},
    {CMD_FLOOR, "greatest integer not above level 1", "level 1: real", "-2.5"},
    {CMD_CEIL, "least integer not below level 1", "level 1: real", "-2.5"},
    {CMD_RE, "real part of level 1", "level 1: number", "(3,4)"},
    {CMD_IM, "imaginary part of level 1", "level 1: number", "(3,4)"},
    {CMD_CONJ, "complex conjugate of level 1", "level 1: number", "(3,4)"},
    {CMD_NOT, "inverts every bit of level 1", "level 1: binary integer", "#F0h"},
    {CMD_SL, "shifts level 1 left by one bit", "level 1: binary integer", "#Fh"},
    {CMD_SR, "shifts level 1 right by one bit", "level 1: binary integer", "#Fh"},
    {CMD_SLB, "shifts level 1 left by one byte", "level 1: binary integer", "#Fh"},
    {CMD_SRB, "shifts level 1 right by one byte", "level 1: binary integer", "#F00h"},
    {CMD_RL, "rotates level 1 left by one bit", "level 1: binary integer", "#80000001h"},
    {CMD_RR, "rotates level 1 right by one bit", "level 1: binary integer", "#80000001h"},
    {CMD_RLB, "rotates level 1 left by one byte", "level 1: binary integer", "#12345678h"},
    {CMD_RRB, "rotates level 1 right by one byte", "level 1: binary integer", "#12345678h"},
    {CMD_ASL, "arithmetic shift of level 1 left by one bit", "level 1: binary integer", "#C0000001h"},
    {CMD_ASR, "arithmetic shift of level 1 right by one bit, keeping the top bit", "level 1: binary integer", "#80000000h"},
    {CMD_RTOB, "real on level 1 as a binary integer", "level 1: real", "255"},
    {CMD_BTOR, "binary integer on level 1 as a real", "level 1: binary integer", "#FFh"},
    {CMD_ADD, "adds levels 2 and 1", "level 2: x, level 1: y", "2 3"},
    {CMD_SUB, "level 2 minus level 1", "level 2: x, level 1: y", "7 2"},
    {CMD_MUL, "multiplies levels 2 and 1", "level 2: x, level 1: y", "6 7"},
    {CMD_DIV, "level 2 divided by level 1", "level 2: x, level 1: y", "7 2"},
    {CMD_POW, "level 2 raised to level 1", "level 2: x, level 1: y", "2 10"},
    {CMD_MAX, "the greater of levels 2 and 1", "level 2: x, level 1: y", "3 5"},
    {CMD_MIN, "the smaller of levels 2 and 1", "level 2: x, level 1: y", "3 5"},
    {CMD_PERCENT, "level 1 percent of level 2", "level 2: x, level 1: percent", "200 15"},
    {CMD_PERCENT_CH, "percent change from level 2 to level 1", "level 2: x, level 1: y", "50 60"},
    {CMD_PERCENT_T, "level 1 as a percentage of level 2", "level 2: total, level 1: part", "80 20"},
    {CMD_RND, "rounds level 2 to the decimal places on level 1", "level 2: x, level 1: places", "3.14159 2"},
    {CMD_TRNC, "truncates level 2 to the decimal places on level 1", "level 2: x, level 1: places", "3.14159 2"},
    {CMD_XROOT, "root of level 2 of the order on level 1", "level 2: x, level 1: order", "27 3"},
    {CMD_AND, "bitwise or logical AND of levels 2 and 1", "level 2: x, level 1: y", "#Ch #Ah"},
    {CMD_OR, "bitwise or logical OR of levels 2 and 1", "level 2: x, level 1: y", "#Ch #Ah"},
    {CMD_XOR, "bitwise or logical exclusive OR of levels 2 and 1", "level 2: x, level 1: y", "#Ch #Ah"},
    {CMD_STO, "stores level 2 in the variable named on level 1, in place of its old value", "level 2: object, level 1: name", "42 'A'"},
    {CMD_RCL, "pushes the value of the variable named on level 1 in place of the name", "level 1: name of a variable", "42 'A' STO 'A'"},
    {CMD_PURGE, "removes the variable named on level 1", "level 1: name of a variable", "42 'A' STO 'A'"},
}};
// clang-format on

constexpr bool helpInEnumOrder() {
    // Compares ids only, so a description placed on the wrong row still passes and has to be
    // checked by eye. With the SIN and COS rows swapped, i = 2 would find CMD_COS, which is 3, and
    // the result would be false.
    for (std::size_t i = 0; i < kHelp.size(); ++i)
        if (kHelp[i].id != i) return false;
    // Reached only when the id at each position equals that position, which is what lets
    // commandHelp index the table instead of searching it.
    return true;
}
// Also catches a forgotten row at the end: the array has COMMAND_COUNT elements whatever is
// written, and the missing ones are zero-filled, so their id is 0 (CMD_MINR) at a later position.
// A row too many does not compile at all. A new command therefore needs its row here at the same
// place as in the enum.
static_assert(helpInEnumOrder(), "command help rows must follow CommandId");

} // namespace

// The id serves as the index. at() checks the range, so COMMAND_COUNT or a larger value throws
// std::out_of_range instead of reading past the table. The reference points into the constant
// table and stays valid for the whole run, so callers may keep it.
const CommandHelp& commandHelp(CommandId id) { return kHelp.at(id); }

// Builds a new string on each call from the name text of the command table, which itself stays as
// it is because errors and quoted entries use it with its blanks and parentheses. For example "
// MINR  " gives "MINR", "SIN()" gives "SIN", and "toQ" comes back unchanged.
std::string commandName(CommandId id) {
    std::string name;
    // Drops blanks wherever they stand, not just at the ends. This comes before the test for "()",
    // so blanks after the parentheses could not hide them from ends_with.
    for (const char* p = commandEntry(id).name; *p; ++p)
        if (*p != ' ') name += *p;
    // The size test keeps a name that is nothing but "()" from becoming empty. The shortest name
    // it shortens has three characters: "%()" becomes "%".
    if (name.size() > 2 && name.ends_with("()")) name.resize(name.size() - 2);
    return name;
}

// commandName returns a std::string, so each + here joins strings, and the plain char pointer in
// `does` is copied into the result. An id out of range throws from the table lookups, as in
// commandHelp.
std::string commandSummary(CommandId id) { return commandName(id) + ": " + commandHelp(id).does; }

} // namespace rirezi
