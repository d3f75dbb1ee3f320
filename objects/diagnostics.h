#pragma once
// Where the diagnostic "CA -> " lines of expression copies go. The standard
// error stream unless a test or a benchmark points it elsewhere.

#include <ostream>

namespace rirezi {

std::ostream& diagnosticStream();
// Returns the previous stream; nullptr restores the standard error stream.
std::ostream* setDiagnosticStream(std::ostream* stream);

} // namespace rirezi
