#pragma once
// Shared by the fuzz targets: a sink for the diagnostic lines and a hard
// failure that libFuzzer reports as a crash with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <ostream>
#include <streambuf>

#include "objects/diagnostics.h"

namespace rirezi::fuzz {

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

[[noreturn]] inline void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "invariant broken: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace rirezi::fuzz
