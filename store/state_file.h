#pragma once
// The state file (RIREZI.STATE beside RIREZI.INI): read whole, written
// atomically (store/atomic_file.h, with temporary files found out by their
// locks, so that a start after a kill leaves none behind), and set aside
// under another name when it cannot be trusted. Its bytes are the engine's
// business (engine/state_codec.h). Standard library and POSIX only.

#include <cstddef>
#include <string>
#include <string_view>

#include "store/atomic_file.h"

namespace rirezi::store {

inline constexpr const char* STATE_FILE = "RIREZI.STATE";

// Far more than the largest state the calculator can hold in practice:
// 100 levels and 100 variables of expressions at their size limit take
// about 40 MiB. A larger state is not written, a larger file not read.
inline constexpr std::size_t STATE_SIZE_LIMIT = std::size_t(64) << 20;

// What reading found: no file at all, or the outcome of the read with the
// bytes when it worked (a folder, a pipe, a device, a file over
// STATE_SIZE_LIMIT or one that cannot be read say so in `outcome`).
struct StateFileRead {
    bool missing = false;
    ProfileOutcome outcome;
    std::string bytes;
};

// Reads the file at path, first removing the temporary files of writes of
// it that were killed.
StateFileRead readStateFile(const std::string& path);

// Moves what has the file's name aside, to the same name with ".damaged"
// added, or ".damaged-2", ".damaged-3" and so on up to ".damaged-999":
// never over another file, never deleting anything. The new path, or the
// empty text when no name was free or the move failed.
std::string setStateFileAside(const std::string& path);

// Replaces the file with bytes; TooLarge when they pass STATE_SIZE_LIMIT.
ProfileOutcome writeStateFile(const std::string& path, std::string_view bytes);

} // namespace rirezi::store
