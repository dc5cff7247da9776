// What the two arcade games share: a white layer over the machine that
// holds the game's scene file, hears the touches and physics contacts that
// its host passes on, turns three tutorial pages behind a dark backdrop,
// bursts a star where something is hit, and leaves the machine when won.
#pragma once

#include "Common/BaseLayer.h"
#include "Common/SceneParts.h"
#include "engine/Physics.h"
#include "engine/Widgets.h"

#include <memory>
#include <string>
#include <vector>

class MiniGame : public BaseLayer {
public:
    static constexpr int TUTORIAL_PAGE_COUNT = 3;

    // Called by the host for every contact that begins while it is on top.
    virtual bool onContactBegin(eng::PhysicsContact&) { return true; }
    virtual void stopGame() {}

    int getTutorialPage() const { return tutorialPage; }

protected:
    // White, with the scene file fading in over it.
    bool initWithScene(const std::string& file);
    template <class T = eng::Widget>
    T* part(const std::string& path) {
        return parts_->get<T>(path);
    }

    // The pages "tutorial_1" to "tutorial_3" in order, and "black", the
    // backdrop that turns them.
    void takeTutorialPages();
    // A tap on "black": a page that is fully shown fades out; the next one
    // follows half a second later, or the game begins after the last.
    void tutorial();
    virtual void finishTutorial() = 0;

    // The hit sound at once and, a moment later, a star burst at the point
    // that clears itself away.
    void showParticle(eng::Vec2 point);
    // The game is over: the host closes and the machine beneath refreshes.
    void leaveMachine();

    int tutorialPage = 0;
    eng::Widget* black = nullptr;
    std::vector<eng::Widget*> tutorialPages;

private:
    std::unique_ptr<SceneParts> parts_;
};
