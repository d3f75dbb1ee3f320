#pragma once
// The display and angle modes, each changed by one function that changes
// every place the mode is kept and then redraws the stack lines (levels 1
// to 4, or 1 to 3 above an open command line, which is left as it is). The
// values come checked: the callers keep their own ranges.
//
//   mode          kept in                                      range
//   angle unit    calc.angleState, angleMode, line 1 ("RAD")   AngleUnit
//   real format   formatMode and digitCount                    0-3, 0-12
//   binary base   baseMode                                     1-4
//   display width calc.displayWidth                            any

#include "engine/calculator.h"
#include "engine/settings.h"

namespace rirezi {

void setAngleUnit(Calculator& calc, AngleUnit unit);
// format: 0 standard, 1 fixed, 2 scientific, 3 engineering; digits 0 to 12.
void setRealFormat(Calculator& calc, int format, int digits);
// base: 1 hexadecimal, 2 decimal, 3 octal, 4 binary.
void setBinaryBase(Calculator& calc, int base);
void setDisplayWidth(Calculator& calc, int width);

// The modes as they stand, for the windows that show them.
int currentRealFormat(const Calculator& calc);
int currentDigitCount(const Calculator& calc);
int currentBinaryBase(const Calculator& calc);

} // namespace rirezi
