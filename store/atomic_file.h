#pragma once
// Whole files read and written safely, for the profile and the state file.
// Standard library and POSIX only.
//
// Reading takes only a regular file, opened without blocking (a pipe of
// the file's name cannot stop the program), up to a size limit. Writing
// goes through a temporary file beside the target (the target's name, a
// dot and six letters or digits) that is synced and then renamed over it,
// so that a crash or a kill leaves the old file or the new one, never half
// of one. A replaced file keeps its owner and mode as far as the system
// lets the program set them; a symbolic link stays, and the file it points
// to is replaced.
//
// A write killed part way leaves its temporary file. How such files are
// found out differs:
//   ByAge     the next write removes those older than
//             STALE_TEMPORARY_SECONDS, leaving younger ones to the writes
//             that may still be making them (the profile);
//   ByLock    every write holds a lock on its temporary file until it is
//             renamed; one that nobody holds belongs to a write that
//             ended, and goes at once (the state file, written often and
//             read at every start).

#include <cstdint>
#include <string>
#include <string_view>

namespace rirezi::store {

inline constexpr int STALE_TEMPORARY_SECONDS = 60;

// Why a file could not be read or written.
enum class ProfileProblem : std::uint8_t {
    None,              // read, or written (or there was nothing to write)
    NotAFile,          // a folder, a pipe or a device has the file's name
    TooLarge,          // the file, or what would be written, passes the size limit
    Unreadable,        // the file cannot be read, or its paths pass PROFILE_PATHS_LIMIT
    NotWritable,       // the user may not write the file
    FolderNotWritable, // no file can be made in its folder (permissions, read-only disk)
    DiskFull,          // no room left on the disk, or the user's quota is spent
    FileSizeLimit,     // the file would pass the largest size the process may write
    SystemError,       // any other failure of the system; error says which
};

// The answer of a read or a write: the problem, the system's error number
// of the call that failed (0 when no call failed), and the file's path as
// it was meant to be read or written.
struct ProfileOutcome {
    ProfileProblem problem = ProfileProblem::None;
    int error = 0;
    std::string path;

    bool ok() const { return problem == ProfileProblem::None; }
};

// The problem a failed call's error number stands for.
ProfileProblem problemOfError(int error);

// The failure the last system call's errno stands for, for the file at path.
ProfileOutcome systemFailure(const std::string& path);

// The bytes of the regular file at path, of at most `limit` bytes.
ProfileOutcome readRegularFile(const std::string& path, std::size_t limit, std::string& bytes);

enum class TemporaryCleanup : std::uint8_t { ByAge, ByLock };

// Replaces the file at path with `bytes`, atomically, first removing the
// temporary files of killed writes as `cleanup` finds them. A target that
// is not a regular file, or that the user may not write, is refused.
ProfileOutcome replaceFile(const std::string& path, std::string_view bytes,
                           TemporaryCleanup cleanup);

// Removes the temporary files of killed writes of target that no write
// holds (TemporaryCleanup::ByLock). Best effort: a folder that cannot be
// read is left alone.
void removeUnlockedTemporaries(const std::string& target);

// Whether name is one of base's temporary files: base, a dot and six
// letters or digits.
bool isTemporaryOf(std::string_view name, std::string_view base);

} // namespace rirezi::store
