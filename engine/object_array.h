#pragma once
// The object stack and the variables list: fixed arrays of 100 owned
// objects with a count; level 1 is the newest entry.

#include <array>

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
    void clear();

  private:
    std::array<ObjectPtr, STACK_CAPACITY> slots_;
    int count_ = 0;
};

class ObjectStack : public ObjectArray {};
class VariableList : public ObjectArray {};

} // namespace rirezi
