// The state across runs without windows: what a start reads, files that
// cannot be trusted (each set aside, never deleted, an empty start, the
// message once), what a write skips, and the temporary files of killed
// writes. Each test works in a folder of its own.
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/entry.h"
#include "shell/core/key_routing.h"
#include "shell/core/state_keeper.h"
#include "store/state_file.h"
#include "tests/support/quiet_diagnostics.h"
#include "tests/support/working_folder.h"

namespace rirezi {
namespace {

using testing::entryNames;
using testing::fileBytes;
using testing::putFile;

constexpr const char* STATE = "RIREZI.STATE";
constexpr const char* ASIDE = "RIREZI.STATE.damaged";
const std::string ERROR_TITLE = "RIREZI.STATE Error:            ";

class StateKeeperTest : public ::testing::Test {
  protected:
    // A new run: a fresh calculator reading the state file.
    StateLoad start() {
        initCalculator(calc);
        keeper = {};
        keeper.path = STATE;
        return loadState(calc, keeper);
    }
    void type(const std::string& text) {
        for (const char c : text) {
            KeyEvent event;
            event.character = true;
            event.ch = static_cast<unsigned char>(c);
            handleKeyboard(calc, shell, event);
        }
    }
    void enterKey() { clickKey(calc, shell, KEY_ENTER); }
    // A state file the program wrote: 1, 'X+1' and X stored as 5.
    std::string goodFile() {
        start();
        type("5 'X' STO 1 'X+1'");
        enterKey();
        EXPECT_TRUE(saveState(calc, keeper, StateParts::All).ok());
        return fileBytes(STATE);
    }
    bool emptyStart() const { return calc.stack.depth() == 0 && calc.variables.depth() == 0; }

