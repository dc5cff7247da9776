// Coordinates the overlays of the game screen and freezes input: one flag
// per overlay kind that other screens consult before they act, a flag that
// stops button taps while the memo pad slides in, and transparent layers
// that swallow every touch while an animation runs.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Node.h"

class GameManager : public eng::Node {
public:
    static GameManager* getInstance();
    bool init() override { return true; }

    void setItemViewLayerFlg(bool flag) { itemViewLayerFlg = flag; }
    bool isItemViewLayer() const { return itemViewLayerFlg; }
    void setMenuLayerFlg(bool flag) { menuLayerFlg = flag; }
    bool isMenuLayer() const { return menuLayerFlg; }
    void setTutorialFlg(bool flag) { tutorialFlg = flag; }
    // Shows the tutorial again on the current screen.
    void showTutorialLayer();
    void setHintViewFlg(bool flag) { hintViewFlg = flag; }
    bool isHintViewLayer() const { return hintViewFlg; }

    // The shared input blocker: one switch, ended by the first end or timer.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    // A blocker of its own that lives exactly for the time.
    void createTouchBlockLayer(float seconds);
    bool isIgnoringInteractionEvents() const;
    // Lets an answer panel hold the game screen's back button while it waits
    // to close; nothing on other screens.
    void setGameSceneTouchEnabled(bool enabled);
    void showParticle();
    void hiddenParticle();

    // True only while the memo pad slides in.
    static inline bool isTouch = false;

private:
    bool itemViewLayerFlg = false;
    bool menuLayerFlg = false;
    bool tutorialFlg = false;
    bool hintViewFlg = false;
    // Held, not borrowed: the blocker goes with its screen when the scene
    // changes, and must not be taken for present afterwards.
    eng::Counted<BaseLayer> ignoreLayer;
};
