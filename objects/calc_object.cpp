/*
 * Base behaviour for objects: the text tail is cut from toText and evaluation falls back on
 * duplicate, so overriding those two carries over to the others.
 */
#include "objects/calc_object.h"

namespace rirezi {

std::string CalcObject::toText() const { return {}; }

std::string CalcObject::toTextTail(std::size_t count) const {
    std::string text = toText();
    // The size test keeps the unsigned subtraction from wrapping: "ABCDE" with count 2 drops 3
    // characters, leaving "DE".
    if (text.size() > count) text.erase(0, text.size() - count);
    return text;
}

ObjectPtr CalcObject::duplicate() const { return std::make_unique<CalcObject>(type); }

ObjectPtr CalcObject::evaluate() const { return duplicate(); }

ObjectPtr ErrorObject::duplicate() const { return makeError(); }

ObjectPtr makeError() { return std::make_unique<ErrorObject>(); }

NameObject::NameObject(std::string name) : CalcObject(TYPE_NAME), name_(std::move(name)) {}

NameObject::NameObject(std::string name, ObjectPtr value)
    : CalcObject(TYPE_NAME), value_(std::move(value)), name_(std::move(name)) {}

std::string NameObject::toText() const { return "'" + name_ + "'"; }

ObjectPtr NameObject::duplicate() const {
    return std::make_unique<NameObject>(name_, value_ ? value_->duplicate() : nullptr);
}

// Passes the request down, so a stored expression can share its tree; a null value stays null.
ObjectPtr NameObject::sharingCopy() const {
    return std::make_unique<NameObject>(name_, value_ ? value_->sharingCopy() : nullptr);
}

} // namespace rirezi
