/*
 * Turns a texture into a quad drawn over the node's content rectangle. Setting a texture takes
 * over its size in pixels and marks the node dirty; draw then passes the current size, colour and
 * opacity to drawTexture, which can also be used without a sprite.
 */
#include "engine/Sprite.h"

#include "engine/Renderer.h"
#include "engine/Textures.h"

namespace eng {

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const std::string& file) {
    // The result of setTexture is ignored, so a missing picture still gives a usable, empty
    // sprite.
    init();
    setTexture(file);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    auto texture = Textures::get().load(file);
    // Kept even when loading fails, so getFile answers the name that was asked for.
    file_ = file;
    if (!texture) {
        texture_.reset();
        markDirty();
        return false;
    }
    setTexture(std::move(texture));
    return true;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    if (texture_) setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
    markDirty();
}

void Sprite::setFlippedX(bool flipped) {
    flipX_ = flipped;
    markDirty();
}

void Sprite::drawTexture(Renderer& renderer, const Texture* texture, const Affine& toWorld, Rect area, Color3B tint,
                         float alpha, bool flipX) {
    if (!texture || alpha <= 0) return;
    // Alpha runs from 0 to 1 and must not exceed it, or the byte overflows. Adding 0.5 rounds: 0.5
    // becomes 128.
    const Color4B c{tint.r, tint.g, tint.b, static_cast<std::uint8_t>(alpha * 255.0f + 0.5f)};
    const float u0 = flipX ? 1.0f : 0.0f, u1 = flipX ? 0.0f : 1.0f;
    // Texture rows run from the top, scene y from the bottom.
    const Vertex quad[4] = {{toWorld.apply({area.minX(), area.minY()}), c, u0, 1},
                            {toWorld.apply({area.maxX(), area.minY()}), c, u1, 1},
                            {toWorld.apply({area.maxX(), area.maxY()}), c, u1, 0},
                            {toWorld.apply({area.minX(), area.maxY()}), c, u0, 0}};
    renderer.drawQuad(texture, quad);
}

bool Sprite::coversScreen(const Affine& toWorld, float alpha) const {
    // The opacity test repeats the rounding of drawTexture, so it passes just when the drawn alpha
    // byte would be 255.
    return texture_ && texture_->isOpaque() && getColor() == Color3B{255, 255, 255} &&
           alpha * getOpacity() / 255.0f * 255.0f + 0.5f >= 255.0f && coversDesignArea(toWorld, getContentSize());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const Size s = getContentSize();
    drawTexture(renderer, texture_.get(), toWorld, {0, 0, s.width, s.height}, getColor(), alpha * getOpacity() / 255.0f,
                flipX_);
}

}  // namespace eng
