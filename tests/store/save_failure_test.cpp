// Saves that cannot be made answer why, leave what was there as it was and
// leave no temporary file; saves that are made keep the file's owner and
// mode, and clear away what saves killed part way left behind.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "store/profile.h"
#include "store/profile_data.h"
#include "tests/support/working_folder.h"

namespace rirezi::store {
namespace {

using testing::entryNames;
using testing::fileBytes;
using testing::putFile;
using Names = std::vector<std::string>;

constexpr const char* APP = "RIREZI";
constexpr const char* PROFILE = "RIREZI.INI";

// What the program does to save: open, write a key, commit.
ProfileOutcome save(const std::string& path, std::string_view value = "1") {
    ProfileStore profiles;
    ProfileOutcome opened;
    const ProfileHandle profile = profiles.open(path, &opened);
    if (!profile) return opened;
    writeProfileData(profiles, profile, APP, "SaveOnExit", value.data(), value.size(), 1);
    return profiles.commit(profile);
}

// The value under SaveOnExit in the file at path; none when the file does
// not open or lacks it.
std::optional<std::string> savedValue(const std::string& path) {
    ProfileStore profiles;
    const ProfileHandle profile = profiles.open(path);
    const std::optional<std::string> value = profiles.read(profile, APP, "SaveOnExit");
    profiles.close(profile);
    return value;
}

// Names in folder made like a temporary file of the profile.
std::size_t temporaryCount(const std::string& folder = ".") {
    std::size_t count = 0;
    for (const std::string& name : entryNames(folder))
        count += name.size() == std::string(PROFILE).size() + 7 && name.starts_with(PROFILE);
    return count;
}

void setAge(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{std::time(nullptr) - seconds, 0},
                               {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

using Problem = ProfileProblem;

// The bytes of a regular file; never opens a pipe, which would block.
std::string regularBytes(const std::string& path) {
    return std::filesystem::is_regular_file(path) ? fileBytes(path) : "<not a file>";
}

// Each way a save cannot be made: the problem it answers, and that
// neither the old file nor its folder changed.
TEST(SaveFailureTest, EachFailureSaysWhy) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string path;
        std::size_t valueSize;
        Problem problem;
        int error;         // -1: any
        bool rootBypasses; // the superuser writes there all the same
    };
    const std::string big((1 << 20) + 1, '\0');
    const Case cases[] = {
        {"a read-only folder without a profile", [] { ::mkdir("ro", 0555); }, "ro/RIREZI.INI", 1,
         Problem::FolderNotWritable, EACCES, true},
        {"a read-only folder with a profile",
         [] {
             ::mkdir("ro", 0755);
             putFile("ro/RIREZI.INI", "[RIREZI]\n");
             ::chmod("ro", 0555);
         },
         "ro/RIREZI.INI", 1, Problem::FolderNotWritable, EACCES, true},
        {"a read-only profile (0444)",
         [] {
             putFile(PROFILE, "[RIREZI]\n");
             ::chmod(PROFILE, 0444);
         },
         PROFILE, 1, Problem::NotWritable, EACCES, true},
        {"a folder named RIREZI.INI", [] { ::mkdir(PROFILE, 0755); }, PROFILE, 1, Problem::NotAFile,
         -1, false},
        {"a pipe named RIREZI.INI", [] { ::mkfifo(PROFILE, 0644); }, PROFILE, 1, Problem::NotAFile,
         -1, false},
        {"a device under the name", [] { ::symlink("/dev/null", PROFILE); }, PROFILE, 1,
         Problem::NotAFile, -1, false},
        {"a profile over 1 MiB",
         [] {
             putFile(PROFILE, "");
             ::truncate(PROFILE, (1 << 20) + 1);
         },
         PROFILE, 1, Problem::TooLarge, -1, false},
        {"a rewrite over 1 MiB", [] { putFile(PROFILE, "[RIREZI]\n"); }, PROFILE, 1 << 20,
         Problem::TooLarge, -1, false},
        {"a folder that is not there", [] {}, "absent/RIREZI.INI", 1, Problem::SystemError, ENOENT,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootBypasses && ::geteuid() == 0) continue; // root writes anywhere
        testing::WorkingFolder folder;
        c.setUp();
        const Names before = entryNames();
        const std::string bytesBefore = regularBytes(c.path);
        const ProfileOutcome outcome = save(c.path, std::string(c.valueSize, 'x'));
        EXPECT_EQ(outcome.problem, c.problem);
        if (c.error >= 0) {
            EXPECT_EQ(outcome.error, c.error);
        }
        EXPECT_TRUE(outcome.path.ends_with(c.path)) << outcome.path;
        EXPECT_TRUE(std::filesystem::path(outcome.path).is_absolute());
        EXPECT_EQ(entryNames(), before);
        EXPECT_EQ(regularBytes(c.path), bytesBefore);
        if (std::filesystem::exists("ro")) {
            EXPECT_EQ(temporaryCount("ro"), 0u);
            ::chmod("ro", 0755); // for the folder to go
        }
    }
}

// A limit on the size of the files the process writes (ulimit -f) fails
// the write itself when SIGXFSZ is ignored, as the program does: the
// child answers the problem and the error it met.
TEST(SaveFailureTest, AFileSizeLimitFailsTheWrite) {
    testing::WorkingFolder folder;
    ASSERT_TRUE(save(PROFILE).ok());
    const std::string before = fileBytes(PROFILE);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small = {1024, 1024};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(100);
        const ProfileOutcome outcome = save(PROFILE, std::string(4096, 'x'));
        ::_exit(outcome.problem == Problem::FileSizeLimit && outcome.error == EFBIG
                    ? 0
                    : 1 + int(outcome.problem));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fileBytes(PROFILE), before);
    EXPECT_EQ(entryNames(), Names{PROFILE});
}

// A replaced file keeps its mode, and its owner and group where the
// system lets the program give them (any owner for the superuser).
TEST(SaveFailureTest, AReplacedFileKeepsItsOwnerAndMode) {
    const mode_t modes[] = {0600, 0640, 0604, 0666, 0660};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        testing::WorkingFolder folder;
        ASSERT_TRUE(putFile(PROFILE, "[RIREZI]\n"));
        ASSERT_EQ(::chmod(PROFILE, mode), 0);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(PROFILE, 1234, 5678), 0);
        }
        struct stat before {
        }, after{};
        ASSERT_EQ(::stat(PROFILE, &before), 0);
        ASSERT_TRUE(save(PROFILE).ok());
        ASSERT_EQ(::stat(PROFILE, &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino); // replaced, not written in place
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(savedValue(PROFILE), "1");
    }
}

