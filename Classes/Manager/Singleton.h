// The one instance of a manager: made with the usual two-phase creation on
// first use and kept for the life of the process.
#pragma once

#include "engine/Ref.h"

template <class T, class... Args>
T* lifelong(Args&&... args) {
    static T* instance = [&] {
        T* made = eng::create<T>(std::forward<Args>(args)...);
        made->retain();  // the release pool's reference goes; this one stays
        return made;
    }();
    return instance;
}
