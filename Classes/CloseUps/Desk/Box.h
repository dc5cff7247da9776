// The lacquer button box on the desk. Its five buttons are a lock of their
// own close-up; once they are pressed in the right order the lid lifts and
// the carrot lies inside on the velvet.
#pragma once

#include "CloseUps/LockedContainer.h"

#include <string>

class Box : public LockedContainer {
public:
    static inline const std::string LAYER_NAME = "Box.csb";
    static Box* create() { return eng::create<Box>(); }
    using LockedContainer::init;
    bool init() override;
};
