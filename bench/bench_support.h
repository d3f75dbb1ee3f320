#pragma once
// A sink for the diagnostic lines, so benchmarks measure the work and not
// the terminal.

#include <ostream>
#include <streambuf>

#include "objects/diagnostics.h"

namespace rirezi::bench {

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

inline void silenceDiagnostics() {
    static NullBuffer buffer;
    static std::ostream sink(&buffer);
    setDiagnosticStream(&sink);
}

} // namespace rirezi::bench
