// The desk drawer, with the colour lock's pyramid on its front. The
// pyramid copies the lock as it stands; once the lock is open the drawer
// slides out with the arrow inside.
#pragma once

#include "CloseUps/LockedContainer.h"
#include "CloseUps/Panels/DrawerInput.h"

#include <string>

class Drawer : public LockedContainer {
public:
    static inline const std::string LAYER_NAME = "Drawer.csb";
    static Drawer* create() { return eng::create<Drawer>(); }
    using LockedContainer::init;
    bool init() override;
    void loadLayer() override;

protected:
    void takeParts() override;

private:
    DrawerInput::Cells grid_;
};
