#include "shell/core/profile.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/modes.h"
#include "objects/real_object.h"
#include "shell/core/files_folder.h"
#include "shell/core/own_window_records.h"
#include "shell/core/zoom.h"
#include "store/profile_data.h"

namespace rirezi {

namespace {

using ShortField = std::int16_t ShellState::*;

struct ShortKey {
    const char* name;
    ShortField field;
};

// Keys 2 to 18 are the saved places of the windows with a profile stem
// (shell/core/own_window_records.h), in the order of the windows; key 1 is
// SaveOnExit before them. The display width, the two texts and the three
// modes follow them.
constexpr ShortKey SAVE_ON_EXIT_KEY = {"SaveOnExit", &ShellState::saveOnExit};

// One short of a window's saved place under its key.
struct PlaceKey {
    std::string name;
    std::int16_t WindowState::*field;
};

std::vector<PlaceKey> placeKeys(const OwnWindowRecord& w) {
    if (!w.profileStem) return {};
    const std::string stem = w.profileStem;
    std::vector<PlaceKey> keys = {{stem + "variablesset", &WindowState::placeSaved},
                                  {stem + "x", &WindowState::x},
                                  {stem + "y", &WindowState::y}};
    if (w.keepsSize) {
        keys.push_back({stem + "sizex", &WindowState::cx});
        keys.push_back({stem + "sizey", &WindowState::cy});
    }
    return keys;
}

constexpr ShortKey WIDTH_KEY = {"editorwindowwidth", &ShellState::displayWidthSetting};
constexpr const char* WIDTH_TEXT_KEY = "editorlengde";
constexpr const char* DIGITS_TEXT_KEY = "talllengde";
constexpr ShortKey BASE_KEY = {"basemode", &ShellState::baseSetting};
constexpr ShortKey FORMAT_KEY = {"Formatmode", &ShellState::formatSetting};
constexpr ShortKey ANGLE_KEY = {"anglemode", &ShellState::angleSetting};
// After the 24 keys, the zoom of the face and the tool boxes.
constexpr ShortKey ZOOM_KEY = {"zoom", &ShellState::zoomSetting};

constexpr const char* DEFAULT_WIDTH_TEXT = "23";
constexpr const char* DEFAULT_DIGITS_TEXT = "9";

// Both operations on one open profile.
struct OpenProfile {
    store::ProfileStore& store;
    store::ProfileHandle handle;
};

// Only a value of exactly 2 bytes is read; the field keeps its value
// otherwise. The bytes are little-endian whatever the machine's order.
void readShort(OpenProfile p, const char* name, std::int16_t& field) {
    unsigned char bytes[2];
    if (store::readProfileData(p.store, p.handle, PROFILE_APP, name, bytes, 1, 2) == 0)
        field = std::int16_t(bytes[0] | bytes[1] << 8);
}

void writeShort(OpenProfile p, const char* name, std::int16_t field) {
    const auto value = std::uint16_t(field);
    const unsigned char bytes[2] = {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)};
    store::writeProfileData(p.store, p.handle, PROFILE_APP, name, bytes, 1, 2);
}

void readShort(OpenProfile p, ShellState& shell, ShortKey key) {
    readShort(p, key.name, shell.*key.field);
}

void writeShort(OpenProfile p, const ShellState& shell, ShortKey key) {
    writeShort(p, key.name, shell.*key.field);
}

void readPlaces(OpenProfile p, ShellState& shell) {
    for (const OwnWindowRecord& w : OWN_WINDOWS)
        for (const PlaceKey& key : placeKeys(w))
            readShort(p, key.name.c_str(), shell.windows[w.window].*key.field);
}

void writePlaces(OpenProfile p, const ShellState& shell) {
    for (const OwnWindowRecord& w : OWN_WINDOWS)
        for (const PlaceKey& key : placeKeys(w))
            writeShort(p, key.name.c_str(), shell.windows[w.window].*key.field);
}

// The characters up to the first zero byte; false when the key is absent.
bool readText(OpenProfile p, const char* key, std::string& text) {
    std::vector<std::string> texts;
    if (store::readProfileTexts(p.store, p.handle, PROFILE_APP, key, texts, 1) != 0) return false;
    text = texts.empty() ? std::string() : texts.front();
    return true;
}

void writeText(OpenProfile p, const char* key, const std::string& text) {
    store::writeProfileTexts(p.store, p.handle, PROFILE_APP, key, {text});
}

// The stored anglemode, as the settings dialog stores its angle buttons.
constexpr AngleUnit ANGLE_UNITS[] = {
    AngleUnit::Radians, // anglemode 1
    AngleUnit::Degrees, // 2
    AngleUnit::Grades,  // 3
};

void applyAngle(Calculator& calc, std::int16_t setting) {
    if (setting < 1 || setting > 3) return;
    setAngleUnit(calc, ANGLE_UNITS[setting - 1]);
}

// A width out of range (another program's, or a hand-edited file) would
// draw no readable display; it is kept in its field and the display uses
// the default width.
void applyWidth(Calculator& calc, std::int16_t setting) {
    setDisplayWidth(calc, isDisplayWidth(setting) ? setting : DEFAULT_DISPLAY_WIDTH);
}

void readModes(OpenProfile p, Calculator& calc, ShellState& shell) {
    readShort(p, shell, BASE_KEY);
    if (shell.baseSetting >= 1 && shell.baseSetting <= 4) setBinaryBase(calc, shell.baseSetting);
    readShort(p, shell, FORMAT_KEY);
    if (shell.formatSetting >= 0 && shell.formatSetting <= 3)
        setRealFormat(calc, shell.formatSetting, currentDigitCount(calc));
    readShort(p, shell, ANGLE_KEY);
    applyAngle(calc, shell.angleSetting);
}

} // namespace

