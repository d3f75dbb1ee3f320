#pragma once
// Command wrappers: every calculator command runs through one of the
// wrappers that close an open command line, check the stack depth, pop the
// arguments, call the operation and push its result, or put the arguments
// back and show the error on display lines 0 and 1.

#include <string>

#include "engine/calculator.h"
#include "engine/variables.h"
#include "objects/operation.h"

namespace rirezi {

inline constexpr const char* TOO_FEW_ARGUMENTS = "Too Few Arguments";
inline constexpr const char* BAD_ARGUMENT_TYPE = "Bad Argument Type";
inline constexpr const char* STACK_FULL = "Stack Full";
inline constexpr const char* VARIABLES_FULL = "Variables Full";
// RCL and PURGE of a name that has no variable.
inline constexpr const char* UNDEFINED_NAME = "Undefined Name";
// A command line that does not parse, and one whose expression is refused
// for its depth or its size.
inline constexpr const char* INVALID_SYNTAX = "Invalid Syntax";
inline constexpr const char* EXPRESSION_TOO_LARGE = "Expression Too Large";

// Line 0: the name followed by " Error:            "; line 1: the message.
// The error stays until the key that caused it has finished.
void showError(Calculator& calc, const std::string& name, const std::string& message);

// Each wrapper returns false when the command showed an error (its own, or
// the command line's that kept it from running), true otherwise.
bool runNullary(Calculator& calc, NullaryOp op, const std::string& name);
bool runUnary(Calculator& calc, UnaryOp op, const std::string& name, const std::string& tooFew);
// A one-argument operation that reads the calculator's state: EVAL reads
// the values of the variables.
using ReadingOp = ObjectPtr (*)(const Calculator& calc, const CalcObject& x);
// runUnary for an operation that reads the calculator's state.
bool runReading(Calculator& calc, ReadingOp op, const std::string& name, const std::string& tooFew);
// op receives (level 2, level 1).
bool runBinary(Calculator& calc, BinaryOp op, const std::string& name, const std::string& tooFew);
// runBinary for the arithmetic operators, which take over the popped
// operands for a symbolic result instead of copying them.
bool runTaking(Calculator& calc, TakingOp op, const std::string& name, const std::string& tooFew);
// As runBinary, but op receives (level 1, level 2) and a successful result
// goes to the variables list (STO) in place of the entry of the same name;
// a full list shows "Variables Full".
bool runStore(Calculator& calc, BinaryOp op, const std::string& name, const std::string& tooFew);
// RCL and PURGE: level 1 must be a name ("Bad Argument Type"), and one with
// a variable ("Undefined Name"); both leave the stack as it was. Otherwise
// the name gives its place to what op returns, or to nothing.
bool runOnVariable(Calculator& calc, VariableOp op, const std::string& name,
                   const std::string& tooFew);

} // namespace rirezi