// Temporary files of the profile's own pattern older than a minute are
// what killed saves left: the next save removes them. Younger ones may be
// another instance's save in progress, and other names are not its own.
TEST(SaveFailureTest, StaleTemporaryFilesGoFreshOnesStay) {
    testing::WorkingFolder folder;
    struct Entry {
        const char* name;
        std::time_t age;
        bool folder;
        bool stays;
    };
    const Entry entries[] = {
        {"RIREZI.INI.a1B2c3", 120, false, false},
        {"RIREZI.INI.zzzzzz", 3600 * 24, false, false},
        {"RIREZI.INI.fresh1", 0, false, true},
        {"RIREZI.INI.young9", STALE_TEMPORARY_SECONDS / 2, false, true},
        {"RIREZI.INI.old", 120, false, true},    // not six characters
        {"RIREZI.INI.ab-cd!", 120, false, true}, // not letters and digits
        {"OTHER.INI.a1B2c3", 120, false, true},  // another file's
        {"RIREZI.INI.dir123", 120, true, true},  // not a file
    };
    Names expected = {PROFILE};
    for (const Entry& e : entries) {
        if (e.folder) {
            ASSERT_EQ(::mkdir(e.name, 0755), 0);
        } else
            ASSERT_TRUE(putFile(e.name, "half a profile"));
        setAge(e.name, e.age);
        if (e.stays) expected.push_back(e.name);
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(save(PROFILE).ok());
    EXPECT_EQ(entryNames(), expected);
}

// A child saves over and over and is killed at random moments: after
// each kill the profile opens whole, with the old value or a new one, and
// at most the killed save's own temporary file is left; aged, it goes with
// the next save.
TEST(SaveFailureTest, KilledSavesLeaveAWholeProfileAndNoPile) {
    testing::WorkingFolder folder;
    const std::size_t valueSize = 64 * 1024; // many writes per save
    ASSERT_TRUE(save(PROFILE, std::string(valueSize, 'a')).ok());
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delay(0, 3000);
    for (int kill = 0; kill < 150; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int i = 0; i < 100000; ++i) {
                const char letter = char('a' + (kill + i) % 26);
                if (!save(PROFILE, std::string(valueSize, letter)).ok()) ::_exit(1);
                if (i == 0 && ::write(ready[1], "r", 1) != 1) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1; // one whole save done
        ::close(ready[0]);
        ::usleep(useconds_t(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the child failed before its first save: " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        const std::optional<std::string> value = savedValue(PROFILE);
        ASSERT_TRUE(value);
        ASSERT_EQ(value->size(), valueSize);
        ASSERT_EQ(value->find_first_not_of(value->front()), std::string::npos);
        ASSERT_LE(temporaryCount(), 1u);
        for (const std::string& name : entryNames()) // as though a minute passed
            if (name != PROFILE) setAge(name, 2 * STALE_TEMPORARY_SECONDS);
    }
    ASSERT_TRUE(save(PROFILE).ok());
    EXPECT_EQ(entryNames(), Names{PROFILE});
}

} // namespace
} // namespace rirezi::store
