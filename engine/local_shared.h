#pragma once
// A value shared by reference count within one thread, the count a plain
// integer kept with the value in one allocation. The object arrays share
// their blocks of levels so (engine/object_array.h): a picture of an array
// copies the references of its record and a change copies those of one
// block, and an atomic count, as std::shared_ptr keeps, would cost each of
// them a locked instruction. The calculator's arrays live in one thread.

#include <cstddef>
#include <utility>

namespace rirezi {

template <class T>
class LocalShared {
  public:
    LocalShared() = default;
    LocalShared(std::nullptr_t) {}
    LocalShared(const LocalShared& other) : node_(other.node_) {
        if (node_) ++node_->refs;
    }
    LocalShared(LocalShared&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    LocalShared& operator=(const LocalShared& other) {
        LocalShared(other).swap(*this);
        return *this;
    }
    LocalShared& operator=(LocalShared&& other) noexcept {
        LocalShared(std::move(other)).swap(*this);
        return *this;
    }
    ~LocalShared() {
        if (node_ && --node_->refs == 0) delete node_;
    }

    template <class... Args>
    static LocalShared make(Args&&... args) {
        LocalShared made;
        made.node_ = new Node(std::forward<Args>(args)...);
        return made;
    }

    T* get() const { return node_ ? &node_->value : nullptr; }
    T& operator*() const { return node_->value; }
    T* operator->() const { return &node_->value; }
    explicit operator bool() const { return node_ != nullptr; }
    long use_count() const { return node_ ? node_->refs : 0; }
    void reset() { LocalShared().swap(*this); }
    void swap(LocalShared& other) noexcept { std::swap(node_, other.node_); }
    friend bool operator==(const LocalShared& a, const LocalShared& b) {
        return a.node_ == b.node_;
    }

  private:
    struct Node {
        template <class... Args>
        explicit Node(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
        long refs = 1;
    };
    Node* node_ = nullptr;
};

} // namespace rirezi
