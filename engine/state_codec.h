#pragma once
// The state file's form: the stack, the variables and the command line as
// bytes, exactly (every bit of every real, binary integers with their word
// size, strings and names with any bytes, expressions node by node, so
// that their text reads the same), and back.
//
// The file, all numbers little-endian:
//
//   "RIREZI state\n"          13 bytes, the file's mark
//   u32 version               STATE_FORMAT_VERSION; a larger one is refused
//   line                      u8 open (0 or 1); when open: u8 in quotes
//                             (0 or 1), u32 cursor (at most the text's
//                             length), bytes text
//   u32 stack depth           at most STACK_CAPACITY, then the objects,
//                             the deepest level first
//   u32 variable count        at most STACK_CAPACITY, then the entries, the
//                             oldest first: bytes name, object value; no
//                             name twice
//   u32 CRC-32                of every byte before it (the zlib checksum)
//
// where "bytes" is a u32 length and that many bytes, and an object is a
// tag byte and what follows it:
//
//   1 real        u64: the double's bits
//   2 complex     two u64: the real part's bits, then the imaginary part's
//   3 string      bytes
//   4 name        bytes (a name with no value)
//   5 binary      u8 word size (32), u64 value (below 2 to the word size)
//   6 expression  u32 record count, then the records of the expression
//                 under its quotes in postorder (each node after its
//                 operands): a leaf is a real, complex, name or binary
//                 object as above; an operator node is
//   7 node        u8 operator kind (objects/algebraic_object.h), u8
//                 operands (1: the first, 2: the second, 3: both)
//
// The reader takes nothing on trust: every count, length, tag and operator
// is checked against what the program itself makes (a function's name as a
// call's first operand, argument separators only in a call's argument
// chain, the depth and size limits of expressions), the file must end just
// after its checksum, and the checksum must match. It reads no byte twice
// and keeps no work list longer than one expression's record count, so its
// time and memory grow with the file's size alone.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/calculator.h"
#include "engine/saved_state.h"

namespace rirezi {

inline constexpr std::uint32_t STATE_FORMAT_VERSION = 1;
inline constexpr std::string_view STATE_FILE_MARK = "RIREZI state\n";

// What goes into the file: everything (OFF, and the writes while the
// program runs), or the variables alone, with an empty stack and no
// command line (Exit and Close). While the editor has taken level 1 and
// the command line still holds the text it was taken as, everything is
// the state before the edit: that very object on level 1, no line.
enum class StateParts : std::uint8_t { All, VariablesOnly };

// The bytes of the objects of one array as last written, by the serials
// of their levels (engine/object_array.h): an object does not change while
// an array holds it, so a write after a key encodes only the objects that
// are new since the last one.
using EncodedObjects = std::unordered_map<std::uint64_t, std::string>;
struct StateEncodingCache {
    EncodedObjects stack;
    EncodedObjects variables;
};

// The file's bytes; with a cache, objects encoded before are taken from
// it, and it keeps those of this state alone.
std::string encodeState(const Calculator& calc, StateParts parts,
                        StateEncodingCache* cache = nullptr);

// Why a file's bytes were not taken.
enum class StateDecodeProblem : std::uint8_t {
    None,         // read whole: `state` holds what the file held
    Damaged,      // not the form above, truncated, or the checksum differs
    NewerVersion, // a version this program does not know
};

// Reads the bytes into `state`, which is left empty unless the whole file
// read well.
StateDecodeProblem decodeState(std::string_view bytes, SavedState& state);

// The zlib CRC-32 of bytes.
std::uint32_t stateChecksum(std::string_view bytes);

} // namespace rirezi
