/*
 * Hands each profile call on to the profile store reached through gui's platform object, keeping
 * no state here. A handle from openProfile belongs to that store, so the later reads, writes and
 * closeProfile need the same gui.
 */
#include "gui/profile_primitives.h"

#include <type_traits>

#include "store/profile_data.h"

namespace rirezi {

// The framework's handles are the store's.
static_assert(std::is_same_v<ProfileHandle, store::ProfileHandle>);

// The store's handle goes out unconverted, which the assertion above allows.
ProfileHandle openProfile(Gui& gui, const std::string& fileName) {
    return gui.platform.profiles().open(fileName);
}

int closeProfile(Gui& gui, ProfileHandle profile) {
    // The store's yes or no becomes the framework's 0 or -1, so success is the value that tests
    // false.
    return gui.platform.profiles().close(profile) ? 0 : -1;
}

int readProfileData(Gui& gui, ProfileHandle profile, const char* app, const char* key, void* buffer,
                    std::size_t count, std::size_t size) {
    return store::readProfileData(gui.platform.profiles(), profile, app, key, buffer, count, size);
}

int writeProfileData(Gui& gui, ProfileHandle profile, const char* app, const char* key,
                     const void* data, std::size_t count, std::size_t size) {
    return store::writeProfileData(gui.platform.profiles(), profile, app, key, data, count, size);
}

int readProfileTexts(Gui& gui, ProfileHandle profile, const char* app, const char* key,
                     std::vector<std::string>& texts, std::size_t count) {
    return store::readProfileTexts(gui.platform.profiles(), profile, app, key, texts, count);
}

int writeProfileTexts(Gui& gui, ProfileHandle profile, const char* app, const char* key,
                      const std::vector<std::string>& texts) {
    return store::writeProfileTexts(gui.platform.profiles(), profile, app, key, texts);
}

} // namespace rirezi
