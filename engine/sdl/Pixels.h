// Reading back what the renderer drew: tests and checks look at the screen
// by its pixels, in design points with the origin at the bottom left.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng::sdl {

class SdlRenderer;

// The last frame, 640 × 1136, held in memory.
class Pixels {
public:
    // Empty (and logged) when the renderer cannot be read.
    static Pixels read(SdlRenderer& renderer);

    bool empty() const { return rgba_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel whose square holds the point; transparent black outside.
    Color4B at(float x, float y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;  // rows from the top
};

}  // namespace eng::sdl
