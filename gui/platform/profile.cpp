/*
 * Keeps open profiles as QSettings objects in a map from handle to settings, so callers hold only
 * a number. Opening adds an entry, reading and writing look it up, and closing syncs and removes
 * it. A value that is set stays in memory until QSettings syncs, so a failure to reach the disk
 * shows at the close, not at the write.
 */
#include "gui/platform/profile.h"

#include <QFile>
#include <QFileInfo>

namespace rirezi::platform {

namespace {

// The slash makes the application an INI section: "Main" and "Size" give "Main/Size", the entry
// Size under [Main].
QString settingsKey(const std::string& app, const std::string& key) {
    return QString::fromStdString(app) + u'/' + QString::fromStdString(key);
}

} // namespace

ProfileHandle ProfileStore::open(const std::string& path) {
    const QString name = QString::fromStdString(path);
    if (!QFileInfo::exists(name)) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)) return 0;
    }
    if (!QFileInfo(name).isReadable()) return 0;
    auto settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
    // Never write the file in place: without a temporary file to rename, refuse.
    settings->setAtomicSyncRequired(true);
    ProfileHandle handle = next++;
    profiles[handle] = std::move(settings);
    return handle;
}

bool ProfileStore::close(ProfileHandle profile) {
    auto it = profiles.find(profile);
    if (it == profiles.end()) return false;
    it->second->sync();
    // Read before the erase destroys the settings object; the handle is gone even when this is
    // false.
    const bool written = it->second->status() == QSettings::NoError;
    profiles.erase(it);
    return written;
}

std::optional<std::string> ProfileStore::read(ProfileHandle profile, const std::string& app,
                                              const std::string& key) const {
    QSettings* settings = find(profile);
    if (!settings) return std::nullopt;
    QVariant value = settings->value(settingsKey(app, key));
    // A stored empty value is still valid and gives an empty string; only a missing key gives
    // nullopt.
    if (!value.isValid()) return std::nullopt;
    QByteArray bytes = value.toByteArray();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool ProfileStore::write(ProfileHandle profile, const std::string& app, const std::string& key,
                         std::string_view bytes) {
    QSettings* settings = find(profile);
    if (!settings || !settings->isWritable()) return false;
    settings->setValue(settingsKey(app, key), QByteArray(bytes.data(), qsizetype(bytes.size())));
    return true;
}

QSettings* ProfileStore::find(ProfileHandle profile) const {
    auto it = profiles.find(profile);
    return it == profiles.end() ? nullptr : it->second.get();
}

} // namespace rirezi::platform
