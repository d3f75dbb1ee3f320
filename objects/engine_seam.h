#pragma once
// The seam between the objects and the engine above them: the two things an
// object operation asks of the engine, declared here in the objects' words
// and defined by the engine. Nothing else in objects/ names the engine.
//
// - A symbolic result is built as text and read back through the engine's
//   command-line grammar (defined in engine/parser.y).
// - A function application evaluates the command of the function's name:
//   one table for keys and expressions alike (defined in
//   engine/commands.cpp).

#include <string>
#include <string_view>

#include "objects/calc_object.h"
#include "objects/operation.h"

namespace rirezi {

// The symbolic result of a function: the one expression the text holds,
// with the "CA -> " lines of one copy of it; an ErrorObject when the text
// is not exactly one expression, or one too deep.
ObjectPtr symbolicFromText(const std::string& text);

// A function an expression can apply: exactly one of the two is set, by
// how many arguments it takes.
struct NamedFunction {
    UnaryOp unary = nullptr;
    BinaryOp binary = nullptr;
};

// The one- or two-argument command a function application names, by its
// name text without a trailing "()"; both null for any other name.
NamedFunction functionNamed(std::string_view name);

} // namespace rirezi
