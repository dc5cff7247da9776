// The room itself, seen from four sides: the bottom of the game screen's
// stack and the hub from which every close-up opens. Its pictures follow
// the player's progress, so the room shows what has changed.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "CloseUps/Panels/DrawerInput.h"

#include <string>

class HomeLayer : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "HomeLayer.csb";
    static HomeLayer* create() { return eng::create<HomeLayer>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    void loadFusuma();

private:
    eng::Node* side(int index) const { return index < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(index)].get() : nullptr; }
    eng::Node* find(int sideIndex, const std::string& name) const;
    void show(int sideIndex, const std::string& name, bool visible) const;

    DrawerInput::Cells grid_;
};
