#pragma once
// Profile files: (application, key) -> bytes, with each value's exact size
// kept, in the INI layout of profile_format.h. Standard library and POSIX
// only.
//
// Opening reads the whole file; changes are written when the profile is
// closed, through a temporary file beside it that is renamed over it, so
// that a crash or a kill leaves the old profile or the new one, never half
// of one. A file that is not a regular file, is larger than
// PROFILE_SIZE_LIMIT or whose paths pass PROFILE_PATHS_LIMIT cannot be
// opened: nothing is read from it and nothing is written over it. A file
// the user may not write is not replaced. A replaced file keeps its owner
// and mode as far as the system lets the program set them.
//
// A save killed part way leaves its temporary file (the profile's name and
// six characters); the next save in that folder removes those older than
// STALE_TEMPORARY_SECONDS, leaving younger ones to the saves that may still
// be writing them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "store/atomic_file.h"
#include "store/profile_format.h"

namespace rirezi::store {

// Names one open profile; 0 names none. Opens and saves answer with a
// ProfileOutcome (store/atomic_file.h).
using ProfileHandle = std::uint32_t;

// Far more than any profile holds (the program's own takes under 1 KiB).
inline constexpr std::size_t PROFILE_SIZE_LIMIT = 1 << 20;

class ProfileStore {
  public:
    // A file that does not exist is created empty; 0 when it cannot be
    // opened or created, and then outcome (when given) says why.
    ProfileHandle open(const std::string& path, ProfileOutcome* outcome = nullptr);
    // Closes the profile and writes its changes; says why they could not be
    // written, or why the file would pass PROFILE_SIZE_LIMIT; the old file
    // then stays. A profile that was only read is not written again.
    ProfileOutcome commit(ProfileHandle profile);
    // commit's answer as whether it saved.
    bool close(ProfileHandle profile) { return commit(profile).ok(); }
    std::optional<std::string> read(ProfileHandle profile, const std::string& app,
                                    const std::string& key) const;
    bool write(ProfileHandle profile, const std::string& app, const std::string& key,
               std::string_view bytes);

  private:
    struct OpenProfile {
        std::string path; // absolute: the current folder may change before closing
        ProfileValues values;
        bool changed = false;
    };

    std::map<ProfileHandle, OpenProfile> profiles;
    ProfileHandle next = 1;
};

} // namespace rirezi::store