void readProfile(Calculator& calc, ShellState& shell) {
    store::ProfileStore profiles;
    const OpenProfile p{profiles, profiles.open(fileInFolder(shell.filesFolder, PROFILE_FILE))};
    if (!p.handle) return;
    readShort(p, shell, SAVE_ON_EXIT_KEY);
    readPlaces(p, shell);
    shell.displayWidthSetting = DEFAULT_DISPLAY_WIDTH;
    readShort(p, shell, WIDTH_KEY);
    applyWidth(calc, shell.displayWidthSetting);
    shell.displayWidthText.clear();
    shell.digitsText.clear();
    if (!readText(p, WIDTH_TEXT_KEY, shell.displayWidthText))
        shell.displayWidthText = DEFAULT_WIDTH_TEXT;
    if (!readText(p, DIGITS_TEXT_KEY, shell.digitsText)) shell.digitsText = DEFAULT_DIGITS_TEXT;
    readModes(p, calc, shell);
    shell.zoomSetting = DEFAULT_ZOOM;
    readShort(p, shell, ZOOM_KEY);
    profiles.close(p.handle);
}

store::ProfileOutcome writeProfile(const Calculator&, const ShellState& shell) {
    store::ProfileStore profiles;
    store::ProfileOutcome opened;
    const OpenProfile p{profiles,
                        profiles.open(fileInFolder(shell.filesFolder, PROFILE_FILE), &opened)};
    if (!p.handle) return opened;
    writeShort(p, shell, SAVE_ON_EXIT_KEY);
    writePlaces(p, shell);
    writeShort(p, shell, WIDTH_KEY);
    writeText(p, WIDTH_TEXT_KEY, shell.displayWidthText);
    writeText(p, DIGITS_TEXT_KEY, shell.digitsText);
    for (const ShortKey& key : {BASE_KEY, FORMAT_KEY, ANGLE_KEY, ZOOM_KEY})
        writeShort(p, shell, key);
    return profiles.commit(p.handle);
}

} // namespace rirezi
