#pragma once
// The calculator's modes that objects read: how numbers are shown and the
// angle unit. They live outside the Calculator record because every
// object's text and every trigonometric function depends on them; they are
// read at each use, so a change shows on the next redraw. The engine and
// the shell change them (engine/settings.h adds the engine's own).

namespace rirezi {

extern int formatMode; // real display: 0 standard, 1 fixed, 2 scientific, 3 engineering
extern int digitCount; // precision of real display, 0 to 12
extern int baseMode;   // binary integers: 1 hex, 2 decimal, 3 octal, 4 binary
extern int angleMode;  // ANGLE_RAD 5, ANGLE_DEG 6, ANGLE_GRAD 7 (objects/real_object.h)

// The modes every object's text depends on, taken together: a text made
// under one snapshot stays right while the snapshot is current.
struct TextFormats {
    int formatMode = -1, digitCount = -1, baseMode = -1;
    bool operator==(const TextFormats&) const = default;
};
inline TextFormats currentTextFormats() { return {formatMode, digitCount, baseMode}; }

// Back to the values the program starts with.
void resetModes();

} // namespace rirezi
