// Decides which ad the player sees and when: the host's native video panels
// over the game screen, chosen by what is open.
#pragma once

#include "engine/Node.h"

class AdManager : public eng::Node {
public:
    static AdManager* getInstance();
    bool init() override { return true; }

    // Panel 0 over the menu, 1 over the television, 2 over the low table.
    void showNativeMovie(int panel);
    void hideNativeMovie();
    void hideAllPanelView();
    // Chooses the panel again for what is open now.
    void showPanelView();

    // Set for 10 s when the player comes back to the game screen.
    void setFlg(bool flag) { flg = flag; }
    bool getFlg() const { return flg; }

private:
    bool flg = false;
    int currentPanel = -1;
};
