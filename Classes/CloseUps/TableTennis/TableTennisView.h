// The table-tennis corner of the left wall, close: the table with its ball,
// which opens the table head-on, and the rice cooker beside it, which
// opens the cooker. The cooker is drawn opened, with its rice steaming,
// once its lock has let the lid up, until the rice is scooped out; after
// the first escape it is drawn shut again.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class TableTennisView : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "TableTennisView.csb";
    static TableTennisView* create() { return eng::create<TableTennisView>(); }
    using ObjectLayer::init;
    bool init() override;
    void loadLayer() override;
    void open() {}
    using ObjectLayer::close;
    void close() {}

private:
    eng::Widget* ball_ = nullptr;
    eng::Widget* open_ = nullptr;
    eng::Widget* rice_ = nullptr;
    eng::Widget* table_ = nullptr;
    // It never ends by itself while the rice is there; held all the same,
    // since it is a node that may take itself away.
    eng::Counted<eng::Node> particle_;
};
