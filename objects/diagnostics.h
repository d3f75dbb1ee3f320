#pragma once
// Where the diagnostic "CA -> " lines of expression copies go. The standard
// error stream unless a test or a benchmark points it elsewhere.

#include <ostream>

namespace rirezi {

std::ostream& diagnosticStream();
// Returns the previous stream; nullptr restores the standard error stream.
std::ostream* setDiagnosticStream(std::ostream* stream);

// Sends the diagnostic lines nowhere (benchmarks and fuzzers measure and
// test the work, not the terminal).
void discardDiagnostics();

} // namespace rirezi
