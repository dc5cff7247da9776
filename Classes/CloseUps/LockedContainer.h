// A box or drawer held shut by a lock that is a close-up of its own. Back
// from the solved lock, the player sees the lock gone and, a second later,
// the container open by itself with the thing inside to pick up; after
// that a tap on it shuts it and opens it again. What differs from one
// container to the next is only its design.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"

#include <functional>
#include <string>

class LockedContainer : public ObjectLayer {
public:
    void loadLayer() override;
    // Shows it open, with the thing inside while it has not been taken.
    virtual void open();
    // Shows it shut.
    using ObjectLayer::close;
    virtual void close();

    // What every container held by a lock does when its close-up reloads:
    // back from the lock just solved, it is marked opened and opens by
    // itself a second later, on `layer`'s clock. Once only: nothing
    // happens while the lock is unsolved, or after its follow-up has run.
    static void openAfterLock(eng::Node* layer, ProgressManager::ConditionType lockSolved,
                              ProgressManager::ConditionType opened, std::function<void()> open);

protected:
    struct Design {
        std::string sceneFile;
        ProgressManager::ConditionType lockSolved;
        ProgressManager::ConditionType opened;
        int item;
        std::string openSound;
        float openVolume;
        std::string lockSceneFile;
        std::function<ObjectLayer*()> lock;
        // Played as it shuts; none when empty.
        std::string closeSound = SoundManager::fileName::DOOR_CLOSE_LIGHT;
    };
    // The whole opening of the close-up, from its design.
    using ObjectLayer::init;
    bool init(const Design& design);
    // Takes the nodes a container shows besides its lock, lid and item,
    // once its scene file is loaded and before it is first shown.
    virtual void takeParts() {}

private:
    Design design_;
    eng::Widget* input_ = nullptr;
    eng::Widget* item_ = nullptr;
    // Its opacity is the open state: shut, it is transparent and still
    // takes the tap that opens it.
    eng::Widget* open_ = nullptr;
};
