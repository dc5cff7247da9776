// The meat-bun corner, close: the steamer on the cupboard, the small door
// of the cupboard with its four counters, and the roped box before it.
// The door is held shut by its counters, a lock of its own close-up; the
// counters' buns are drawn on the door as the lock stands. Once the lock
// is open the door swings out by itself, with the cutter on the shelf.
#pragma once

#include "CloseUps/LockedContainer.h"

#include <string>
#include <vector>

class MeatBunView : public LockedContainer {
public:
    static inline const std::string LAYER_NAME = "MeatBunView.csb";
    static MeatBunView* create() { return eng::create<MeatBunView>(); }
    using LockedContainer::init;
    bool init() override;
    void loadLayer() override;

protected:
    void takeParts() override;

private:
    eng::Widget* box_ = nullptr;      // the roped box; drawn over the backdrop once its rope is cut
    eng::Widget* boxOpen_ = nullptr;  // the box with its lid up
    std::vector<std::vector<eng::Widget*>> marks_;  // the buns of each counter, bottom up
};
