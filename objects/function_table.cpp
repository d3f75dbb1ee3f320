// The functions an expression can apply by name, as in 'SIN(X)' or
// '%(200;15)': one row per name, the name exactly as the command is called,
// with its one- or two-argument operation. EXP and 10^ are written as powers
// ('e^(X)', '10^(X)') in the forms this calculator builds, but a typed
// EXP(X) is read here too.
#include "objects/function_table.h"

#include <array>

#include "objects/functions.h"
#include "objects/operators.h"

namespace rirezi {

namespace {

constexpr FunctionEntry one(std::string_view name, UnaryOp op) { return {name, op, nullptr}; }
constexpr FunctionEntry two(std::string_view name, BinaryOp op) { return {name, nullptr, op}; }

constexpr std::array kFunctions{
    // Trigonometric and hyperbolic.
    one("SIN", cmdSin),
    one("COS", cmdCos),
    one("TAN", cmdTan),
    one("ASIN", cmdAsin),
    one("ACOS", cmdAcos),
    one("ATAN", cmdAtan),
    one("SINH", cmdSinh),
    one("COSH", cmdCosh),
    one("TANH", cmdTanh),
    one("ASINH", cmdAsinh),
    one("ACOSH", cmdAcosh),
    one("ATANH", cmdAtanh),
    // Exponentials, logarithms, roots, sign.
    one("EXP", cmdExp),
    one("EXPM", cmdExpm),
    one("LN", cmdLn),
    one("LNP1", cmdLnp1),
    one("LOG", cmdLog),
    one("ROOT", cmdRoot),
    one("ABS", cmdAbs),
    one("SIGN", cmdSign),
    one("SQ", square),
    one("INV", inverse),
    // Number parts.
    one("MANT", cmdMant),
    one("XPON", cmdXpon),
    one("IP", cmdIp),
    one("FP", cmdFp),
    one("FLOOR", cmdFloor),
    one("CEIL", cmdCeil),
    one("RE", cmdRe),
    one("IM", cmdIm),
    one("CONJ", cmdConj),
    // Binary words.
    one("NOT", cmdNot),
    one("SL", cmdSl),
    one("SR", cmdSr),
    one("ASL", cmdAsl),
    one("ASR", cmdAsr),
    one("SLB", cmdSlb),
    one("SRB", cmdSrb),
    one("RL", cmdRl),
    one("RR", cmdRr),
    one("RLB", cmdRlb),
    one("RRB", cmdRrb),
    one("RtoB", cmdRtoB),
    one("BtoR", cmdBtoR),
    // Two arguments: level 2 first, level 1 second.
    two("%", cmdPercent),
    two("%CH", cmdPercentChange),
    two("%T", cmdPercentTotal),
    two("MAX", cmdMax),
    two("MIN", cmdMin),
    two("XROOT", cmdXroot),
    two("RND", cmdRnd),
    two("TRNC", cmdTrnc),
    two("AND", cmdAnd),
    two("OR", cmdOr),
    two("XOR", cmdXor),
};

// one() and two() set exactly one operation per row; no name may appear twice.
constexpr bool namesUnique() {
    for (std::size_t i = 0; i < kFunctions.size(); ++i)
        for (std::size_t j = i + 1; j < kFunctions.size(); ++j)
            if (kFunctions[i].name == kFunctions[j].name) return false;
    return true;
}
static_assert(namesUnique(), "each function name appears once");

} // namespace

const FunctionEntry* lookupFunction(std::string_view name) {
    for (const FunctionEntry& entry : kFunctions)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace rirezi
