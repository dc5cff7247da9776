// Reference counting for everything that lives in the scene graph.
//
// An object starts with one reference. `create<T>(...)` runs the two-phase
// construction (construct, then `init`) and hands the new object to the
// release pool, which drops that first reference once the frame is over:
// whatever nobody retained by then is gone. A `Counted<T>` holds a reference
// for as long as it lives, for objects kept across frames that may leave the
// tree first.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    void release();
    // Puts one reference in the release pool; returns this for chaining.
    Ref* autorelease();
    unsigned referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    unsigned refs_ = 1;
};

// The pool of references to drop at the end of the frame.
class ReleasePool {
public:
    static void add(Ref* ref);
    // Releases everything added so far. Objects released during the drain
    // that add themselves again wait for the next drain.
    static void drain();
    static std::size_t size();
};

// Two-phase creation for every class: construct, `init(args...)`, then hand
// the object to the release pool. A failed `init` deletes it and answers null.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// A strong pointer: retains what it points at.
template <class T>
class Counted {
public:
    Counted() = default;
    Counted(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design
    Counted(const Counted& o) : Counted(o.p_) {}
    Counted(Counted&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Counted() { if (p_) p_->release(); }

    Counted& operator=(Counted o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT: reads like a plain pointer

    void reset() { *this = Counted(); }

private:
    T* p_ = nullptr;
};

}  // namespace eng
