/*
 * Builds name-and-value entries for the variables list and turns them back into text.
 */
#include "engine/variables.h"

namespace rirezi {

ObjectPtr storeOperation(const CalcObject& y, const CalcObject& x) {
    if (y.type != TYPE_NAME) return makeError();
    // The entry gets its own copy of x, so runStore can put both operands back when the list is
    // full.
    return std::make_unique<NameObject>(static_cast<const NameObject&>(y).name(), x.duplicate());
}

int variableCount(const Calculator& calc) { return calc.variables.depth(); }

std::string variableText(const Calculator& calc, int i) {
    const CalcObject* entry = calc.variables.level(i);
    if (!entry || entry->type != TYPE_NAME) return {};
    const auto& name = static_cast<const NameObject&>(*entry);
    return name.name() + (name.value() ? name.value()->toText() : std::string());
}

} // namespace rirezi
