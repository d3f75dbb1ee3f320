// The message file's reader: message starts, continued lines, comments, the
// end of a message, and the cut to MESSAGE_TEXT_LIMIT bytes.

#include <gtest/gtest.h>
#include <optional>
#include <string>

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

} // namespace
} // namespace rirezi::store
