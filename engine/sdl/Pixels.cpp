/*
 * Copies the renderer's output into memory, four bytes a pixel, and looks up single pixels by
 * design point.
 */
#include "engine/sdl/Pixels.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>

namespace eng::sdl {

Pixels Pixels::read(SdlRenderer& renderer) {
    Pixels p;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer.native(), &w, &h) != 0 || w <= 0 || h <= 0) {
        log("pixels could not be read: %s", SDL_GetError());
        return p;
    }
    p.rgba_.resize(static_cast<std::size_t>(w) * h * 4);
    // On a little-endian machine this format lies in memory as R, G, B, A, the order at() reads.
    if (SDL_RenderReadPixels(renderer.native(), nullptr, SDL_PIXELFORMAT_ABGR8888, p.rgba_.data(), w * 4) != 0) {
        log("pixels could not be read: %s", SDL_GetError());
        p.rgba_.clear();
        return p;
    }
    p.width_ = w;
    p.height_ = h;
    return p;
}

Color4B Pixels::at(float x, float y) const {
    if (empty()) return {};
    // Design points to pixels, and scene y (up) to row (down).
    const int px = static_cast<int>(std::floor(x * width_ / Renderer::kDesignWidth));
    // With both heights 1136, y = 1136 gives row 0 and y = 0.5 gives row 1135. Floor, unlike a
    // plain cast, keeps -0.5 from becoming 0 and passing the check below.
    const int row = static_cast<int>(std::floor((Renderer::kDesignHeight - y) * height_ / Renderer::kDesignHeight));
    if (px < 0 || px >= width_ || row < 0 || row >= height_) return {};
    const std::size_t i = (static_cast<std::size_t>(row) * width_ + px) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

}  // namespace eng::sdl
