#pragma once
// The text of a profile file: an INI file in the layout that QSettings
// writes, so that profiles written by earlier builds of the program keep
// reading. Standard library only.
//
//   [RIREZI]
//   SaveOnExit=@ByteArray(\x1\0)
//   editorlengde=@ByteArray(23\0)
//
// A value's path is "section/key": keys of the "[General]" section have no
// section, a "\" in a key stands for "/", and a "%XX" in a section or key
// name for the byte XX. Values are written as @ByteArray(...) with the
// C-like escapes of that layout; plain texts read as their bytes.
//
// Reading takes what makes sense and skips the rest: a byte-order mark,
// comments (";"), lines without "=", stray "[" lines, unbalanced quotes.
// Writing gives text that reads back as the same paths and bytes.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rirezi::store {

// Path -> bytes, in the order in which the paths first appeared.
class ProfileValues {
  public:
    struct Entry {
        std::string path;
        std::string bytes;
    };

    const std::string* find(std::string_view path) const;
    // Replaces the value of a known path where it stands, or appends one.
    void set(std::string path, std::string bytes);
    const std::vector<Entry>& entries() const { return list; }
    // The same paths with the same bytes, in any order.
    bool operator==(const ProfileValues& other) const;

  private:
    std::vector<Entry> list;
    std::map<std::string, std::size_t, std::less<>> index;
};

// The path of an application's key: "app/key" without empty components.
std::string profilePath(std::string_view app, std::string_view key);

// The most bytes that the paths of a file's entries may take, each spelled
// out with its section. Every path repeats its section, so a long section
// header over many short keys would otherwise cost memory and time in the
// product of the two; the program's own file takes under 1 KiB.
inline constexpr std::size_t PROFILE_PATHS_LIMIT = std::size_t(16) << 20;

// The values of a profile file; a path given twice keeps its last value.
// None when the paths of its entries take more than PROFILE_PATHS_LIMIT.
std::optional<ProfileValues> parseProfile(std::string_view text);

// The file that holds values, one section per first path component.
std::string formatProfile(const ProfileValues& values);

} // namespace rirezi::store
