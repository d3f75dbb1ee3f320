#pragma once
// The object layer: every value the calculator handles is a CalcObject.
//
// objects/ is the lower layer of the core library, below engine/: its files
// include only objects/ headers and the standard library. The engine's two
// services it uses are declared in objects/engine_seam.h and defined in
// engine/ (engine/calculator.h tells the whole layering).
//
// A stack entry, an operand inside an expression and the value stored under
// a variable name are all CalcObjects, chosen between by a one-byte type tag.
// Operation functions (objects/operators.h, objects/functions.h) switch on
// those tags, never modify their arguments and always return a new object;
// an ErrorObject means "these argument types are not accepted".
//
// Objects never change once built. An object being made, or handed from
// one owner to the next, is held by a std::unique_ptr (ObjectPtr); where
// an object is kept (a stack level, a variable, an operand inside an
// expression, a step of the undo history) it is held as a SharedObject, so
// that a picture of the stack or a new expression over an old one shares
// what it holds instead of copying it. `duplicate` makes a deep copy and
// writes its diagnostic lines (objects/diagnostics.h); `sharingCopy` makes
// an equal object that shares the parts that can be shared.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace rirezi {

enum ObjectType : std::uint8_t {
    TYPE_REAL = 0,
    TYPE_COMPLEX = 1,
    TYPE_STRING = 2,
    TYPE_NAME = 6,
    TYPE_ALGEBRAIC = 9,
    TYPE_BINARY = 10,
    TYPE_ERROR = 255,
};

class CalcObject;
using ObjectPtr = std::unique_ptr<CalcObject>;
using SharedObject = std::shared_ptr<const CalcObject>;

class CalcObject {
  public:
    explicit CalcObject(ObjectType tag) : type(tag) {}
    virtual ~CalcObject() = default;
    CalcObject(const CalcObject&) = delete;
    CalcObject& operator=(const CalcObject&) = delete;

    // The text the stack shows; the parser reads it back as the same object.
    virtual std::string toText() const;
    // The last `count` characters of toText(), all of it when shorter: what
    // a stack line shows of a long object. An expression writes them without
    // the rest of its text.
    virtual std::string toTextTail(std::size_t count) const;
    // A deep, independent copy.
    virtual ObjectPtr duplicate() const;
    // An equal object for an owner that needs one of its own: an
    // expression's copy shares the tree below its top node, so a copy costs
    // the same for any size. Writes no diagnostic lines: it stands for no
    // copy the calculator makes, only for a change of owner.
    virtual ObjectPtr sharingCopy() const { return duplicate(); }
    // The object's value; a copy for everything but expressions.
    virtual ObjectPtr evaluate() const;

    const ObjectType type;
};

// "The operation does not accept these argument types." Carries nothing else.
class ErrorObject final : public CalcObject {
  public:
    ErrorObject() : CalcObject(TYPE_ERROR) {}
    ObjectPtr duplicate() const override;
};

ObjectPtr makeError();
inline bool isError(const CalcObject& obj) { return obj.type == TYPE_ERROR; }

// A quoted name. The parser makes names without a value; STO makes one that
// owns a copy of the stored object.
class NameObject final : public CalcObject {
  public:
    explicit NameObject(std::string name);
    NameObject(std::string name, ObjectPtr value);

    const std::string& name() const { return name_; }
    const CalcObject* value() const { return value_.get(); }

    std::string toText() const override; // 'NAME'
    ObjectPtr duplicate() const override;
    ObjectPtr sharingCopy() const override;

  private:
    ObjectPtr value_;
    std::string name_;
};

} // namespace rirezi
