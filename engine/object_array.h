#pragma once
// The object stack and the variables list: fixed arrays of 100 objects with
// a count; level 1 is the newest entry.
//
// The levels are kept as one shared record, so that a picture of the array
// (the undo history's, engine/undo.h) costs one reference, whatever the
// array holds: the first change after a picture was taken copies the
// record and the block of levels it changes, references only, never the
// objects, and changes the copies. The objects are shared too, as
// SharedObjects: they never change while they are held.

#include <array>
#include <cstdint>
#include <memory>

#include "objects/calc_object.h"

namespace rirezi {

inline constexpr int STACK_CAPACITY = 100;

// A fixed array of objects; level 1 is the newest entry.
class ObjectArray {
  public:
    // The levels, oldest first, each with its number (see serial), in
    // blocks of BLOCK_LEVELS that records share as long as neither changes
    // them: a change to the newest levels copies the record and one block.
    static constexpr int BLOCK_LEVELS = 10;
    struct Block {
        std::array<SharedObject, BLOCK_LEVELS> objects;
        std::array<std::uint64_t, BLOCK_LEVELS> serials{};
    };
    struct Levels {
        std::array<std::shared_ptr<Block>, STACK_CAPACITY / BLOCK_LEVELS> blocks;
        int count = 0;

        // Slot i, 0 (the oldest level) <= i < count.
        const SharedObject& object(int i) const {
            return blocks[std::size_t(i / BLOCK_LEVELS)]->objects[std::size_t(i % BLOCK_LEVELS)];
        }
        std::uint64_t serial(int i) const {
            return blocks[std::size_t(i / BLOCK_LEVELS)]->serials[std::size_t(i % BLOCK_LEVELS)];
        }
        // How many of the oldest slots hold the same objects in both
        // records: a block both share is passed over whole, and only the
        // first that differs is looked into.
        int sameOldest(const Levels& other) const;
    };
    static_assert(STACK_CAPACITY % BLOCK_LEVELS == 0, "whole blocks");
    // The array as it stood at one moment; it never changes.
    using Picture = std::shared_ptr<const Levels>;

    ObjectArray();
    // A copy shares the levels, as a picture does, and hands no picture on.
    ObjectArray(const ObjectArray& other)
        : levels_(other.levels_), nextSerial_(other.nextSerial_) {}
    ObjectArray& operator=(const ObjectArray& other) {
        levels_ = other.levels_;
        nextSerial_ = other.nextSerial_;
        before_ = nullptr;
        return *this;
    }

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
    // The levels as they stand, to compare with a picture's.
    const Levels& levels() const { return *levels_; }
    // The next change (of any kind, restore included) first puts the
    // levels as they stand then into *into, once; null stops waiting for
    // it. The undo history takes the picture of a key's levels so: a key
    // that changes nothing costs it nothing.
    void pictureBeforeNextChange(Picture* into) { before_ = into; }

  private:
    // The levels, copied first while a picture shares them.
    Levels& changing();
    // Slot i of the levels changing (its block copied first while shared).
    struct Slot {
        SharedObject& object;
        std::uint64_t& serial;
    };
    static Slot changingSlot(Levels& levels, int i);
    // The block above the levels held is let go.
    static void dropEmptyBlock(Levels& levels);
    // The object as one of its own: itself when `obj` was its only holder.
    static ObjectPtr owned(SharedObject obj);

    // The picture waiting for the next change: handed over, then cleared.
    void handPictureOver();

    std::shared_ptr<Levels> levels_;
    std::uint64_t nextSerial_ = 1;
    Picture* before_ = nullptr;
};

class ObjectStack : public ObjectArray {};
class VariableList : public ObjectArray {};

} // namespace rirezi
