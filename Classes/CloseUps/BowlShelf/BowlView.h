// The bowl shelf on the left wall, close. Two sliding panels hide the
// shelf's lower compartment, the seal behind the left one and the fan
// behind the right, each held by the lock on the plaque above it; the bowl
// on top holds the first coin, and the target high on the wall above can
// be read through the binoculars. A locked panel only rattles; once its
// lock is solved it slides open by itself, and after that each tap slides
// it open or shut.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "Manager/ProgressManager.h"

#include <string>
#include <vector>

class BowlView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "BowlView.csb";
    // Where the panels stand, by their x: both shut meet in the middle;
    // open, the first stands at the left edge and the second at the right.
    static constexpr float SHUT_X = 320;
    static constexpr float FIRST_OPEN_X = 43;
    static constexpr float SECOND_OPEN_X = 597;
    // How far a locked panel gives when pushed.
    static constexpr float RATTLE = 10;
    // A panel's tag, once it is set up, is its state.
    static constexpr int OPEN = 100;
    static constexpr int SHUT = -100;

    static BowlView* create() { return eng::create<BowlView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;
    void close() {}

    // Places one panel as the stored mask leaves it and makes it answer
    // touches: a rattle while locked, a slide once unlocked.
    void setupDrawer(eng::Widget* panel);
    // Stores which panels are open, bit i for the panel at place i.
    void setFlgs();
    // The follow-up of a solved lock: its panel slides open, the other shut.
    void openFusuma(eng::Widget* panel);

private:
    struct Drawer {
        eng::Widget* panel;
        ProgressManager::ConditionType unlockedBy;
        bool slidesRight;
        float slide;  // its width, signed the way it opens
    };
    void touchDrawer(const Drawer& drawer, eng::TouchEvent event);
    bool unlocked(const Drawer& drawer) const;
    // The right lock's plaque can be reached only while both panels are shut.
    void reachRightLock();

    std::vector<Drawer> drawers_;
    eng::Widget* leftLock_ = nullptr;
    eng::Widget* rightLock_ = nullptr;
    eng::Widget* hanko_ = nullptr;
    eng::Widget* uchiwa_ = nullptr;
    eng::Widget* obj_ = nullptr;
    eng::Widget* bowl_ = nullptr;
};
