#pragma once
// The object stack and the variables list: fixed arrays of 100 objects with
// a count; level 1 is the newest entry.
//
// The levels are kept as one shared record, so that a picture of the array
// (the undo history's, engine/undo.h) costs one reference, whatever the
// array holds: the first change after a picture was taken copies the
// record's references (never the objects) and changes the copy. The
// objects are shared too, as SharedObjects: they never change while they
// are held.

#include <array>
#include <cstdint>
#include <memory>

#include "objects/calc_object.h"

namespace rirezi {

inline constexpr int STACK_CAPACITY = 100;

// A fixed array of objects; level 1 is the newest entry.
class ObjectArray {
  public:
    // The levels, oldest first, each with its number (see serial).
    struct Levels {
        std::array<SharedObject, STACK_CAPACITY> objects;
        std::array<std::uint64_t, STACK_CAPACITY> serials{};
        int count = 0;
    };
    // The array as it stood at one moment; it never changes.
    using Picture = std::shared_ptr<const Levels>;

    ObjectArray();

    // Refuses the 101st object: the object is deleted and false returned.
    bool push(ObjectPtr obj);
    bool pushShared(SharedObject obj);
    // Level 1 taken off; null when empty. An object that something else
    // (a picture) still holds comes back as a copy of its own that shares
    // what it can (CalcObject::sharingCopy), so this never copies a large
    // expression.
    ObjectPtr pop();
    // Level 1 taken off as it is held; null when empty.
    SharedObject popShared();
    int depth() const { return levels_->count; }
    bool full() const { return depth() == STACK_CAPACITY; }
    // The object at level n, 1 <= n <= depth; null outside that range.
    const CalcObject* level(int n) const;
    // A number given to the object at level n when it was pushed, never
    // given to another object of this array; 0 outside the levels. Objects
    // do not change while they are held here, so the display can keep
    // what it drew from an object for as long as its number stays.
    std::uint64_t serial(int n) const;
    // Levels 1 and 2 change places (the objects keep their numbers).
    void swapTop();
    // Takes out the object at level n, 1 <= n <= depth (null outside); the
    // levels above it move down one, keeping their numbers.
    ObjectPtr remove(int n);
    void clear();

    // The levels as they stand now, for as long as the picture is kept.
    Picture picture() const { return levels_; }
    // The levels of a picture back, objects and numbers alike: the numbers
    // still name the objects they were given to, and new objects get new
    // ones.
    void restore(const Picture& picture);
    // The same objects on the same levels as in the picture.
    bool holds(const Picture& picture) const;

  private:
    // The levels, copied first while a picture shares them.
    Levels& changing();
    // The object at the given slot of `levels` as one of its own.
    static ObjectPtr owned(SharedObject obj);

    std::shared_ptr<Levels> levels_;
    std::uint64_t nextSerial_ = 1;
};

class ObjectStack : public ObjectArray {};
class VariableList : public ObjectArray {};

} // namespace rirezi
