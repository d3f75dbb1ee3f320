// The profile store and its values: exact sizes, refusals, lists of texts, a
// file that is written whole or not at all, files written by other programs
// or by hand, and files that cannot be opened.

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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

class ProfileStoreTest : public ::testing::Test {
  protected:
    // Writes bytes under key, closes, and opens the file again.
    ProfileHandle reopenedWith(const char* key, std::string_view bytes) {
        ProfileHandle profile = profiles.open(PROFILE);
        writeProfileData(profiles, profile, APP, key, bytes.data(), bytes.size(), 1);
        profiles.close(profile);
        return profiles.open(PROFILE);
    }

    // The bytes stored under key, of whatever size, read through
    // readProfileData; none when absent.
    std::optional<std::string> storedBytes(ProfileHandle profile, const char* app,
                                           const char* key) const {
        const auto value = profiles.read(profile, app, key);
        if (!value) return std::nullopt;
        std::string bytes(value->size(), '?');
        if (readProfileData(profiles, profile, app, key, bytes.data(), 1, bytes.size()) != 0 &&
            !bytes.empty())
            return "<unreadable>";
        return bytes;
    }

    // Writes SaveOnExit = 1 and closes; the answer of the close.
    bool closedWithSaveOnExit(ProfileHandle profile, std::int16_t value = 1) {
        writeProfileData(profiles, profile, APP, "SaveOnExit", &value, 1, 2);
        return profiles.close(profile);
    }

    testing::WorkingFolder folder;
    ProfileStore profiles;
};

TEST_F(ProfileStoreTest, OpeningCreatesAMissingFile) {
    EXPECT_FALSE(std::filesystem::exists(PROFILE));
    const ProfileHandle profile = profiles.open(PROFILE);
    EXPECT_NE(profile, 0u);
    EXPECT_TRUE(std::filesystem::exists(PROFILE));
    EXPECT_TRUE(profiles.close(profile));
    EXPECT_EQ(profiles.open("no/such/folder/RIREZI.INI"), 0u);
}

