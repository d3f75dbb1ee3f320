#pragma once
// Variables: STO stores the object of level 2 under the name on level 1,
// RCL pushes a copy of it back and PURGE removes it; EVAL takes the values
// of stored names. Each name has one entry: storing under a name already
// stored replaces its entry. The newest entry is listed first.

#include <string>
#include <string_view>

#include "engine/calculator.h"

namespace rirezi {

// The STO operation: y = level 1 (the name), x = level 2 (the value).
ObjectPtr storeOperation(const CalcObject& y, const CalcObject& x);
// Takes an entry STO made over into the list as its newest, in place of the
// entry of the same name; false, leaving `entry` as it was, when the name is
// new and the list is full.
bool storeVariable(Calculator& calc, ObjectPtr& entry);

// The value stored under `name`; null when nothing is.
const CalcObject* storedValue(const Calculator& calc, std::string_view name);

// RCL and PURGE, on the variable named `name`: false when no variable has
// that name. Otherwise `result` is what takes the name's place on level 1:
// RCL's copy of the value, or nothing (null) for PURGE.
using VariableOp = bool (*)(Calculator& calc, const std::string& name, ObjectPtr& result);
bool recallOperation(Calculator& calc, const std::string& name, ObjectPtr& result);
bool purgeOperation(Calculator& calc, const std::string& name, ObjectPtr& result);

// EVAL with the stored values: evalObject (objects/eval.h) asking the
// variables list for the values of names.
ObjectPtr evalWithVariables(const Calculator& calc, const CalcObject& x);

int variableCount(const Calculator& calc);
// The i-th newest entry (1 <= i <= count): its name followed by the value's
// text, with no separator ("X5"); the empty text outside that range.
std::string variableText(const Calculator& calc, int i);

} // namespace rirezi
