#pragma once
// Command words: a word of a command line that runs a command where it
// stands instead of pushing a name. A command word stands alone between
// blanks (or the ends of the line), outside quotes and strings, and is
// spelled exactly as one of the spellings below: every command's name as
// the command page shows it (engine/command_help.h: "SIN", "10^", "%CH",
// "+"), a few ASCII spellings of names written with other characters, and
// the face's stack and mode operations by their names on the face.

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/calculator.h"
#include "engine/commands.h"

namespace rirezi {

// The face's operations a command word runs that are not in the command
// table.
enum TypedOperation : std::uint8_t {
    TYPED_DUP,
    TYPED_DROP,
    TYPED_SWAP,
    TYPED_CLR,
    TYPED_NEG,
    TYPED_HEX,
    TYPED_DEC,
    TYPED_OCT,
    TYPED_BIN,
    TYPED_DEG,
    TYPED_RAD,
    TYPED_GRAD,
    TYPED_OPERATION_COUNT
};

// What a command word runs, as one number: a CommandId below COMMAND_COUNT,
// COMMAND_COUNT + a TypedOperation above.
using TypedCode = int;
inline constexpr TypedCode NOT_A_COMMAND = -1;
constexpr TypedCode codeOf(CommandId id) { return id; }
constexpr TypedCode codeOf(TypedOperation op) { return COMMAND_COUNT + op; }

// The code `word` (the whole word) runs, or NOT_A_COMMAND.
TypedCode commandWordCode(std::string_view word);

// Runs what the code stands for, through the command's wrapper; false when
// it showed an error. The caller closes the command line first.
bool runCommandWord(Calculator& calc, TypedCode code);

// The name shown for a code in errors and in the manual ("SIN", "DUP").
std::string_view typedOperationName(TypedOperation op);

// The other spellings, beside the command names: one row per spelling.
struct CommandWordAlias {
    const char* spelling;
    TypedCode code;
};
std::span<const CommandWordAlias> commandWordAliases();

} // namespace rirezi
