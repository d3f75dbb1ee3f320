/*
 * Keeps the levels in a copy-on-write record of blocks, so pictures and copies of the array stay
 * as they were. Each change goes through changing() for a record of its own and changingSlot() for
 * a block of its own; clear and restore swap the whole record instead. Objects leave through
 * owned(), which hands over the original or a sharing copy.
 */
#include "engine/object_array.h"

#include <utility>

namespace rirezi {

namespace {

// How an array deletes the objects pushed onto it as their own: as usual,
// unless the array gave the object up (ObjectArray::owned) while it was
// the only holder.
struct ReleasableDelete {
    // Set through std::get_deleter just before the last reference goes, so that the object
    // outlives its control block.
    bool released = false;
    void operator()(CalcObject* obj) const {
        if (!released) delete obj;
    }
};

// Slot 37 is entry 7 of block 3.
constexpr std::size_t blockOf(int i) { return std::size_t(i / ObjectArray::BLOCK_LEVELS); }
constexpr std::size_t inBlock(int i) { return std::size_t(i % ObjectArray::BLOCK_LEVELS); }

} // namespace

ObjectArray::ObjectArray() : levels_(std::make_shared<Levels>()) {}

void ObjectArray::handPictureOver() {
    if (!before_) return;
    *before_ = levels_;
    before_ = nullptr;
}

ObjectArray::Levels& ObjectArray::changing() {
    // Must come before the count is tested: the picture handed over is a second holder, which
    // forces the copy below.
    handPictureOver();
    if (levels_.use_count() > 1) levels_ = std::make_shared<Levels>(*levels_);
    return *levels_;
}

// The references stay valid through further calls on the same record, because a block once copied
// is unshared and is not replaced again.
ObjectArray::Slot ObjectArray::changingSlot(Levels& levels, int i) {
    std::shared_ptr<Block>& block = levels.blocks[blockOf(i)];
    if (!block)
        block = std::make_shared<Block>();
    else if (block.use_count() > 1)
        block = std::make_shared<Block>(*block);
    return {block->objects[inBlock(i)], block->serials[inBlock(i)]};
}

void ObjectArray::dropEmptyBlock(Levels& levels) {
    // Going from 11 levels to 10 frees block 1. The capacity test keeps the index inside the array
    // of blocks.
    if (inBlock(levels.count) == 0 && levels.count < STACK_CAPACITY)
        levels.blocks[blockOf(levels.count)].reset();
}

ObjectPtr ObjectArray::owned(SharedObject obj) {
    if (!obj) return nullptr;
    if (obj.use_count() == 1) {
        // Null for an object that came in through pushShared with another deleter; such an object
        // is copied even when unshared.
        if (auto* deleter = std::get_deleter<ReleasableDelete>(obj)) {
            deleter->released = true;
            ObjectPtr taken(const_cast<CalcObject*>(obj.get()));
            obj.reset();
            return taken;
        }
    }
    return obj->sharingCopy();
}

bool ObjectArray::push(ObjectPtr obj) {
    if (full() || !obj) return false;
    return pushShared(SharedObject(obj.release(), ReleasableDelete{}));
}

bool ObjectArray::pushShared(SharedObject obj) {
    if (full() || !obj) return false;
    Levels& levels = changing();
    // The old count is the new slot: with 3 levels held, slot 3 is filled and the count becomes 4.
    Slot slot = changingSlot(levels, levels.count++);
    slot.object = std::move(obj);
    slot.serial = nextSerial_++;
    return true;
}

ObjectPtr ObjectArray::pop() { return owned(popShared()); }

SharedObject ObjectArray::popShared() {
    if (depth() == 0) return nullptr;
    Levels& levels = changing();
    SharedObject taken = std::move(changingSlot(levels, --levels.count).object);
    dropEmptyBlock(levels);
    return taken;
}

const CalcObject* ObjectArray::level(int n) const {
    if (n < 1 || n > depth()) return nullptr;
    return levels_->object(levels_->count - n).get();
}

std::uint64_t ObjectArray::serial(int n) const {
    if (n < 1 || n > depth()) return 0;
    return levels_->serial(levels_->count - n);
}

void ObjectArray::swapTop() {
    if (depth() < 2) return;
    Levels& levels = changing();
    Slot top = changingSlot(levels, levels.count - 1);
    Slot below = changingSlot(levels, levels.count - 2);
    std::swap(top.object, below.object);
    std::swap(top.serial, below.serial);
}

ObjectPtr ObjectArray::remove(int n) {
    if (n < 1 || n > depth()) return nullptr;
    Levels& levels = changing();
    // With 5 levels, n = 2 gives slot 3; slot 4 then moves into it and the count drops to 4.
    const int at = levels.count - n;
    SharedObject taken = std::move(changingSlot(levels, at).object);
    for (int i = at; i + 1 < levels.count; ++i) {
        Slot to = changingSlot(levels, i);
        Slot from = changingSlot(levels, i + 1);
        to.object = std::move(from.object);
        to.serial = from.serial;
    }
    --levels.count;
    dropEmptyBlock(levels);
    return owned(std::move(taken));
}

void ObjectArray::clear() {
    handPictureOver();
    // nextSerial_ runs on, so numbers from before the clear are not given out again.
    levels_ = std::make_shared<Levels>(); // a picture keeps what it holds
}

void ObjectArray::restore(const Picture& picture) {
    if (!picture) return;
    handPictureOver();
    // Casting const away does not endanger the picture: while it is held, changing() copies the
    // record before writing.
    levels_ = std::const_pointer_cast<Levels>(picture);
}

int ObjectArray::Levels::sameOldest(const Levels& other) const {
    const int shorter = count < other.count ? count : other.count;
    for (int first = 0; first < shorter; first += BLOCK_LEVELS) {
        const std::shared_ptr<Block>& mine = blocks[blockOf(first)];
        const std::shared_ptr<Block>& theirs = other.blocks[blockOf(first)];
        if (mine == theirs) continue;
        // With 25 and 23 levels, only 3 slots of the last block are compared, by object identity
        // and not by value.
        const int inUse = shorter - first < BLOCK_LEVELS ? shorter - first : BLOCK_LEVELS;
        for (int i = 0; i < inUse; ++i)
            if (mine->objects[std::size_t(i)].get() != theirs->objects[std::size_t(i)].get())
                return first + i;
    }
    return shorter;
}

} // namespace rirezi
