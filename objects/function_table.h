#pragma once
// Operation functions by name, for evaluating a function application
// ('SIN(0)', '%(200;15)') inside an expression.

#include <string_view>

#include "objects/operation.h"

namespace rirezi {

struct FunctionEntry {
    std::string_view name;
    UnaryOp unary; // exactly one of the two is set
    BinaryOp binary;
};

// Null when no function has that name.
const FunctionEntry* lookupFunction(std::string_view name);

} // namespace rirezi
