#pragma once
// Profile files: (application, key) -> bytes, with each value's exact size
// kept. The file is an INI file written by QSettings, values as byte arrays.
// Changes are written when the profile is closed, and QSettings writes
// through a temporary file that is renamed over the profile, so a crash
// leaves the old profile or the new one, never half of one.

#include <QSettings>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gui/platform/message.h"

namespace rirezi::platform {

class ProfileStore {
  public:
    // A file that does not exist is created empty; 0 when it cannot be.
    ProfileHandle open(const std::string& path);
    // False when the changes could not be written; the old file then stays.
    bool close(ProfileHandle profile);
    std::optional<std::string> read(ProfileHandle profile, const std::string& app,
                                    const std::string& key) const;
    bool write(ProfileHandle profile, const std::string& app, const std::string& key,
               std::string_view bytes);

  private:
    QSettings* find(ProfileHandle profile) const;

    std::map<ProfileHandle, std::unique_ptr<QSettings>> profiles;
    ProfileHandle next = 1;
};

} // namespace rirezi::platform
