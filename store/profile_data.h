#pragma once
// Values of an open profile as the program stores them: a number of elements
// of one size that must fill the value exactly, or a list of texts each
// ended by a zero byte. Standard library only.
//
// The reads and writes answer 0 on success and -1 on failure, and refuse
// (-1) a null application or key name and a count of zero.

#include <cstddef>
#include <string>
#include <vector>

#include "store/profile.h"

namespace rirezi::store {

// Reads count elements of size bytes into buffer, only when the value holds
// exactly count * size bytes; otherwise buffer is left as it was.
int readProfileData(const ProfileStore& store, ProfileHandle profile, const char* app,
                    const char* key, void* buffer, std::size_t count, std::size_t size);
int writeProfileData(ProfileStore& store, ProfileHandle profile, const char* app, const char* key,
                     const void* data, std::size_t count, std::size_t size);

// Up to count texts of a value that holds texts each ended by a zero byte (a
// value without a zero is one text).
int readProfileTexts(const ProfileStore& store, ProfileHandle profile, const char* app,
                     const char* key, std::vector<std::string>& texts, std::size_t count);
// Each text followed by a zero byte.
int writeProfileTexts(ProfileStore& store, ProfileHandle profile, const char* app, const char* key,
                      const std::vector<std::string>& texts);

} // namespace rirezi::store
