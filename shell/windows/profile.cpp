/*
 * Moves the shell's settings between ShellState and the profile, as two-byte numbers and texts
 * under named keys. readProfile fills the shell state and hands the width and modes on to the
 * calculator as it goes; writeProfile takes its values from the shell state alone. Both open the
 * profile themselves, do nothing when that yields no handle, and close it at the end.
 */
#include "shell/windows/profile.h"

#include <cstdint>
#include <vector>

#include "engine/modes.h"
#include "gui/profile_primitives.h"

namespace rirezi {

namespace {

using ShortField = std::int16_t ShellState::*;

// Pairs a key with a member pointer, so that one table serves both reading and writing and a field
// cannot end up under different names in the two.
struct ShortKey {
    const char* name;
    ShortField field;
};

// Keys 1 to 18, in the order in which both operations handle them; the
// display width, the two texts and the three modes follow them.
constexpr ShortKey POSITION_KEYS[] = {
    {"SaveOnExit", &ShellState::saveOnExit},
    {"kelvariablesset", &ShellState::mainPosSaved},
    {"kelx", &ShellState::mainX},
    {"kely", &ShellState::mainY},
    {"partsvariablesset", &ShellState::partsPosSaved},
    {"partsx", &ShellState::partsX},
    {"partsy", &ShellState::partsY},
    {"basevariablesset", &ShellState::basePosSaved},
    {"basex", &ShellState::baseX},
    {"basey", &ShellState::baseY},
    {"settingsvariablesset", &ShellState::settingsPosSaved},
    {"settingsx", &ShellState::settingsX},
    {"settingsy", &ShellState::settingsY},
    {"editorvariablesset", &ShellState::editorPosSaved},
    {"editorx", &ShellState::editorX},
    {"editory", &ShellState::editorY},
    {"editorsizex", &ShellState::editorCx},
    {"editorsizey", &ShellState::editorCy},
};
constexpr ShortKey WIDTH_KEY = {"editorwindowwidth", &ShellState::displayWidthSetting};
constexpr const char* WIDTH_TEXT_KEY = "editorlengde";
constexpr const char* DIGITS_TEXT_KEY = "talllengde";
constexpr ShortKey BASE_KEY = {"basemode", &ShellState::baseSetting};
constexpr ShortKey FORMAT_KEY = {"Formatmode", &ShellState::formatSetting};
constexpr ShortKey ANGLE_KEY = {"anglemode", &ShellState::angleSetting};

constexpr std::int16_t DEFAULT_WIDTH = 23;
constexpr const char* DEFAULT_WIDTH_TEXT = "23";
constexpr const char* DEFAULT_DIGITS_TEXT = "9";

// Both operations on one open profile.
struct OpenProfile {
    // Passed by value, but only a reference and a handle are copied; the function that opened the
    // profile closes it.
    Gui& gui;
    ProfileHandle handle;
};

// Only a value of exactly 2 bytes is read; the field keeps its value
// otherwise. The bytes are little-endian whatever the machine's order.
void readShort(OpenProfile p, ShellState& shell, ShortKey key) {
    unsigned char bytes[2];
    if (readProfileData(p.gui, p.handle, PROFILE_APP, key.name, bytes, 1, 2) == 0)
        shell.*key.field = std::int16_t(bytes[0] | bytes[1] << 8);
}

void writeShort(OpenProfile p, const ShellState& shell, ShortKey key) {
    // Made unsigned before it is split, so negative positions survive: -2 becomes 0xFFFE, is
    // stored as FE FF, and readShort turns it back into -2.
    const auto value = std::uint16_t(shell.*key.field);
    const unsigned char bytes[2] = {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)};
    writeProfileData(p.gui, p.handle, PROFILE_APP, key.name, bytes, 1, 2);
}

// The characters up to the first zero byte; false when the key is absent.
bool readText(OpenProfile p, const char* key, std::string& text) {
    std::vector<std::string> texts;
    if (readProfileTexts(p.gui, p.handle, PROFILE_APP, key, texts, 1) != 0) return false;
    // A key that is present but holds no text gives an empty string and still counts as found, so
    // the caller's default does not replace it.
    text = texts.empty() ? std::string() : texts.front();
    return true;
}

void writeText(OpenProfile p, const char* key, const std::string& text) {
    writeProfileTexts(p.gui, p.handle, PROFILE_APP, key, {text});
}

// The stored anglemode, as the settings dialog stores its angle buttons.
constexpr AngleUnit ANGLE_UNITS[] = {
    AngleUnit::Radians, // anglemode 1
    AngleUnit::Degrees, // 2
    AngleUnit::Grades,  // 3
};

void applyAngle(Calculator& calc, std::int16_t setting) {
    // Settings count from 1 and the table from 0, so 2 picks entry 1, Degrees. Any other value,
    // such as 0, leaves the calculator's angle unit alone.
    if (setting < 1 || setting > 3) return;
    setAngleUnit(calc, ANGLE_UNITS[setting - 1]);
}

void readModes(OpenProfile p, Calculator& calc, ShellState& shell) {
    readShort(p, shell, BASE_KEY);
    // An absent key leaves the field's earlier value, which is then applied. A value outside the
    // range stays in the shell state but does not reach the calculator; the format below is
    // treated the same way.
    if (shell.baseSetting >= 1 && shell.baseSetting <= 4) setBinaryBase(calc, shell.baseSetting);
    readShort(p, shell, FORMAT_KEY);
    if (shell.formatSetting >= 0 && shell.formatSetting <= 3)
        setRealFormat(calc, shell.formatSetting, currentDigitCount(calc));
    readShort(p, shell, ANGLE_KEY);
    applyAngle(calc, shell.angleSetting);
}

} // namespace

void readProfile(Gui& gui, Calculator& calc, ShellState& shell) {
    const OpenProfile p{gui, openProfile(gui, PROFILE_FILE)};
    // Returns before any default is set, so without a profile the shell state and the calculator
    // keep what they had.
    if (!p.handle) return;
    for (const ShortKey& key : POSITION_KEYS)
        readShort(p, shell, key);
    // Set before the read, because readShort leaves the field untouched when the key is missing;
    // the width is then 23, not whatever the field held before.
    shell.displayWidthSetting = DEFAULT_WIDTH;
    readShort(p, shell, WIDTH_KEY);
    setDisplayWidth(calc, shell.displayWidthSetting);
    shell.displayWidthText.clear();
    shell.digitsText.clear();
    if (!readText(p, WIDTH_TEXT_KEY, shell.displayWidthText))
        shell.displayWidthText = DEFAULT_WIDTH_TEXT;
    if (!readText(p, DIGITS_TEXT_KEY, shell.digitsText)) shell.digitsText = DEFAULT_DIGITS_TEXT;
    readModes(p, calc, shell);
    closeProfile(gui, p.handle);
}

void writeProfile(Gui& gui, const Calculator&, const ShellState& shell) {
    const OpenProfile p{gui, openProfile(gui, PROFILE_FILE)};
    if (!p.handle) return;
    for (const ShortKey& key : POSITION_KEYS)
        writeShort(p, shell, key);
    writeShort(p, shell, WIDTH_KEY);
    writeText(p, WIDTH_TEXT_KEY, shell.displayWidthText);
    writeText(p, DIGITS_TEXT_KEY, shell.digitsText);
    for (const ShortKey& key : {BASE_KEY, FORMAT_KEY, ANGLE_KEY})
        writeShort(p, shell, key);
    closeProfile(gui, p.handle);
}

} // namespace rirezi
