// The message file's reader: message starts, continued lines, comments, the
// end of a message, the cut to MESSAGE_TEXT_LIMIT bytes, and names that
// are no regular file of at most MESSAGE_FILE_LIMIT bytes.

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "store/message_file.h"
#include "tests/support/working_folder.h"

namespace rirezi::store {
namespace {

TEST(MessageFileTest, ReadsTheMessageOfItsNumber) {
    struct Case {
        const char* name;
        std::string file;
        std::uint32_t number;
        std::optional<std::string> text; // none: no such message
    };
    const std::string accent = "\xC3\xA9"; // two bytes of one character
    const Case cases[] = {
        {"one line, one blank after the colon dropped", "1:  Two blanks.\n", 1, " Two blanks.\n"},
        {"blanks before the colon", "12 : twelve\n", 12, "twelve\n"},
        {"continued lines, carriage returns removed", "1: Two\r\n lines\r\n\tthree\n", 1,
         "Two\nlines\nthree\n"},
        {"the next message ends it", "1: A\n2: B\n continued\n3: C\n", 2, "B\ncontinued\n"},
        {"comments are not messages", "# 2: no\n2: yes\n", 2, "yes\n"},
        {"a comment inside a message", "1: A\n# note\n more\n", 1, "A\nmore\n"},
        {"a stray line ends it", "1: A\nstray\n more\n", 1, "A\n"},
        {"no such number", "1: A\n", 7, std::nullopt},
        {"no colon, no message", "3 without colon\n", 3, std::nullopt},
        {"cut to the limit", "3: " + std::string(2000, 'x') + "\n", 3,
         std::string(MESSAGE_TEXT_LIMIT, 'x')},
        {"never inside a character",
         "4: " + std::string(MESSAGE_TEXT_LIMIT - 1, 'x') + accent + "\n", 4,
         std::string(MESSAGE_TEXT_LIMIT - 1, 'x')},
    };
    testing::WorkingFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testing::putFile("RIREZI.msg", c.file));
        EXPECT_EQ(readMessage("RIREZI.msg", c.number), c.text);
    }
    EXPECT_EQ(readMessage("absent.msg", 1), std::nullopt);
}

// A pipe would block a reader for good, /dev/zero would fill its memory,
// a folder reads as nothing: each is no message file, at once. So is a
// file over MESSAGE_FILE_LIMIT bytes.
TEST(MessageFileTest, OnlyABoundedRegularFileIsRead) {
    testing::WorkingFolder folder;
    ASSERT_EQ(::mkfifo("pipe.msg", 0644), 0);
    ASSERT_EQ(::mkdir("folder.msg", 0755), 0);
    ASSERT_TRUE(testing::putFile("big.msg", "1: A\n"));
    ASSERT_EQ(::truncate("big.msg", off_t(MESSAGE_FILE_LIMIT) + 1), 0);
    ASSERT_TRUE(testing::putFile("limit.msg", "1: A\n"));
    ASSERT_EQ(::truncate("limit.msg", off_t(MESSAGE_FILE_LIMIT)), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.msg"), 0);
    for (const char* path :
         {"pipe.msg", "/dev/zero", "zero.msg", "/dev/null", "folder.msg", "big.msg"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(readMessage(path, 1), std::nullopt);
    }
    EXPECT_EQ(readMessage("limit.msg", 1), "A\n");
}

// A message of one line of a megabyte is cut as any other.
TEST(MessageFileTest, AVeryLongLineIsCut) {
    testing::WorkingFolder folder;
    ASSERT_TRUE(testing::putFile("RIREZI.msg", "1: " + std::string(MESSAGE_FILE_LIMIT - 8, 'y')));
    EXPECT_EQ(readMessage("RIREZI.msg", 1), std::string(MESSAGE_TEXT_LIMIT, 'y'));
}

} // namespace
} // namespace rirezi::store
