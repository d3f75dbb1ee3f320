#pragma once
// The profile primitives: a private profile file of (application, key) ->
// bytes, each value kept with its exact size, in the framework's profile
// store (store/profile.h, store/profile_data.h).
//
// The reads and writes answer 0 on success and -1 on failure, and refuse
// (-1) a null application or key name and a count of zero.

#include <cstddef>
#include <string>
#include <vector>

#include "gui/gui.h"

namespace rirezi {

using platform::ProfileHandle;

// Opens the profile file and reads it whole; one that does not exist is
// created empty. 0 when it cannot be opened or created: a folder, a pipe, a
// file over 1 MiB or one whose keys spelled out with their sections pass 16
// MiB of that name is never read nor written over.
ProfileHandle openProfile(Gui& gui, const std::string& fileName);
// Writes what changed, through a temporary file renamed over the profile;
// -1 when that write failed (the old file then stays whole). A profile that
// was only read is not written.
int closeProfile(Gui& gui, ProfileHandle profile);

// Reads count elements of size bytes into buffer, only when the value holds
// exactly count * size bytes; otherwise buffer is left as it was.
int readProfileData(Gui& gui, ProfileHandle profile, const char* app, const char* key, void* buffer,
                    std::size_t count, std::size_t size);
int writeProfileData(Gui& gui, ProfileHandle profile, const char* app, const char* key,
                     const void* data, std::size_t count, std::size_t size);

// Up to count texts of a value that holds texts each ended by a zero byte (a
// value without a zero is one text).
int readProfileTexts(Gui& gui, ProfileHandle profile, const char* app, const char* key,
                     std::vector<std::string>& texts, std::size_t count);
// Each text followed by a zero byte.
int writeProfileTexts(Gui& gui, ProfileHandle profile, const char* app, const char* key,
                      const std::vector<std::string>& texts);

} // namespace rirezi
