// Shows one scene file alone, as the game would draw it: how the art
// pipeline and its tests look at a view without playing up to it.
#pragma once

#include "engine/Application.h"

#include <string>

namespace desktop {

class SceneViewer final : public eng::Application {
public:
    explicit SceneViewer(std::string file) : file_(std::move(file)) {}
    bool didFinishLaunching() override;

private:
    std::string file_;
};

}  // namespace desktop
