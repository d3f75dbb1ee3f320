// A calculator killed at random moments while it works: the next start
// restores a state that was on screen at some moment of that run (or the
// one it started from), and leaves no temporary file behind. The
// calculator is rirezi-keys writing its state after every key that changes
// it (--state-delay 0), so that kills land in the middle of writes; each
// run's states are those a whole run of the same keys from the same state
// shows, key by key.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/working_folder.h"

extern char** environ;

namespace rirezi {
namespace {

namespace fs = std::filesystem;

// Fewer under the sanitizers, where each run takes several times as long.
#if defined(__SANITIZE_ADDRESS__)
constexpr int KILLS = 100;
#else
constexpr int KILLS = 300;
#endif
constexpr const char* STATE = "RIREZI.STATE";
const std::string HOME_LINE = "|{ HOME }                      |";

// The keys of one run, one action each, every one followed by show and
// vars: numbers, a string, expressions that grow, STO, DUP, arithmetic, an
// open line left at the end.
std::string script() {
    std::vector<std::string> actions;
    const auto chars = [&actions](const std::string& text) {
        for (const char c : text)
            actions.push_back(c == ' ' ? "char space" : std::string("char ") + c);
    };
    const auto key = [&actions](int id) { actions.push_back("key " + std::to_string(id)); };
    chars("1.5 2");
    key(1);    // ENTER
    key(3016); // +
    chars("'X+Y' 'A' STO \"s t\"");
    key(1);
    for (int i = 0; i < 3; ++i) {
        chars("'A' RCL");
        key(1);
        key(3016); // the expression grows
        chars("'B' STO");
        key(1);
        chars("'B' RCL");
        key(1);
    }
    chars("7 'C' STO 9");
    key(1);
    chars("DUP * 12 'N");
    std::string text = "show\nvars\n"; // the state it starts from
    for (const std::string& action : actions)
        text += action + "\nshow\nvars\n";
    return text;
}

// rirezi-keys with the state in `folder`, the script on its standard input;
// its standard output into `output` (when given) or nowhere.
pid_t startDriver(const fs::path& folder, int& input, bool keepOutput, int& output) {
    int in[2], out[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0) return -1;
    if (keepOutput && ::pipe2(out, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    if (keepOutput)
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string dir = folder.string();
    const char* argv[] = {RIREZI_KEYS, "--state-dir", dir.c_str(), "--state-delay", "0", nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, RIREZI_KEYS, &actions, nullptr, const_cast<char**>(argv), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    input = in[1];
    if (keepOutput) ::close(out[1]);
    output = out[0];
    return pid;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// A whole run: what it prints.
std::string runWhole(const fs::path& folder, const std::string& input) {
    int in = -1, out = -1;
    const pid_t pid = startDriver(folder, in, true, out);
    if (pid < 0) return {};
    std::thread feeder([in, &input] {
        writeAll(in, input);
        ::close(in);
    });
    std::string printed;
    char buffer[65536];
    for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;)
        printed.append(buffer, std::size_t(n));
    feeder.join();
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return printed;
}

// The states a run printed: each display's stack and command line (lines
// 2 to 6 of seven: lines 0 and 1 show the keys' errors and shifts, which
// do not last) with the variables listed after it.
std::vector<std::string> statesShown(const std::string& printed) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = printed.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(printed.substr(at, end - at));
    std::vector<std::string> states;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 2 < lines.size() && lines[i + 2] == HOME_LINE && i + 7 <= lines.size()) {
            std::string state;
            for (std::size_t k = i + 2; k < i + 7; ++k)
                state += lines[k] + '\n';
            states.push_back(state);
            i += 6;
        } else if (!states.empty()) {
            states.back() += lines[i] + '\n';
        }
    }
    return states;
}

fs::path scratchFolder() {
    const fs::path shm = "/dev/shm"; // the writes' syncs cost nothing there
    return ::access(shm.c_str(), W_OK) == 0 ? shm : fs::temp_directory_path();
}

TEST(StateKillTest, AKillNeverLosesMoreThanTheStateOnScreen) {
    std::string pattern = (scratchFolder() / "rirezi-kill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern, killed = root / "killed", whole = root / "whole";
    fs::create_directory(killed);
    fs::create_directory(whole);
    const std::string keys = script();
    std::mt19937 random(20261218);
    int restoredMidRun = 0;
    for (int round = 0; round < KILLS; ++round) {
        // The same keys from the same state, run whole: every state shown.
        fs::remove(whole / STATE);
        if (fs::exists(killed / STATE)) fs::copy_file(killed / STATE, whole / STATE);
        const auto started = std::chrono::steady_clock::now();
        const std::vector<std::string> shown = statesShown(runWhole(whole, keys));
        const auto took = std::chrono::steady_clock::now() - started;
        ASSERT_GT(shown.size(), 1u);

        int in = -1, out = -1;
        const pid_t pid = startDriver(killed, in, false, out);
        ASSERT_GT(pid, 0);
        writeAll(in, keys);
        ::close(in);
        const auto waitFor = std::chrono::duration_cast<std::chrono::microseconds>(took) *
                             std::uniform_real_distribution<double>(0.0, 1.2)(random);
        std::this_thread::sleep_for(waitFor);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        const std::vector<std::string> restored = statesShown(runWhole(killed, "show\nvars\n"));
        ASSERT_EQ(restored.size(), 1u);
        bool found = false;
        for (std::size_t k = 0; k < shown.size() && !found; ++k) {
            found = restored.front() == shown[k];
            if (found && k > 0 && k + 1 < shown.size()) ++restoredMidRun;
        }
        ASSERT_TRUE(found) << "round " << round << " restored\n" << restored.front();
        EXPECT_EQ(testing::entryNames(killed.string()), std::vector<std::string>{STATE})
            << "round " << round;
    }
    // The kills fell in the middle of runs, not only before or after them.
    EXPECT_GT(restoredMidRun, KILLS / 10);
    fs::remove_all(root);
}

} // namespace
} // namespace rirezi
