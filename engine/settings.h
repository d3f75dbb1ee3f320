#pragma once
// The engine-wide settings: the few values that live outside the Calculator
// record because every object's text depends on them. They are read at each
// use, so a change shows on the next redraw. All of them are here.

namespace rirezi {

extern int formatMode; // real display: 0 standard, 1 fixed, 2 scientific, 3 engineering
extern int digitCount; // precision of real display, 0 to 12
extern int baseMode;   // binary integers: 1 hex, 2 decimal, 3 octal, 4 binary
extern int errorShown; // 1 while an error occupies display lines 0 and 1
extern int angleMode;  // ANGLE_RAD 5, ANGLE_DEG 6, ANGLE_GRAD 7 (objects/real_object.h)

// The settings every object's text depends on, taken together: a text
// made under one snapshot stays right while the snapshot is current.
struct TextFormats {
    int formatMode = -1, digitCount = -1, baseMode = -1;
    bool operator==(const TextFormats&) const = default;
};
inline TextFormats currentTextFormats() { return {formatMode, digitCount, baseMode}; }

// Back to the values the program starts with.
void resetEngineSettings();

} // namespace rirezi
