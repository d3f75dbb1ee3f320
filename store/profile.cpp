#include "store/profile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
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

// Creates the file empty unless something of that name exists already.
bool existsOrCreated(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    return file.fd >= 0 || errno == EEXIST;
}

// The bytes of a regular file of at most PROFILE_SIZE_LIMIT bytes. Opened
// without blocking, so that a pipe of that name cannot stop the program.
std::optional<std::string> readWhole(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        std::size_t(info.st_size) > PROFILE_SIZE_LIMIT)
        return std::nullopt;
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > PROFILE_SIZE_LIMIT) return std::nullopt; // it grew while read
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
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

// The new file gets the permissions of the one it replaces.
bool keepPermissions(int fd, const std::string& path) {
    struct stat info {};
    mode_t mode = 0644;
    if (::stat(path.c_str(), &info) == 0) mode = info.st_mode & 07777;
    return ::fchmod(fd, mode) == 0;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = replacedPath(path);
    std::string temporary = target + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd < 0) return false;
    const bool written =
        writeAll(file.fd, bytes) && keepPermissions(file.fd, target) && ::fdatasync(file.fd) == 0;
    if (file.close() && written && ::rename(temporary.c_str(), target.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace

ProfileHandle ProfileStore::open(const std::string& path) {
    if (path.empty() || !existsOrCreated(path)) return 0;
    const std::optional<std::string> bytes = readWhole(path);
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (!bytes || error) return 0;
    std::optional<ProfileValues> values = parseProfile(*bytes);
    if (!values) return 0;
    const ProfileHandle handle = next;
    next = next == ~ProfileHandle(0) ? 1 : next + 1;
    profiles[handle] = OpenProfile{absolute.string(), std::move(*values), false};
    return handle;
}

bool ProfileStore::close(ProfileHandle profile) {
    auto it = profiles.find(profile);
    if (it == profiles.end()) return false;
    const OpenProfile closing = std::move(it->second);
    profiles.erase(it);
    if (!closing.changed) return true;
    // Escapes can make a rewritten file larger than the one read; one that
    // the next open would refuse is not written.
    const std::string text = formatProfile(closing.values);
    return text.size() <= PROFILE_SIZE_LIMIT && replaceFile(closing.path, text);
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
