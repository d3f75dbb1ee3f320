#pragma once
// The commands in words, beside the command table (engine/commands.h): what
// each does and what it takes, for the key descriptions, the tooltips and
// the manual's command reference, which are all made from this one table.

#include <string>

#include "engine/commands.h"

namespace rirezi {

struct CommandHelp {
    CommandId id;
    const char* does;      // one line, lower case: "sine of level 1"
    const char* arguments; // what the levels hold: "level 1: angle"
    const char* example;   // a command line to enter before the command runs
};

const CommandHelp& commandHelp(CommandId id);

// The name as the user reads it: the name text without its blanks and
// without a trailing "()" ("SIN", "MINR", "10^").
std::string commandName(CommandId id);

// "SIN: sine of level 1".
std::string commandSummary(CommandId id);

} // namespace rirezi
