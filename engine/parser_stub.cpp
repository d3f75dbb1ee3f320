// Placeholder until the grammar lands: every parse fails.
#include "engine/parser.h"

namespace rirezi {

int parseCommandLine(CommandParser&) { return PARSE_ERROR; }
AlgebraicPtr fromText(const std::string&) { return nullptr; }
ObjectPtr symbolicFromText(const std::string&) { return makeError(); }

} // namespace rirezi
