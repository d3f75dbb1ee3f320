/*
 * Converts between the byte strings a ProfileStore holds and a caller's raw elements or list of
 * texts. Each call checks its arguments first and goes to the store only when they pass. The reads
 * fetch the value before they touch the caller's output, so a failed read leaves the buffer or the
 * list as it was.
 */
#include "store/profile_data.h"

#include <cstring>

namespace rirezi::store {

namespace {

bool refused(const char* app, const char* key, std::size_t count) {
    return app == nullptr || key == nullptr || count == 0;
}

} // namespace

int readProfileData(const ProfileStore& store, ProfileHandle profile, const char* app,
                    const char* key, void* buffer, std::size_t count, std::size_t size) {
    if (refused(app, key, count) || buffer == nullptr) return -1;
    const auto value = store.read(profile, app, key);
    // The stored size must match exactly: for 2 elements of 4 bytes, 8 stored bytes are read,
    // while 7 or 9 give -1.
    if (!value || value->size() != count * size) return -1;
    std::memcpy(buffer, value->data(), value->size());
    return 0;
}

int writeProfileData(ProfileStore& store, ProfileHandle profile, const char* app, const char* key,
                     const void* data, std::size_t count, std::size_t size) {
    if (refused(app, key, count) || data == nullptr) return -1;
    const std::string bytes(static_cast<const char*>(data), count * size);
    return store.write(profile, app, key, bytes) ? 0 : -1;
}

int readProfileTexts(const ProfileStore& store, ProfileHandle profile, const char* app,
                     const char* key, std::vector<std::string>& texts, std::size_t count) {
    if (refused(app, key, count)) return -1;
    const auto value = store.read(profile, app, key);
    if (!value) return -1;
    texts.clear();
    std::size_t at = 0;
    // "A\0B\0" moves at from 0 to 2 to 4 and stops there, so the last zero starts no third text.
    while (texts.size() < count && at < value->size()) {
        std::size_t zero = value->find('\0', at);
        if (zero == std::string::npos) zero = value->size();
        texts.push_back(value->substr(at, zero - at));
        at = zero + 1;
    }
    if (value->empty()) texts.emplace_back(); // an empty value is one empty text
    return 0;
}

int writeProfileTexts(ProfileStore& store, ProfileHandle profile, const char* app, const char* key,
                      const std::vector<std::string>& texts) {
    if (refused(app, key, texts.size())) return -1;
    std::string bytes;
    for (const std::string& text : texts) {
        // A text must not hold a zero byte itself, as reading would split it there.
        bytes += text;
        bytes += '\0';
    }
    return store.write(profile, app, key, bytes) ? 0 : -1;
}

} // namespace rirezi::store
