/*
 * Counts references down to deletion and holds the references that a drain gives up.
 */
#include "engine/Ref.h"

namespace eng {
namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

void Ref::release() {
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::add(this);
    return this;
}

void ReleasePool::add(Ref* ref) { pool().push_back(ref); }

void ReleasePool::drain() {
    std::vector<Ref*> batch;
    // The pool is emptied before the loop, because a destructor may add to it meanwhile.
    batch.swap(pool());
    for (Ref* ref : batch) ref->release();
}

std::size_t ReleasePool::size() { return pool().size(); }

}  // namespace eng
