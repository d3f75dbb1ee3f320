#include "engine/typed_names.h"

#include <array>

#include "engine/command_help.h"
#include "engine/entry.h"
#include "engine/modes.h"
#include "engine/stack_display.h"
#include "engine/wrappers.h"

namespace rirezi {

namespace {

// The face's operations by their names on the face, in TypedOperation order.
constexpr std::array<const char*, TYPED_OPERATION_COUNT> kOperationNames{{
    "DUP",  // TYPED_DUP
    "DROP", // TYPED_DROP
    "SWAP", // TYPED_SWAP
    "CLR",  // TYPED_CLR
    "NEG",  // TYPED_NEG: the +/- key with no command line
    "HEX",  // TYPED_HEX
    "DEC",  // TYPED_DEC
    "OCT",  // TYPED_OCT
    "BIN",  // TYPED_BIN
    "DEG",  // TYPED_DEG: sets degrees
    "RAD",  // TYPED_RAD: sets radians (the RAD key switches between the two)
    "GRAD", // TYPED_GRAD: sets grades
}};

// Spellings for names the command page or the face writes with characters
// that are awkward to type, and the face's labels for a few commands.
// clang-format off
constexpr CommandWordAlias kAliases[] = {
    {"->Q",    codeOf(CMD_TOQ)},   // the face's "→Q"
    {"R->B",   codeOf(CMD_RTOB)},  // R→B
    {"B->R",   codeOf(CMD_BTOR)},  // B→R
    {"SQRT",   codeOf(CMD_ROOT)},  // the face's "√x"
    {"\xFB",   codeOf(CMD_ROOT)},  // √ itself, as the keyboard types it
    {"ALOG",   codeOf(CMD_ALOG)},  // 10^
};
// clang-format on

// Whether `word` is the name text of a command as the command page shows
// it: without blanks and without a trailing "()" (commandName, compared in
// place so that reading a line makes no copies).
bool spelledAs(std::string_view word, std::string_view text) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') continue;
        if (text.substr(i) == "()" && i > 0) break;
        if (at >= word.size() || word[at] != text[i]) return false;
        ++at;
    }
    return at == word.size();
}

// The longest spelling of all: longer words are names at once.
constexpr std::size_t kLongestSpelling = 8;

bool tooFew(Calculator& calc, const char* name, int needed) {
    if (calc.stack.depth() >= needed) return false;
    showError(calc, name, TOO_FEW_ARGUMENTS);
    redrawStack(calc, 1, 4);
    return true;
}

bool runOperation(Calculator& calc, TypedOperation op) {
    const char* name = kOperationNames[op];
    switch (op) {
    case TYPED_DUP:
        if (tooFew(calc, name, 1)) return false;
        if (calc.stack.full()) {
            showError(calc, name, STACK_FULL);
            return false;
        }
        dup(calc);
        redrawStack(calc, 1, 4);
        return true;
    case TYPED_DROP:
        if (tooFew(calc, name, 1)) return false;
        drop(calc);
        return true;
    case TYPED_SWAP:
        if (tooFew(calc, name, 2)) return false;
        swapLevels(calc);
        return true;
    case TYPED_CLR: clearStack(calc); return true;
    case TYPED_NEG:
        if (tooFew(calc, name, 1)) return false;
        signKey(calc); // with no command line open: negates level 1
        return true;
    case TYPED_HEX:
    case TYPED_DEC:
    case TYPED_OCT:
    case TYPED_BIN: setBinaryBase(calc, op - TYPED_HEX + 1); return true;
    case TYPED_DEG: setAngleUnit(calc, AngleUnit::Degrees); return true;
    case TYPED_RAD: setAngleUnit(calc, AngleUnit::Radians); return true;
    case TYPED_GRAD: setAngleUnit(calc, AngleUnit::Grades); return true;
    case TYPED_OPERATION_COUNT: break;
    }
    return true;
}

} // namespace

static_assert(TYPED_DEC - TYPED_HEX == 1 && TYPED_BIN - TYPED_HEX == 3,
              "the bases in the order setBinaryBase numbers them");

TypedCode commandWordCode(std::string_view word) {
    if (word.empty() || word.size() > kLongestSpelling) return NOT_A_COMMAND;
    for (int id = 0; id < COMMAND_COUNT; ++id)
        if (spelledAs(word, commandEntry(CommandId(id)).name)) return codeOf(CommandId(id));
    for (int op = 0; op < TYPED_OPERATION_COUNT; ++op)
        if (word == kOperationNames[op]) return codeOf(TypedOperation(op));
    for (const CommandWordAlias& alias : kAliases)
        if (word == alias.spelling) return alias.code;
    return NOT_A_COMMAND;
}

bool runCommandWord(Calculator& calc, TypedCode code) {
    // A command's error is titled with its name as the command page shows it.
    if (code >= 0 && code < COMMAND_COUNT)
        return runCommandTitled(calc, CommandId(code), commandName(CommandId(code)));
    if (code >= COMMAND_COUNT && code < COMMAND_COUNT + TYPED_OPERATION_COUNT)
        return runOperation(calc, TypedOperation(code - COMMAND_COUNT));
    return true;
}

std::string_view typedOperationName(TypedOperation op) { return kOperationNames.at(op); }

std::span<const CommandWordAlias> commandWordAliases() { return kAliases; }

} // namespace rirezi
