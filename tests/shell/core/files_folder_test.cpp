// Where the program's files live: the folder the arguments and the
// environment give, and its making.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "shell/core/files_folder.h"
#include "tests/support/working_folder.h"

namespace rirezi {
namespace {

// Follows a files folder from its choice to its making. chooseFilesFolder gets the arguments and
// both environment values as parameters, so the table can set up each case without changing the
// real environment. makeFilesFolder then creates folders on disk and reports through a string,
// where empty means success. fileInFolder joins such a folder with a file name.
TEST(FilesFolderTest, TheArgumentsAndTheEnvironmentChooseTheFolder) {
    const struct {
        const char* name;
        std::vector<std::string_view> args;
        const char* xdg;
        const char* home;
        std::string folder;
        // Says only whether an error text comes back, not its wording. The path alone can't tell:
        // a missing HOME and "--config-dir=" both give "", but just the second is refused.
        bool refused;
    } rows[] = {
        {"no option: the current folder", {"-platform", "xcb"}, "/x", "/h", "", false},
        {"the configuration folder", {"--config-dir"}, "/x/conf", "/h", "/x/conf/rirezi", false},
        {"XDG_CONFIG_HOME unset", {"--config-dir"}, nullptr, "/h", "/h/.config/rirezi", false},
        {"XDG_CONFIG_HOME empty", {"--config-dir"}, "", "/h", "/h/.config/rirezi", false},
        {"XDG_CONFIG_HOME relative", {"--config-dir"}, "conf", "/h", "/h/.config/rirezi", false},
        {"no HOME either", {"--config-dir"}, nullptr, nullptr, "", false},
        {"a folder named with =", {"--config-dir=/d/e"}, "/x", "/h", "/d/e", false},
        {"a folder as the next argument", {"--config-dir", "d"}, "/x", "/h", "d", false},
        {"an option after it",
         {"--config-dir", "-style", "fusion"},
         "/x",
         "/h",
         "/x/rirezi",
         false},
        {"the last one counts", {"--config-dir=/a", "--config-dir=/b"}, "/x", "/h", "/b", false},
        {"= with no folder", {"--config-dir="}, "/x", "/h", "", true},
        {"another option", {"--config-directory"}, "/x", "/h", "", false},
    };
    for (const auto& row : rows) {
        const FilesFolder folder = chooseFilesFolder(row.args, row.xdg, row.home);
        EXPECT_EQ(folder.path, row.folder) << row.name;
        EXPECT_EQ(!folder.error.empty(), row.refused) << row.name;
    }
}

TEST(FilesFolderTest, TheFolderIsMadeWhenMissing) {
    testing::WorkingFolder working;
    EXPECT_EQ(makeFilesFolder("a/b/rirezi"), "");
    EXPECT_TRUE(std::filesystem::is_directory("a/b/rirezi"));
    EXPECT_EQ(makeFilesFolder("a/b/rirezi"), ""); // there already
    // A plain file now holds the name, so neither a folder called "file" nor one below it can be
    // made, and both calls must return a message.
    testing::putFile("file", "");
    EXPECT_NE(makeFilesFolder("file"), "");
    EXPECT_NE(makeFilesFolder("file/below"), "");
    // An empty folder adds no separator; "/RIREZI.INI" would point at the root instead.
    EXPECT_EQ(fileInFolder("", "RIREZI.INI"), "RIREZI.INI");
    EXPECT_EQ(fileInFolder("a/b", "RIREZI.INI"), "a/b/RIREZI.INI");
}

} // namespace
} // namespace rirezi
