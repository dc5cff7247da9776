// Coordinates the overlays of the game screen and freezes input: one flag
// per overlay kind that other screens consult before they act, a flag that
// stops button taps while the memo pad slides in, and transparent layers
// that swallow every touch while an animation runs.
#pragma once

#include "engine/Node.h"

class BaseLayer;

class GameManager : public eng::Node {
public:
    static GameManager* getInstance();
    bool init() override { return true; }

    void setItemViewLayerFlg(bool flag) { itemViewLayerFlg = flag; }
    bool isItemViewLayer() const { return itemViewLayerFlg; }
    void setMenuLayerFlg(bool flag) { menuLayerFlg = flag; }
    bool isMenuLayer() const { return menuLayerFlg; }
    void setTutorialFlg(bool flag) { tutorialFlg = flag; }
    void setHintViewFlg(bool flag) { hintViewFlg = flag; }
    bool isHintViewLayer() const { return hintViewFlg; }

    // True only while the memo pad slides in.
    static inline bool isTouch = false;

private:
    bool itemViewLayerFlg = false;
    bool menuLayerFlg = false;
    bool tutorialFlg = false;
    bool hintViewFlg = false;
    BaseLayer* ignoreLayer = nullptr;
};
