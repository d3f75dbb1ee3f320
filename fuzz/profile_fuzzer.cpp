// Arbitrary bytes as "RIREZI.INI". readProfile takes what it can make sense
// of and never writes; writeProfile then stores the fields it read, so that
// a fresh run reads the same fields back, and the rewritten file keeps every
// other value the file held. The profile runs through the program's own
// profile code on the profile store, without any window system, in a folder
// of its own (in memory where /dev/shm exists, as every input writes the
// file several times).
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/calculator.h"
#include "engine/settings.h"
#include "engine/stack_display.h"
#include "fuzz/fuzz_support.h"
#include "objects/diagnostics.h"
#include "objects/real_object.h"
#include "objects/simple_objects.h"
#include "shell/core/profile.h"
#include "store/profile.h"
#include "store/profile_format.h"

using namespace rirezi;
using rirezi::fuzz::fail;

namespace {

std::filesystem::path folder;
std::filesystem::path startFolder; // where the fuzzer was started

// With -jobs or -workers, libFuzzer starts each job with its output sent to
// fuzz-N.log in the current folder, which by then is this run's own: the
// logs go back to where the fuzzer was started before the folder goes.
void keepJobLogs() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("fuzz-", 0) != 0 || !name.ends_with(".log")) continue;
        std::filesystem::copy_file(entry.path(), startFolder / name,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

void removeFolder() {
    keepJobLogs();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void enterOwnFolder() {
    const std::filesystem::path shm = "/dev/shm";
    std::string pattern =
        ((::access(shm.c_str(), W_OK) == 0) ? shm : std::filesystem::temp_directory_path()) /
        "rirezi-profile-fuzz-XXXXXX";
    startFolder = std::filesystem::current_path();
    if (!::mkdtemp(pattern.data()) || ::chdir(pattern.c_str()) != 0) fail("folder", pattern);
    folder = pattern;
    std::atexit(removeFolder);
}

void writeFile(std::string_view bytes) {
    std::ofstream out(PROFILE_FILE, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) fail("writing the input", "");
}

std::string readFile() {
    std::ifstream in(PROFILE_FILE, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What one run of the program takes from the profile, and the stack drawn
// at the width and in the modes the profile set.
struct Run {
    Calculator calc;
    ShellState shell;
    int baseMode = 0, formatMode = 0, angleMode = 0;

    Run() {
        initCalculator(calc);
        resetEngineSettings();
        readProfile(calc, shell);
        baseMode = rirezi::baseMode;
        formatMode = rirezi::formatMode;
        angleMode = rirezi::angleMode;
        calc.stack.push(std::make_unique<RealObject>(-1234.5678e-9));
        calc.stack.push(std::make_unique<BinaryObject>(0xBEEF));
        redrawStack(calc, 1, 4);
    }
};

// The 22 short fields of the profile, in the order of its keys.
std::array<std::int16_t, 22> shortFields(const ShellState& s) {
    return {s.saveOnExit,
            s.windows[OwnWindow::Face].placeSaved,
            s.windows[OwnWindow::Face].x,
            s.windows[OwnWindow::Face].y,
            s.windows[OwnWindow::Parts].placeSaved,
            s.windows[OwnWindow::Parts].x,
            s.windows[OwnWindow::Parts].y,
            s.windows[OwnWindow::Base].placeSaved,
            s.windows[OwnWindow::Base].x,
            s.windows[OwnWindow::Base].y,
            s.windows[OwnWindow::Settings].placeSaved,
            s.windows[OwnWindow::Settings].x,
            s.windows[OwnWindow::Settings].y,
            s.windows[OwnWindow::Editor].placeSaved,
            s.windows[OwnWindow::Editor].x,
            s.windows[OwnWindow::Editor].y,
            s.windows[OwnWindow::Editor].cx,
            s.windows[OwnWindow::Editor].cy,
            s.displayWidthSetting,
            s.baseSetting,
            s.formatSetting,
            s.angleSetting};
}

void compare(const Run& a, const Run& b) {
    const ShellState &s = a.shell, &t = b.shell;
    const auto first = shortFields(s), second = shortFields(t);
    for (std::size_t i = 0; i < std::size(first); ++i)
        if (first[i] != second[i]) fail("short field read back differently", std::to_string(i));
    if (s.displayWidthText != t.displayWidthText) fail("display-width text", t.displayWidthText);
    if (s.digitsText != t.digitsText) fail("digits text", t.digitsText);
    if (a.calc.displayWidth != b.calc.displayWidth) fail("display width", "");
    if (a.baseMode != b.baseMode || a.formatMode != b.formatMode || a.angleMode != b.angleMode)
        fail("running modes", "");
    if (a.calc.angleState != b.calc.angleState || a.calc.displayLines != b.calc.displayLines)
        fail("angle state or display lines", "");
}

// The values the rewritten file must hold: those of the input, with the
// program's own keys as written.
store::ProfileValues expectedAfterWrite(std::string_view input, std::string_view written) {
    store::ProfileValues expected = *store::parseProfile(input);
    const store::ProfileValues own = *store::parseProfile(written);
    for (const auto& entry : own.entries())
        expected.set(entry.path, entry.bytes);
    return expected;
}

// The profile lives in the current folder, so the fuzzer works in a folder
// of its own. libFuzzer reads its arguments after this function and writes
// crash inputs relative to the current folder: the corpus folders are made
// absolute here, and crash inputs go where the fuzzer was started.
void keepPathsOfArguments(int& argc, char**& argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    bool prefixGiven = false;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        prefixGiven = prefixGiven || arg.rfind("-artifact_prefix=", 0) == 0;
        if (i > 0 && arg.front() != '-') arg = std::filesystem::absolute(arg).string();
        args.push_back(arg);
    }
    if (!prefixGiven)
        args.push_back("-artifact_prefix=" + std::filesystem::current_path().string() + "/");
    for (std::string& arg : args)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    argc = int(args.size());
    argv = pointers.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    discardDiagnostics();
    keepPathsOfArguments(*argc, *argv);
    enterOwnFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > store::PROFILE_SIZE_LIMIT) return 0; // never opened at all
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!store::parseProfile(input)) return 0; // nor is this
    writeFile(input);
    const Run first;
    if (readFile() != input) fail("reading changed the file", "");
    writeProfile(first.calc, first.shell);
    const std::string rewritten = readFile();
    const Run second;
    compare(first, second);

    // Only the program's keys change; everything else the file held stays.
    ::unlink(PROFILE_FILE);
    writeProfile(first.calc, first.shell); // the program's keys alone
    if (*store::parseProfile(rewritten) != expectedAfterWrite(input, readFile()))
        fail("a rewrite lost or changed other values", "");
    return 0;
}
