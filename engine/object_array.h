#pragma once
// The object stack and the variables list: fixed arrays of 100 owned
// objects with a count; level 1 is the newest entry.

#include <array>
#include <cstdint>

#include "objects/calc_object.h"

namespace rirezi {

inline constexpr int STACK_CAPACITY = 100;

// A fixed array of owned objects; level 1 is the newest entry.
class ObjectArray {
  public:
    // Refuses the 101st object: the object is deleted and false returned.
    bool push(ObjectPtr obj);
    ObjectPtr pop(); // null when empty
    int depth() const { return count_; }
    bool full() const { return count_ == STACK_CAPACITY; }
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

  private:
    std::array<ObjectPtr, STACK_CAPACITY> slots_;
    std::array<std::uint64_t, STACK_CAPACITY> serials_{};
    std::uint64_t nextSerial_ = 1;
    int count_ = 0;
};

class ObjectStack : public ObjectArray {};
class VariableList : public ObjectArray {};

} // namespace rirezi
