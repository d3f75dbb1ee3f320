/*
 * Named values live in calc.variables as NameObject entries, and lookups by name scan that list
 * through levelOf. Storing takes two steps: storeOperation builds an entry without touching the
 * list, then storeVariable puts it in. Recall, purge and evaluation start from the same scan, so
 * they agree on which entry a name means.
 */
#include "engine/variables.h"

#include "objects/eval.h"

namespace rirezi {

namespace {

const NameObject* entryAt(const Calculator& calc, int level) {
    const CalcObject* entry = calc.variables.level(level);
    if (!entry || entry->type != TYPE_NAME) return nullptr;
    return static_cast<const NameObject*>(entry);
}

// The level of the entry stored under `name`, newest first; 0 when none.
int levelOf(const Calculator& calc, std::string_view name) {
    for (int i = 1; i <= calc.variables.depth(); ++i)
        if (const NameObject* entry = entryAt(calc, i); entry && entry->name() == name) return i;
    // Levels count from 1, which leaves 0 free to mean "not found"; callers test it as false.
    return 0;
}

// The variables list as evaluation asks it for values.
class VariableValues final : public StoredValues {
  public:
    explicit VariableValues(const Calculator& calc) : calc_(calc) {}
    const CalcObject* valueOf(std::string_view name) const override {
        return storedValue(calc_, name);
    }

  private:
    const Calculator& calc_;
};

} // namespace

ObjectPtr storeOperation(const CalcObject& y, const CalcObject& x) {
    if (y.type != TYPE_NAME) return makeError();
    // The value is duplicated, so the entry shares no ownership with the caller's x.
    return std::make_unique<NameObject>(static_cast<const NameObject&>(y).name(), x.duplicate());
}

bool storeVariable(Calculator& calc, ObjectPtr& entry) {
    if (!entry || entry->type != TYPE_NAME) return false;
    // The old entry goes before the push, so a full list still accepts a name it holds; a new name
    // is refused before the move, while the caller still owns the entry.
    if (const int old = levelOf(calc, static_cast<const NameObject&>(*entry).name()))
        calc.variables.remove(old);
    else if (calc.variables.full())
        return false;
    return calc.variables.push(std::move(entry));
}

// The pointer is to the entry's own value, not a copy, so use it before changing the list.
const CalcObject* storedValue(const Calculator& calc, std::string_view name) {
    const int level = levelOf(calc, name);
    return level ? entryAt(calc, level)->value() : nullptr;
}

bool recallOperation(Calculator& calc, const std::string& name, ObjectPtr& result) {
    const CalcObject* value = storedValue(calc, name);
    if (!value) return false;
    result = value->duplicate();
    return true;
}

bool purgeOperation(Calculator& calc, const std::string& name, ObjectPtr& result) {
    const int level = levelOf(calc, name);
    if (!level) return false;
    calc.variables.remove(level);
    // A null result tells runOnVariable to push nothing after popping the name.
    result.reset();
    return true;
}

ObjectPtr evalWithVariables(const Calculator& calc, const CalcObject& x) {
    return evalObject(x, VariableValues(calc));
}

int variableCount(const Calculator& calc) { return calc.variables.depth(); }

std::string variableText(const Calculator& calc, int i) {
    const NameObject* entry = entryAt(calc, i);
    if (!entry) return {};
    return entry->name() + (entry->value() ? entry->value()->toText() : std::string());
}

} // namespace rirezi
