#pragma once
// Shared by the fuzz targets: a hard failure that libFuzzer reports as a
// crash with the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rirezi::fuzz {

[[noreturn]] inline void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "invariant broken: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace rirezi::fuzz
