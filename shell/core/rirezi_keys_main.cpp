// rirezi-keys: the calculator driven by a script on standard input.
//
//   rirezi-keys [--state-dir DIR] [--state-delay MS] < script
//
// --state-dir keeps the calculator's state in DIR/RIREZI.STATE as the
// desktop program keeps it; without it no file is read or written.
// --state-delay is how long after a change the state is written.
#include <charconv>
#include <iostream>
#include <string_view>

#include "objects/diagnostics.h"
#include "shell/core/key_script.h"

namespace {

constexpr const char* USAGE = "usage: rirezi-keys [--state-dir DIR] [--state-delay MS] < script\n";

bool readOptions(int argc, char** argv, rirezi::KeyScriptOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        if (arg == "--state-dir" && !value.empty()) {
            options.stateFolder = value;
        } else if (arg == "--state-delay") {
            long ms = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), ms);
            if (ec != std::errc() || end != value.data() + value.size() || ms < 0) return false;
            options.delayMilliseconds = ms;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    rirezi::KeyScriptOptions options;
    if (!readOptions(argc, argv, options)) {
        std::cerr << USAGE;
        return 2;
    }
    const int status = rirezi::runKeyScript(std::cin, std::cout, std::cerr, options);
    rirezi::flushDiagnostics();
    return status;
}
