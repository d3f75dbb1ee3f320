/*
 * Stores each mode where its readers look for it, then has the stack lines drawn again. The angle
 * unit is held twice, in the calculator record for the mode line and in a global for the objects,
 * so both change together. Nothing is range-checked here.
 */
#include "engine/modes.h"

#include "engine/stack_display.h"
#include "objects/real_object.h"

namespace rirezi {

namespace {

// The trigonometric functions' unit by AngleUnit (the mode line follows
// calc.angleState).
struct AngleRow {
    AngleUnit unit;
    AngleMode mode;
};
constexpr AngleRow kAngles[] = {
    {AngleUnit::Radians, ANGLE_RAD},
    {AngleUnit::Degrees, ANGLE_DEG},
    {AngleUnit::Grades, ANGLE_GRAD},
};
static_assert(std::size(kAngles) == 3, "one row per AngleUnit");

// A unit without a row counts as radians.
AngleMode modeOf(AngleUnit unit) {
    for (const AngleRow& row : kAngles)
        if (row.unit == unit) return row.mode;
    return ANGLE_RAD;
}

} // namespace

void setAngleUnit(Calculator& calc, AngleUnit unit) {
    calc.angleState = unit;
    // Both copies are set before any drawing, since rebuildModeLine reads calc.angleState.
    angleMode = modeOf(unit);
    rebuildModeLine(calc);
    redrawLevels(calc);
}

void setRealFormat(Calculator& calc, int format, int digits) {
    formatMode = format;
    digitCount = digits;
    redrawLevels(calc);
}

void setBinaryBase(Calculator& calc, int base) {
    baseMode = base;
    redrawLevels(calc);
}

void setDisplayWidth(Calculator& calc, int width) {
    calc.displayWidth = width;
    redrawLevels(calc);
}

int currentRealFormat(const Calculator&) { return formatMode; }
int currentDigitCount(const Calculator&) { return digitCount; }
int currentBinaryBase(const Calculator&) { return baseMode; }

} // namespace rirezi
