// Opens the memo pad when the player swipes in from the right edge, once
// the memo is enabled (after the tutorial). It is a layer that is never on
// screen, so its own touch hooks never hear anything.
#pragma once

#include "Common/BaseLayer.h"

#include <functional>

class MemoManager : public BaseLayer {
public:
    static MemoManager* getInstance();
    using BaseLayer::init;

    // Finds the screen's memo pad and slides it in, or makes one.
    void show();
    void close() {}

    // How a memo pad is made and slid in; the memo pad registers these.
    struct Pad {
        std::function<eng::Node*()> create;
        std::function<void(eng::Node*)> show;
    };
    static void setPad(Pad pad);

    eng::Node* memoLayer = nullptr;  // the pad found or made by the last show
    bool enabled = false;

protected:
    bool onTouchBegan(eng::Touch&) override { return true; }
};
