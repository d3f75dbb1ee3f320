/*
 * Turns the command line and two environment values into a folder path without touching the disk;
 * creating that folder is a separate call that reports failure as text.
 */
#include "shell/core/files_folder.h"

#include <filesystem>
#include <system_error>

namespace rirezi {

namespace {

std::string configurationFolder(const char* xdgConfigHome, const char* home) {
    // A string_view must not be built from null, so an unset variable becomes empty text.
    const std::string_view xdg = xdgConfigHome ? xdgConfigHome : "";
    if (!xdg.empty() && xdg.front() == '/') return std::string(xdg) + "/rirezi";
    const std::string_view homeFolder = home ? home : "";
    if (homeFolder.empty()) return {};
    return std::string(homeFolder) + "/.config/rirezi";
}

} // namespace

FilesFolder chooseFilesFolder(const std::vector<std::string_view>& args, const char* xdgConfigHome,
                              const char* home) {
    FilesFolder folder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == FILES_FOLDER_OPTION) {
            // An empty or dashed next argument is not consumed: "--config-dir -x" takes the
            // configuration folder, and the loop reads "-x" next.
            if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1].front() != '-')
                folder.path = args[++i];
            else
                folder.path = configurationFolder(xdgConfigHome, home);
        } else if (arg.starts_with(FILES_FOLDER_OPTION) && arg[FILES_FOLDER_OPTION.size()] == '=') {
            // After "=" a leading dash is accepted: "--config-dir=-x" gives "-x".
            folder.path = arg.substr(FILES_FOLDER_OPTION.size() + 1);
            if (folder.path.empty()) folder.error = "--config-dir= names no folder";
        }
    }
    return folder;
}

std::string makeFilesFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return error.message();
    // An existing folder is no error above.
    if (!std::filesystem::is_directory(path, error)) return "it is not a folder";
    return {};
}

} // namespace rirezi
