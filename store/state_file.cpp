#include "store/state_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rirezi::store {

namespace {

// Renames from to to unless something has the name `to`; false with errno
// set otherwise. Where the file system cannot say so in one step, a file is
// linked under the new name and unlinked under the old, and anything else
// renamed after a look at the new name.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat info {};
    if (::lstat(from.c_str(), &info) != 0) return false;
    if (S_ISREG(info.st_mode))
        return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

StateFileRead readStateFile(const std::string& path) {
    removeUnlockedTemporaries(path);
    StateFileRead read;
    read.outcome = readRegularFile(path, STATE_SIZE_LIMIT, read.bytes);
    read.missing = read.outcome.error == ENOENT;
    if (!read.outcome.ok()) read.bytes.clear();
    return read;
}

std::string setStateFileAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        if (renameWithoutReplacing(path, aside)) return aside;
        if (errno != EEXIST && errno != ENOTEMPTY) return {};
    }
    return {};
}

ProfileOutcome writeStateFile(const std::string& path, std::string_view bytes) {
    if (bytes.size() > STATE_SIZE_LIMIT) return {ProfileProblem::TooLarge, 0, path};
    return replaceFile(path, bytes, TemporaryCleanup::ByLock);
}

} // namespace rirezi::store
