#include "store/profile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rirezi::store {

namespace {

// A file descriptor, closed when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now, for the answer.
    bool close() { return ::close(std::exchange(fd, -1)) == 0; }
};

using Problem = ProfileProblem;

// The problem a failed call's error number stands for.
Problem problemOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return Problem::FolderNotWritable;
    case ENOSPC:
    case EDQUOT: return Problem::DiskFull;
    case EFBIG: return Problem::FileSizeLimit;
    case EISDIR: return Problem::NotAFile;
    default: return Problem::SystemError;
    }
}

ProfileOutcome failure(Problem problem, int error, const std::string& path) {
    return {problem, error, path};
}

// The failure the last call's errno stands for.
ProfileOutcome systemFailure(const std::string& path) {
    const int error = errno;
    return failure(problemOf(error), error, path);
}

// Creates the file empty unless something of that name exists already.
bool existsOrCreated(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    return file.fd >= 0 || errno == EEXIST;
}

// The bytes of a regular file of at most PROFILE_SIZE_LIMIT bytes. Opened
// without blocking, so that a pipe of that name cannot stop the program.
ProfileOutcome readWhole(const std::string& path, std::string& bytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0) {
        const int error = errno;
        return failure(error == EACCES ? Problem::Unreadable : problemOf(error), error, path);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return systemFailure(path);
    if (!S_ISREG(info.st_mode)) return failure(Problem::NotAFile, 0, path);
    if (std::size_t(info.st_size) > PROFILE_SIZE_LIMIT) return failure(Problem::TooLarge, 0, path);
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(Problem::Unreadable, errno, path);
        if (n == 0) return {};
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > PROFILE_SIZE_LIMIT) // it grew while read
            return failure(Problem::TooLarge, 0, path);
    }
}

// False with errno set when a write failed.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// A profile reached through a symbolic link is replaced where the link
// points, so the link stays.
std::string replacedPath(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The new file gets the owner and the permissions of the one it replaces:
// the owner as far as the system lets this user give it (the group of a
// user's own file, any owner for the superuser), then the mode, since a
// change of owner clears the set-id bits. A file new to the folder gets
// 0644.
bool keepOwnerAndMode(int fd, const struct stat* old) {
    if (!old) return ::fchmod(fd, 0644) == 0;
    // Another user's file: its group at least, when this user is in it.
    const bool ownerKept = ::fchown(fd, old->st_uid, old->st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0;
    static_cast<void>(ownerKept); // the rest is as far as the system allows
    return ::fchmod(fd, old->st_mode & 07777) == 0;
}

// A name that mkostemp makes from base: base, a dot and six letters or
// digits.
bool isTemporaryOf(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 7 || !name.starts_with(base) || name[base.size()] != '.')
        return false;
    for (const char c : name.substr(base.size() + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes the temporary files of saves of target that were killed: regular
// files of the temporary pattern in its folder, older than
// STALE_TEMPORARY_SECONDS (a younger one may be another instance's save in
// progress). Best effort: a folder that cannot be read is left alone.
void removeStaleTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    const std::string base = path.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    const std::time_t staleBefore = std::time(nullptr) - STALE_TEMPORARY_SECONDS;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, base)) continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_mtime >= staleBefore)
            continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// What stops target from being replaced: something that is not a regular
// file, or a file the user may not write. A file that is not there any
// more is written anew.
ProfileOutcome checkReplaceable(const std::string& target, struct stat& info, bool& exists) {
    exists = ::stat(target.c_str(), &info) == 0;
    if (!exists) return {};
    if (!S_ISREG(info.st_mode)) return failure(Problem::NotAFile, 0, target);
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return failure(error == EROFS ? Problem::FolderNotWritable : Problem::NotWritable, error,
                       target);
    }
    return {};
}

ProfileOutcome replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = replacedPath(path);
    struct stat old {};
    bool exists = false;
    if (ProfileOutcome refused = checkReplaceable(target, old, exists); !refused.ok())
        return refused;
    removeStaleTemporaries(target);
    std::string temporary = target + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd < 0) return systemFailure(target);
    const bool written = writeAll(file.fd, bytes) &&
                         keepOwnerAndMode(file.fd, exists ? &old : nullptr) &&
                         ::fdatasync(file.fd) == 0;
    int error = written ? 0 : errno;
    if (!file.close() && written) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) == 0) return {};
    if (error == 0) error = errno;
    ::unlink(temporary.c_str());
    return failure(problemOf(error), error, target);
}

// Opens the file at path as a profile: its absolute path and its values.
ProfileOutcome openFile(const std::string& path, std::string& absolute,
                        std::optional<ProfileValues>& values) {
    if (path.empty()) return failure(Problem::SystemError, ENOENT, path);
    std::error_code error;
    absolute = std::filesystem::absolute(path, error).string();
    if (error) return failure(Problem::SystemError, error.value(), path);
    if (!existsOrCreated(path)) return systemFailure(absolute);
    std::string bytes;
    if (ProfileOutcome read = readWhole(path, bytes); !read.ok()) {
        read.path = absolute;
        return read;
    }
    values = parseProfile(bytes);
    if (!values) return failure(Problem::Unreadable, 0, absolute);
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
    next = next == ~ProfileHandle(0) ? 1 : next + 1;
    profiles[handle] = OpenProfile{absolute, std::move(*values), false};
    return handle;
}

ProfileOutcome ProfileStore::commit(ProfileHandle profile) {
    auto it = profiles.find(profile);
    if (it == profiles.end()) return failure(Problem::SystemError, EBADF, "");
    const OpenProfile closing = std::move(it->second);
    profiles.erase(it);
    if (!closing.changed) return {Problem::None, 0, closing.path};
    // Escapes can make a rewritten file larger than the one read; one that
    // the next open would refuse is not written.
    const std::string text = formatProfile(closing.values);
    if (text.size() > PROFILE_SIZE_LIMIT) return failure(Problem::TooLarge, 0, closing.path);
    ProfileOutcome saved = replaceFile(closing.path, text);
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
    it->second.changed = true;
    return true;
}

} // namespace rirezi::store
