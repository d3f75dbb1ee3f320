#pragma once
// The folder of the program's files (RIREZI.INI and RIREZI.STATE). Started
// from a shell the program keeps them in the folder it runs in; the
// desktop entry starts it with --config-dir, which names the user's
// configuration folder ($XDG_CONFIG_HOME/rirezi, or ~/.config/rirezi when
// XDG_CONFIG_HOME is unset, empty or not an absolute path), and
// --config-dir=DIR (or --config-dir DIR, when DIR does not begin with a
// dash) names one explicitly. The folder is made when missing.

#include <string>
#include <string_view>
#include <vector>

namespace rirezi {

inline constexpr std::string_view FILES_FOLDER_OPTION = "--config-dir";

// The folder the arguments ask for: empty for the current folder (no
// option, or a configuration folder that cannot be named because HOME is
// unset as well). `error` tells why an explicit folder was refused.
struct FilesFolder {
    std::string path;
    std::string error;
};

FilesFolder chooseFilesFolder(const std::vector<std::string_view>& args, const char* xdgConfigHome,
                              const char* home);

// The path of the file `name` in `folder`: the name alone for the current
// folder (an empty folder).
inline std::string fileInFolder(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    return folder + (folder.back() == '/' ? "" : "/") + std::string(name);
}

// Makes the folder (and those above it) when missing; the system's words
// for why it could not be made, or the empty text.
std::string makeFilesFolder(const std::string& path);

} // namespace rirezi
