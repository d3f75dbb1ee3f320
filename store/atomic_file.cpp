#include "store/atomic_file.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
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

ProfileOutcome failure(Problem problem, int error, const std::string& path) {
    return {problem, error, path};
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

// A file reached through a symbolic link is replaced where the link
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

// The folder and the base name of target, for a walk over its temporaries.
struct TargetParts {
    std::string folder;
    std::string base;
};

TargetParts partsOf(const std::string& target) {
    const std::filesystem::path path(target);
    return {path.has_parent_path() ? path.parent_path().string() : ".", path.filename().string()};
}

// Removes the temporary files of writes of target that were killed: regular
// files of the temporary pattern in its folder, older than
// STALE_TEMPORARY_SECONDS (a younger one may be another instance's write in
// progress). Best effort: a folder that cannot be read is left alone.
void removeStaleTemporaries(const std::string& target) {
    const TargetParts parts = partsOf(target);
    DIR* dir = ::opendir(parts.folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    const std::time_t staleBefore = std::time(nullptr) - STALE_TEMPORARY_SECONDS;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, parts.base)) continue;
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

// The bytes into a new temporary file beside target, synced, then renamed
// over target; the temporary file goes again when anything failed.
ProfileOutcome writeTemporaryAndRename(const std::string& target, std::string_view bytes,
                                       const struct stat* old, bool byLock) {
    std::string temporary = target + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd < 0) return systemFailure(target);
    // Held until the file has its new name: a cleanup that finds the lock
    // free knows that the write which made the file has ended.
    bool written = !byLock || ::flock(file.fd, LOCK_EX) == 0;
    written = written && writeAll(file.fd, bytes) && keepOwnerAndMode(file.fd, old) &&
              ::fdatasync(file.fd) == 0;
    int error = written ? 0 : errno;
    if (!byLock && !file.close() && written) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) == 0) return {};
    if (error == 0) error = errno;
    ::unlink(temporary.c_str());
    return failure(problemOfError(error), error, target);
}

} // namespace

ProfileProblem problemOfError(int error) {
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

ProfileOutcome systemFailure(const std::string& path) {
    const int error = errno;
    return {problemOfError(error), error, path};
}

bool isTemporaryOf(std::string_view name, std::string_view base) {
    if (name.size() != base.size() + 7 || !name.starts_with(base) || name[base.size()] != '.')
        return false;
    for (const char c : name.substr(base.size() + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

ProfileOutcome readRegularFile(const std::string& path, std::size_t limit, std::string& bytes) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0) {
        const int error = errno;
        return failure(error == EACCES ? Problem::Unreadable : problemOfError(error), error, path);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return systemFailure(path);
    if (!S_ISREG(info.st_mode)) return failure(Problem::NotAFile, 0, path);
    if (std::size_t(info.st_size) > limit) return failure(Problem::TooLarge, 0, path);
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(Problem::Unreadable, errno, path);
        if (n == 0) return {};
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > limit) // it grew while read
            return failure(Problem::TooLarge, 0, path);
    }
}

void removeUnlockedTemporaries(const std::string& target) {
    const TargetParts parts = partsOf(target);
    DIR* dir = ::opendir(parts.folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, parts.base)) continue;
        Descriptor file(
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(file.fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

ProfileOutcome replaceFile(const std::string& path, std::string_view bytes,
                           TemporaryCleanup cleanup) {
    const std::string target = replacedPath(path);
    struct stat old {};
    bool exists = false;
    if (ProfileOutcome refused = checkReplaceable(target, old, exists); !refused.ok())
        return refused;
    const bool byLock = cleanup == TemporaryCleanup::ByLock;
    if (byLock)
        removeUnlockedTemporaries(target);
    else
        removeStaleTemporaries(target);
    // Another instance's cleanup may take a temporary file between its
    // making and its lock, which then fails the rename: the write is made
    // again once.
    ProfileOutcome outcome =
        writeTemporaryAndRename(target, bytes, exists ? &old : nullptr, byLock);
    if (byLock && outcome.error == ENOENT)
        outcome = writeTemporaryAndRename(target, bytes, exists ? &old : nullptr, byLock);
    return outcome;
}

} // namespace rirezi::store
