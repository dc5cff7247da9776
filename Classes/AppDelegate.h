// The game as its host starts it: the view, the resource search paths and
// the first scene at launch; saving and the hint reminder when the player
// leaves; the way back in.
#pragma once

#include "engine/Application.h"

#include <memory>

class AppDelegate final : public eng::Application {
public:
    eng::SurfaceAttributes surfaceAttributes() override;
    void willCreateView() override;
    bool didFinishLaunching() override;
    // What the managers are handed at launch: how a new game resets the
    // panels, how the memo pad is made, and where an unlocked hint opens.
    static void connectServices();
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    void addSearchPaths();
    bool searchPathsAdded_ = false;
};

// What a host calls to make the game.
std::unique_ptr<eng::Application> makeGame();
