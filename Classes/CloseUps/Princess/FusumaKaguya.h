// The five pairs of sliding panels on the right wall, close. The first tap
// slides them apart, outermost pair first, each pair a beat after the one
// before; behind them is the princess's door, or, once it is open, her
// room. Each visit finds the panels shut again.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class FusumaKaguya : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "FusumaKaguya.csb";
    static constexpr int PAIR_COUNT = 5;
    // The beat between two pairs; quicker once the bottle lock, which
    // shows the panels' colours, has been solved.
    static constexpr float STEP_SECONDS = 0.5f;
    static constexpr float QUICK_STEP_SECONDS = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.1f;

    static FusumaKaguya* create() { return eng::create<FusumaKaguya>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    void openFusuma();
    using ObjectLayer::close;
    void close() {}

    bool isOpened() const { return opened_; }

private:
    eng::Widget* obj_ = nullptr;
    eng::Widget* kaguya_ = nullptr;
    eng::Widget* sanpou_ = nullptr;
    eng::Widget* door_ = nullptr;
    eng::Widget* open_ = nullptr;
    bool opened_ = false;
};
