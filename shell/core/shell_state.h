#pragma once
// What the shell remembers between windows and, through the profile, from
// one run to the next. One instance, owned by the program and passed on.

#include <cstdint>
#include <string>

namespace rirezi {

struct ShellState {
    // Kept in the profile; all 0 and empty until the profile is read.
    std::int16_t saveOnExit = 0;
    std::int16_t mainPosSaved = 0, mainX = 0, mainY = 0;
    std::int16_t partsPosSaved = 0, partsX = 0, partsY = 0;
    std::int16_t basePosSaved = 0, baseX = 0, baseY = 0;
    std::int16_t settingsPosSaved = 0, settingsX = 0, settingsY = 0;
    std::int16_t editorPosSaved = 0, editorX = 0, editorY = 0, editorCx = 0, editorCy = 0;
    std::int16_t displayWidthSetting = 0;
    std::string displayWidthText; // the settings dialog's texts, as last accepted
    std::string digitsText;
    std::int16_t baseSetting = 0, formatSetting = 0, angleSetting = 0;

    // Open flags: 1 from the moment a window is loaded until it is closed.
    std::int16_t settingsOpen = 0, baseOpen = 0, partsOpen = 0, hypOpen = 0;
    std::int16_t editorOpen = 0, variablesOpen = 0;

    // The HYP tool box's position, remembered until the program ends.
    std::int16_t hypPosSaved = 0, hypX = 0, hypY = 0;

    bool operator==(const ShellState&) const = default;
};

} // namespace rirezi