    testing::CapturedDiagnostics diagnostics;
    testing::WorkingFolder folder;
    Calculator calc;
    ShellState shell;
    StateKeeper keeper;
};

TEST_F(StateKeeperTest, AStartRestoresWhatWasWritten) {
    EXPECT_EQ(start(), StateLoad::Fresh);
    type("5 'X' STO 1 'X+1'");
    enterKey();
    type("2 'A'"); // left open
    const auto shown = calc.displayLines;
    ASSERT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    EXPECT_EQ(start(), StateLoad::Restored);
    EXPECT_EQ(calc.displayLines, shown);
    EXPECT_EQ(calc.variables.depth(), 1);
    EXPECT_FALSE(stateChanged(calc, keeper));
    EXPECT_EQ(entryNames(), std::vector<std::string>{STATE});
}

TEST_F(StateKeeperTest, NoPathReadsAndWritesNothing) {
    initCalculator(calc);
    keeper = {};
    putFile(STATE, "anything");
    EXPECT_EQ(loadState(calc, keeper), StateLoad::Off);
    type("1");
    EXPECT_FALSE(stateChanged(calc, keeper));
    EXPECT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    EXPECT_EQ(fileBytes(STATE), "anything");
}

// A write follows a change of the stack, the variables or the command
// line, and is skipped when the bytes would be the same.
TEST_F(StateKeeperTest, WritesFollowChangesOnly) {
    start();
    EXPECT_FALSE(stateChanged(calc, keeper));
    type("1");
    EXPECT_TRUE(stateChanged(calc, keeper)); // the command line alone
    ASSERT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    EXPECT_FALSE(stateChanged(calc, keeper));
    enterKey();
    EXPECT_TRUE(stateChanged(calc, keeper));
    ASSERT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    struct stat before {};
    ASSERT_EQ(::stat(STATE, &before), 0);
    enterKey(); // DUP, then DROP: nothing changed
    drop(calc);
    EXPECT_FALSE(stateChanged(calc, keeper));
    ObjectPtr top = calc.stack.pop(); // pushed again: the same object, a new serial
    calc.stack.push(std::move(top));
    EXPECT_TRUE(stateChanged(calc, keeper));
    ASSERT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    struct stat after {};
    ASSERT_EQ(::stat(STATE, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // not written again
    EXPECT_FALSE(stateChanged(calc, keeper));
}

// Every kind of file that cannot be trusted: set aside whole under another
// name, an empty start, the reason on the error lines until the next key.
TEST_F(StateKeeperTest, FilesNotTrustedAreSetAside) {
    const struct {
        const char* name;
        std::function<void(const std::string& good)> make;
        const char* message;
    } rows[] = {
        {"a flipped byte",
         [](const std::string& good) {
             std::string bad = good;
             bad[bad.size() / 2] ^= 0x20;
             putFile(STATE, bad);
         },
         "Damaged File Set Aside"},
        {"cut short",
         [](const std::string& good) { putFile(STATE, good.substr(0, good.size() - 3)); },
         "Damaged File Set Aside"},
        {"empty", [](const std::string&) { putFile(STATE, ""); }, "Damaged File Set Aside"},
        {"another program's", [](const std::string&) { putFile(STATE, "[RIREZI]\nx=1\n"); },
         "Damaged File Set Aside"},
        {"a newer version",
         [](const std::string& good) {
             std::string newer = good;
             newer[13] = 2;
             putFile(STATE, newer);
         },
         "Newer File Set Aside"},
        {"a folder",
         [](const std::string&) {
             std::filesystem::create_directory(STATE);
             putFile(std::string(STATE) + "/inside", "kept");
         },
         "Not A File, Set Aside"},
        {"a pipe", [](const std::string&) { ::mkfifo(STATE, 0644); }, "Not A File, Set Aside"},
        {"huge",
         [](const std::string& good) {
             putFile(STATE, good);
             ::truncate(STATE, off_t(store::STATE_SIZE_LIMIT) + 1);
         },
         "Too Large, Set Aside"},
        {"a link to itself", [](const std::string&) { ::symlink(STATE, STATE); },
         "Unreadable, Set Aside"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(STATE);
        std::filesystem::remove_all(ASIDE);
        const std::string good = goodFile();
        std::filesystem::remove(STATE);
        row.make(good);
        struct stat made {};
        ASSERT_EQ(::lstat(STATE, &made), 0);
        const std::string bytes = S_ISREG(made.st_mode) ? fileBytes(STATE) : std::string();

        EXPECT_EQ(start(), StateLoad::SetAside);
        EXPECT_TRUE(emptyStart());
        EXPECT_EQ(calc.displayLines[0], ERROR_TITLE);
        EXPECT_EQ(calc.displayLines[1], row.message);
        EXPECT_EQ(entryNames(), std::vector<std::string>{ASIDE});
        struct stat aside {};
        ASSERT_EQ(::lstat(ASIDE, &aside), 0);
        EXPECT_EQ(aside.st_ino, made.st_ino); // the very file
        if (S_ISREG(made.st_mode)) {
            EXPECT_EQ(fileBytes(ASIDE), bytes);
        }
        if (S_ISDIR(made.st_mode)) {
            EXPECT_EQ(fileBytes(std::string(ASIDE) + "/inside"), "kept");
        }

        type("1"); // the next key rebuilds the lines
        EXPECT_EQ(calc.displayLines[1].substr(0, 3), "RAD");
        // The state is written anew and read back; the message is not
        // shown again.
        ASSERT_TRUE(saveState(calc, keeper, StateParts::All).ok());
        EXPECT_EQ(start(), StateLoad::Restored);
        EXPECT_NE(calc.displayLines[0], ERROR_TITLE);
    }
}

TEST_F(StateKeeperTest, AnUnreadableFileIsSetAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    putFile(STATE, goodFile());
    ::chmod(STATE, 0);
    EXPECT_EQ(start(), StateLoad::SetAside);
    EXPECT_EQ(calc.displayLines[1], "Unreadable, Set Aside");
    EXPECT_TRUE(emptyStart());
    EXPECT_EQ(entryNames(), std::vector<std::string>{ASIDE});
}

// Files set aside before are never replaced: the next free name is taken;
// with none free the file stays where it is and is never written over.
TEST_F(StateKeeperTest, FilesSetAsideAreNeverReplaced) {
    putFile(ASIDE, "first");
    putFile(STATE, "second");
    EXPECT_EQ(start(), StateLoad::SetAside);
    EXPECT_EQ(fileBytes(ASIDE), "first");
    EXPECT_EQ(fileBytes(std::string(ASIDE) + "-2"), "second");

    for (int n = 3; n < 1000; ++n)
        putFile(std::string(ASIDE) + "-" + std::to_string(n), "taken");
    putFile(STATE, "third");
    EXPECT_EQ(start(), StateLoad::Kept);
    EXPECT_EQ(calc.displayLines[1], "Bad File Left As It Is");
    EXPECT_TRUE(emptyStart());
    type("1");
    enterKey();
    EXPECT_FALSE(stateChanged(calc, keeper));
    EXPECT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    EXPECT_EQ(fileBytes(STATE), "third");
}

// A write killed part way leaves its temporary file, which the next start
// removes; one that a write in progress holds stays.
TEST_F(StateKeeperTest, AStartRemovesTheTemporaryFilesOfKilledWrites) {
    putFile(STATE, goodFile());
    putFile("RIREZI.STATE.a1b2C3", "killed");
    putFile("RIREZI.STATE.x9y8z7", "in progress");
    putFile("RIREZI.STATE.other", "not a temporary file");
    const int held = ::open("RIREZI.STATE.x9y8z7", O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(start(), StateLoad::Restored);
    EXPECT_EQ(entryNames(),
              (std::vector<std::string>{STATE, "RIREZI.STATE.other", "RIREZI.STATE.x9y8z7"}));
    ::close(held);
    type("2");
    ASSERT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    EXPECT_EQ(entryNames(), (std::vector<std::string>{STATE, "RIREZI.STATE.other"}));
}

TEST_F(StateKeeperTest, AWriteThatFailsSaysWhyAndKeepsTheChange) {
    start();
    std::filesystem::create_directory(STATE); // made after the start
    type("1");
    const store::ProfileOutcome saved = saveState(calc, keeper, StateParts::All);
    EXPECT_EQ(saved.problem, store::ProfileProblem::NotAFile);
    EXPECT_TRUE(stateChanged(calc, keeper));
    std::filesystem::remove(STATE);
    EXPECT_TRUE(saveState(calc, keeper, StateParts::All).ok());
    EXPECT_FALSE(stateChanged(calc, keeper));
}

TEST_F(StateKeeperTest, TheFileLivesInTheFolderGiven) {
    EXPECT_EQ(stateFilePath(""), "RIREZI.STATE");
    EXPECT_EQ(stateFilePath("/a/b"), "/a/b/RIREZI.STATE");
    EXPECT_EQ(stateFilePath("/a/b/"), "/a/b/RIREZI.STATE");
}

} // namespace
} // namespace rirezi