// A value is read only as count elements of size bytes that fill it
// exactly; otherwise the buffer keeps what it held.
TEST_F(ProfileStoreTest, ReadsNeedTheExactSize) {
    struct Case {
        const char* name;
        std::optional<std::string> stored; // none: the key is absent
        std::size_t count, size;
        int result;
    };
    const Case cases[] = {
        {"two bytes as one short", std::string("\x01\x00", 2), 1, 2, 0},
        {"two bytes as two characters", std::string("\x01\x00", 2), 2, 1, 0},
        {"four bytes as a short", std::string("\x01\x00\x00\x00", 4), 1, 2, -1},
        {"one byte as a short", std::string("\x01", 1), 1, 2, -1},
        {"absent key", std::nullopt, 1, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(PROFILE);
        const ProfileHandle profile =
            c.stored ? reopenedWith("kelx", *c.stored) : profiles.open(PROFILE);
        char buffer[8] = {'?', '?', '?', '?', '?', '?', '?', '?'};
        EXPECT_EQ(readProfileData(profiles, profile, APP, "kelx", buffer, c.count, c.size),
                  c.result);
        if (c.result == 0) {
            EXPECT_EQ(std::string(buffer, c.count * c.size), *c.stored);
        } else
            EXPECT_EQ(std::string(buffer, 8), std::string(8, '?'));
        profiles.close(profile);
    }
}

TEST_F(ProfileStoreTest, Refusals) {
    const ProfileHandle profile = profiles.open(PROFILE);
    std::int16_t value = 1;
    std::vector<std::string> texts{"23"};
    EXPECT_EQ(writeProfileData(profiles, profile, nullptr, "kelx", &value, 1, 2), -1);
    EXPECT_EQ(writeProfileData(profiles, profile, APP, nullptr, &value, 1, 2), -1);
    EXPECT_EQ(writeProfileData(profiles, profile, APP, "kelx", &value, 0, 2), -1);
    EXPECT_EQ(readProfileData(profiles, profile, nullptr, "kelx", &value, 1, 2), -1);
    EXPECT_EQ(readProfileData(profiles, profile, APP, nullptr, &value, 1, 2), -1);
    EXPECT_EQ(readProfileData(profiles, profile, APP, "kelx", &value, 0, 2), -1);
    EXPECT_EQ(writeProfileTexts(profiles, profile, nullptr, "talllengde", texts), -1);
    EXPECT_EQ(writeProfileTexts(profiles, profile, APP, "talllengde", {}), -1);
    EXPECT_EQ(readProfileTexts(profiles, profile, APP, nullptr, texts, 1), -1);
    EXPECT_EQ(readProfileTexts(profiles, profile, APP, "talllengde", texts, 0), -1);
    profiles.close(profile);
    ProfileHandle reopened = profiles.open(PROFILE);
    EXPECT_EQ(readProfileData(profiles, reopened, APP, "kelx", &value, 1, 2),
              -1); // nothing was written
    profiles.close(reopened);
}

TEST_F(ProfileStoreTest, TextsEndInZeroBytes) {
    ProfileHandle profile = profiles.open(PROFILE);
    EXPECT_EQ(writeProfileTexts(profiles, profile, APP, "editorlengde", {"23", "x"}), 0);
    EXPECT_TRUE(profiles.close(profile));
    profile = profiles.open(PROFILE);
    char bytes[5] = {};
    EXPECT_EQ(readProfileData(profiles, profile, APP, "editorlengde", bytes, 5, 1), 0);
    EXPECT_EQ(std::string(bytes, 5), std::string("23\0x\0", 5));
    std::vector<std::string> texts;
    EXPECT_EQ(readProfileTexts(profiles, profile, APP, "editorlengde", texts, 1), 0);
    EXPECT_EQ(texts, Names{"23"});
    EXPECT_EQ(readProfileTexts(profiles, profile, APP, "editorlengde", texts, 5), 0);
    EXPECT_EQ(texts, (Names{"23", "x"}));
    EXPECT_EQ(readProfileTexts(profiles, profile, APP, "absent", texts, 1), -1);
    profiles.close(profile);
    // A value without a zero byte is one text.
    profile = reopenedWith("talllengde", "9");
    EXPECT_EQ(readProfileTexts(profiles, profile, APP, "talllengde", texts, 1), 0);
    EXPECT_EQ(texts, Names{"9"});
    profiles.close(profile);
}

TEST_F(ProfileStoreTest, ValuesSurviveAndNoTemporaryFileStays) {
    ProfileHandle profile = profiles.open(PROFILE);
    const std::int16_t width = 40, x = -12;
    EXPECT_EQ(writeProfileData(profiles, profile, APP, "editorwindowwidth", &width, 1, 2), 0);
    EXPECT_EQ(writeProfileData(profiles, profile, APP, "kelx", &x, 1, 2), 0);
    EXPECT_TRUE(profiles.close(profile));
    EXPECT_EQ(entryNames(), Names{PROFILE});
    ProfileStore next; // as the next run of the program
    profile = next.open(PROFILE);
    std::int16_t read = 0;
    EXPECT_EQ(readProfileData(next, profile, APP, "editorwindowwidth", &read, 1, 2), 0);
    EXPECT_EQ(read, width);
    EXPECT_EQ(readProfileData(next, profile, APP, "kelx", &read, 1, 2), 0);
    EXPECT_EQ(read, x);
    next.close(profile);
}

// A new profile replaces the old file, which is never written in place.
TEST_F(ProfileStoreTest, WritesReplaceTheFile) {
    EXPECT_TRUE(closedWithSaveOnExit(profiles.open(PROFILE), 1));
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(PROFILE, &before), 0);
    EXPECT_TRUE(closedWithSaveOnExit(profiles.open(PROFILE), 0));
    ASSERT_EQ(::stat(PROFILE, &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
}

// When the new profile cannot be written beside the old one, the old
// one stays as it was. Here the profile's folder is moved away and a
// file takes its name, which no permission lets anyone write into.
TEST_F(ProfileStoreTest, AFailedWriteLeavesTheOldProfile) {
    ASSERT_EQ(::mkdir("folder", 0755), 0);
    const std::string path = "folder/RIREZI.INI";
    EXPECT_TRUE(closedWithSaveOnExit(profiles.open(path), 1));
    const std::string before = fileBytes("folder/RIREZI.INI");
    const ProfileHandle profile = profiles.open(path);
    const std::int16_t zero = 0;
    EXPECT_EQ(writeProfileData(profiles, profile, APP, "SaveOnExit", &zero, 1, 2), 0);
    ASSERT_EQ(::rename("folder", "moved"), 0);
    ASSERT_TRUE(putFile("folder", "not a folder"));
    EXPECT_FALSE(profiles.close(profile));
    EXPECT_EQ(fileBytes("moved/RIREZI.INI"), before);
    EXPECT_EQ(entryNames("moved"), Names{PROFILE});
    EXPECT_EQ(fileBytes("folder"), "not a folder");
}

// A write that stops part way, as on a full disk, leaves the old profile
// whole and no temporary file behind. Here a limit on the size of the
// files the process writes stops it after 1 KiB.
TEST_F(ProfileStoreTest, AWriteCutShortLeavesTheOldProfile) {
    EXPECT_TRUE(closedWithSaveOnExit(profiles.open(PROFILE), 1));
    const std::string before = fileBytes(PROFILE);
    const ProfileHandle profile = profiles.open(PROFILE);
    const std::string big(4096, 'x');
    EXPECT_EQ(writeProfileData(profiles, profile, APP, "big", big.data(), big.size(), 1), 0);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a kill
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool closed = profiles.close(profile);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(closed);
    EXPECT_EQ(fileBytes(PROFILE), before);
    EXPECT_EQ(entryNames(), Names{PROFILE});
}

// Profiles written by another program or edited by hand are read as far
// as they make sense, a write to them reports its success, and what was
// read before the rewrite reads the same after it. Reading alone leaves
// the file as it was.
TEST_F(ProfileStoreTest, ForeignLayoutsReadAndWriteBack) {
    struct Case {
        const char* name;
        std::string file;
        std::optional<std::string> kelx; // none: absent
    };
    const std::string five("\x05\x00", 2);
    const Case cases[] = {
        {"byte-order mark", "\xEF\xBB\xBF[RIREZI]\nkelx=@ByteArray(\\x5\\0)\n", five},
        {"stray [ line", "[\n[RIREZI]\nkelx=@ByteArray(\\x5\\0)\n", five},
        {"header without ]", "[RIREZI\nkelx=@ByteArray(\\x5\\0)\n", five},
        {"line without =", "[RIREZI]\njust some words\nkelx=@ByteArray(\\x5\\0)\n", five},
        {"comments, blanks and CRLF",
         "; by hand\r\n\r\n[RIREZI]\r\n  kelx = @ByteArray(\\x5\\0) ; five\r\n", five},
        {"key under [General]", "[General]\nRIREZI\\kelx=@ByteArray(\\x5\\0)\n", five},
        {"key under [General] after its section",
         "[RIREZI]\nkelx=@ByteArray(\\x1\\0)\n[General]\nRIREZI\\kelx=@ByteArray(\\x5\\0)\n", five},
        {"plain text value", "[RIREZI]\nkelx=AB\n", "AB"},
        {"quoted value with ;", "[RIREZI]\nkelx=\"@ByteArray(;\\0)\"\n", std::string(";\0", 2)},
        {"unbalanced quote ends with its line", "[RIREZI]\nkely=\"oops\nkelx=@ByteArray(\\x5\\0)\n",
         five},
        {"continued line", "[RIREZI]\nkelx=@ByteArray(\\x5\\\n\\0)\n", five},
        {"@Invalid() is absent", "[RIREZI]\nkelx=@Invalid()\n", std::nullopt},
        {"binary junk", std::string("\x00\xff[\x01=\n\\\"=;\x80", 11), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(putFile(PROFILE, c.file));
        ProfileHandle profile = profiles.open(PROFILE);
        EXPECT_NE(profile, 0u);
        EXPECT_EQ(storedBytes(profile, APP, "kelx"), c.kelx);
        EXPECT_TRUE(profiles.close(profile));
        EXPECT_EQ(fileBytes(PROFILE), c.file);

        EXPECT_TRUE(closedWithSaveOnExit(profiles.open(PROFILE), 1));
        profile = profiles.open(PROFILE);
        EXPECT_EQ(storedBytes(profile, APP, "kelx"), c.kelx);
        EXPECT_EQ(storedBytes(profile, APP, "SaveOnExit"), std::string("\x01\x00", 2));
        profiles.close(profile);
    }
}

// Keys of other applications and of no application survive a rewrite.
TEST_F(ProfileStoreTest, OtherKeysSurviveARewrite) {
    ASSERT_TRUE(putFile(
        PROFILE, "[General]\nloose=plain\n\n[Other]\nx=@ByteArray(\\x1)\n[%General]\ny=z\n"));
    EXPECT_TRUE(closedWithSaveOnExit(profiles.open(PROFILE), 1));
    const ProfileHandle profile = profiles.open(PROFILE);
    EXPECT_EQ(storedBytes(profile, "", "loose"), "plain");
    EXPECT_EQ(storedBytes(profile, "Other", "x"), "\x01");
    EXPECT_EQ(storedBytes(profile, "General", "y"), "z");
    profiles.close(profile);
}

// Nothing that is not a regular file of at most 1 MiB is opened, and
// nothing is written over it.
TEST_F(ProfileStoreTest, UnopenableProfiles) {
    enum Kind { FOLDER, PIPE, SIZED };
    struct Case {
        const char* name;
        Kind kind;
        off_t size;
        bool opens;
    };
    const Case cases[] = {
        {"a folder of that name", FOLDER, 0, false},
        {"a pipe of that name", PIPE, 0, false},
        {"one byte over 1 MiB", SIZED, (1 << 20) + 1, false},
        {"268 MB", SIZED, 268'000'000, false},
        {"exactly 1 MiB", SIZED, 1 << 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(PROFILE);
        if (c.kind == FOLDER) {
            ASSERT_EQ(::mkdir(PROFILE, 0755), 0);
        }
        if (c.kind == PIPE) {
            ASSERT_EQ(::mkfifo(PROFILE, 0644), 0);
        }
        if (c.kind == SIZED) { // sparse: no time spent writing it
            ASSERT_TRUE(putFile(PROFILE, ""));
            ASSERT_EQ(::truncate(PROFILE, c.size), 0);
        }
        const ProfileHandle profile = profiles.open(PROFILE);
        EXPECT_EQ(profile != 0, c.opens);
        const std::int16_t one = 1;
        EXPECT_EQ(writeProfileData(profiles, profile, APP, "SaveOnExit", &one, 1, 2),
                  c.opens ? 0 : -1);
        EXPECT_EQ(profiles.close(profile), c.opens);
        if (c.kind == FOLDER) {
            EXPECT_TRUE(std::filesystem::is_directory(PROFILE));
        }
        if (c.kind == PIPE) {
            EXPECT_FALSE(std::filesystem::is_regular_file(PROFILE));
        }
        if (c.kind == SIZED && !c.opens) {
            EXPECT_EQ(std::filesystem::file_size(PROFILE), std::uintmax_t(c.size));
        }
        EXPECT_EQ(entryNames(), Names{PROFILE});
    }
}

// Every path repeats its section, so a long section header over many
// keys would spell out gigabytes from a file of 256 KiB: such a file is
// refused whole and stays as it was, while the same keys under a short
// section open.
TEST_F(ProfileStoreTest, ALongSectionOverManyKeysIsRefused) {
    struct Case {
        const char* name;
        std::size_t sectionSize;
        bool opens;
    };
    const Case cases[] = {{"100 000 bytes", 100'000, false}, {"10 bytes", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string section(c.sectionSize, 'S');
        std::string file = "[" + section + "]\n";
        for (int i = 0; file.size() < (1 << 18); ++i)
            file += "k" + std::to_string(i) + "=v\n";
        ASSERT_TRUE(putFile(PROFILE, file));
        const ProfileHandle profile = profiles.open(PROFILE);
        EXPECT_EQ(profile != 0, c.opens);
        if (c.opens) {
            EXPECT_EQ(storedBytes(profile, section.c_str(), "k0"), "v");
        }
        const std::int16_t one = 1;
        EXPECT_EQ(writeProfileData(profiles, profile, APP, "SaveOnExit", &one, 1, 2),
                  c.opens ? 0 : -1);
        EXPECT_EQ(profiles.close(profile), c.opens);
        if (!c.opens) {
            EXPECT_EQ(fileBytes(PROFILE), file);
        }
    }
}

// Plain values written back as byte arrays take more room: a rewrite
// that would pass 1 MiB is refused, and the old file stays readable.
TEST_F(ProfileStoreTest, ARewriteOverTheLimitIsRefused) {
    std::string file = "[RIREZI]\n";
    for (int i = 0; file.size() < (1 << 20) - 16; ++i)
        file += "k" + std::to_string(i) + "=v\n";
    ASSERT_TRUE(putFile(PROFILE, file));
    const ProfileHandle profile = profiles.open(PROFILE);
    EXPECT_NE(profile, 0u);
    EXPECT_FALSE(closedWithSaveOnExit(profile, 1));
    EXPECT_EQ(fileBytes(PROFILE), file);
}

// A profile reached through a link is written where the link points, and
// keeps its permissions.
TEST_F(ProfileStoreTest, ARewriteKeepsTheLinkAndThePermissions) {
    ASSERT_TRUE(putFile("real.ini", ""));
    ASSERT_EQ(::chmod("real.ini", 0600), 0);
    ASSERT_EQ(::symlink("real.ini", PROFILE), 0);
    EXPECT_TRUE(closedWithSaveOnExit(profiles.open(PROFILE), 1));
    EXPECT_TRUE(std::filesystem::is_symlink(PROFILE));
    EXPECT_NE(fileBytes("real.ini").find("SaveOnExit"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat("real.ini", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace
} // namespace rirezi::store
