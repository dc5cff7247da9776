// The moonlit window over the sliding door, close: four paper panes, each
// with a paper-cut figure and its name, the old man's being the rice
// cooker's answer. After the first escape a little rabbit hides on its sill.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Window : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Window.csb";
    static Window* create() { return eng::create<Window>(); }
    using ObjectLayer::init;
    bool init() override;
};
