// The arcade cabinet on the back wall: the machine to play on, the coins in
// its slots, the prizes won, a cushion to look at closely, and two drawers
// that slide open and shut at any time. The drawers' state is kept while
// the game runs, and the room draws the cabinet with them as they are.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "engine/Widgets.h"

#include <string>
#include <vector>

class GameMachineView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "GameMachineView.csb";
    // A drawer's tag holds its state once it is set up.
    static constexpr int OPEN = 100, SHUT = -100;

    static GameMachineView* create() { return eng::create<GameMachineView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;

    void setupDrawer(eng::Widget* drawer);
    // Stores which drawers are open, bit i for the i-th.
    void setFlgs();
    const std::vector<eng::Widget*>& getDrawers() const { return drawers; }

private:
    void slide(eng::Widget* drawer);
    // Drawers anchored on their right edge slide out to the right.
    static float slideDistance(const eng::Widget* drawer);

    eng::Widget* game1 = nullptr;
    eng::Widget* game2 = nullptr;
    eng::Widget* game = nullptr;
    eng::Widget* obj = nullptr;
    eng::Widget* prize1 = nullptr;
    eng::Widget* prize2 = nullptr;
    std::vector<eng::Widget*> drawers;
};
