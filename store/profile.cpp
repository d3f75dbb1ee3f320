/*
 * Holds profiles in memory between open and commit, each under a numeric handle. Opening creates a
 * missing file, reads it whole and parses it; read and write then touch only the values in memory.
 * Commit ends the handle and replaces the file on disk, but only if something was written. Without
 * a commit, no written value reaches the disk.
 */
#include "store/profile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace rirezi::store {

namespace {

using Problem = ProfileProblem;

// Creates the file empty unless something of that name exists already.
bool existsOrCreated(const std::string& path) {
    // O_EXCL leaves an existing file unopened, so a pipe or a read-only file passes here and
    // readRegularFile judges it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
    return fd >= 0 || errno == EEXIST;
}

// Opens the file at path as a profile: its absolute path and its values.
ProfileOutcome openFile(const std::string& path, std::string& absolute,
                        std::optional<ProfileValues>& values) {
    if (path.empty()) return ProfileOutcome{Problem::SystemError, ENOENT, path};
    std::error_code error;
    // Fixed now, so that a later change of the working directory does not move where commit saves.
    absolute = std::filesystem::absolute(path, error).string();
    if (error) return ProfileOutcome{Problem::SystemError, error.value(), path};
    // systemFailure reads errno, so no other call may come between the two.
    if (!existsOrCreated(path)) return systemFailure(absolute);
    std::string bytes;
    if (ProfileOutcome read = readRegularFile(path, PROFILE_SIZE_LIMIT, bytes); !read.ok()) {
        read.path = absolute;
        return read;
    }
    values = parseProfile(bytes);
    if (!values) return ProfileOutcome{Problem::Unreadable, 0, absolute};
    return {Problem::None, 0, absolute};
}

} // namespace

ProfileHandle ProfileStore::open(const std::string& path, ProfileOutcome* outcome) {
    std::string absolute;
    std::optional<ProfileValues> values;
    const ProfileOutcome opened = openFile(path, absolute, values);
    if (outcome) *outcome = opened;
    if (!opened.ok()) return 0;
    const ProfileHandle handle = next;
    // Skips 0 on wrapping round, since open returns 0 for failure.
    next = next == ~ProfileHandle(0) ? 1 : next + 1;
    profiles[handle] = OpenProfile{absolute, std::move(*values), false};
    return handle;
}

ProfileOutcome ProfileStore::commit(ProfileHandle profile) {
    auto it = profiles.find(profile);
    if (it == profiles.end()) return ProfileOutcome{Problem::SystemError, EBADF, ""};
    const OpenProfile closing = std::move(it->second);
    // The handle ends here whatever follows: after a failed save its values are gone, and a second
    // commit gives EBADF.
    profiles.erase(it);
    if (!closing.changed) return {Problem::None, 0, closing.path};
    // Escapes can make a rewritten file larger than the one read; one that
    // the next open would refuse is not written.
    const std::string text = formatProfile(closing.values);
    if (text.size() > PROFILE_SIZE_LIMIT) return ProfileOutcome{Problem::TooLarge, 0, closing.path};
    ProfileOutcome saved = replaceFile(closing.path, text, TemporaryCleanup::ByAge);
    // For a symbolic link replaceFile reports the file it points to; the caller gets the path that
    // was opened.
    saved.path = closing.path;
    return saved;
}

std::optional<std::string> ProfileStore::read(ProfileHandle profile, const std::string& app,
                                              const std::string& key) const {
    auto it = profiles.find(profile);
    if (it == profiles.end()) return std::nullopt;
    const std::string* bytes = it->second.values.find(profilePath(app, key));
    if (!bytes) return std::nullopt;
    return *bytes;
}

bool ProfileStore::write(ProfileHandle profile, const std::string& app, const std::string& key,
                         std::string_view bytes) {
    auto it = profiles.find(profile);
    std::string path = profilePath(app, key);
    if (it == profiles.end() || path.empty()) return false;
    it->second.values.set(std::move(path), std::string(bytes));
    // Set even when the new bytes equal the old, so commit then rewrites the file.
    it->second.changed = true;
    return true;
}

} // namespace rirezi::store
