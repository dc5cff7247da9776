/*
 * Shapes become triangles in the node's own space as they are added to local_, and draw maps that
 * list into screen_ for the renderer. The mapped copy is rebuilt only when the transform, alpha or
 * tint it was made for differs, or when fresh_ is set. Whatever changes local_ therefore has to
 * set fresh_ and call markDirty; fan leaves both to its callers.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Enough sides that a round end looks round at the sizes a pen uses.
int sidesFor(float radius, float sweep) {
    // Sides of a whole circle: radius 4 gives 6, raised to 12; radius 20 gives 30; from radius 32
    // up it stays at 48.
    const int full = std::clamp(static_cast<int>(radius * 1.5f), 12, 48);
    return std::max(2, static_cast<int>(std::ceil(full * sweep / (2 * std::numbers::pi_v<float>))));
}

bool same(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void DrawNode::fan(Vec2 centre, float radius, float from, float sweep, Color4B colour) {
    const int sides = sidesFor(radius, sweep);
    // Each triangle starts at the very point where the last one ended, so no gap can open between
    // neighbours.
    Vec2 previous{centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
    for (int i = 1; i <= sides; ++i) {
        const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(sides);
        const Vec2 next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        local_.push_back({centre, colour});
        local_.push_back({previous, colour});
        local_.push_back({next, colour});
        previous = next;
    }
}

void DrawNode::drawSegment(Vec2 a, Vec2 b, float radius, Color4F colour) {
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0)) return;
    const Vec2 d = b - a;
    const float length = d.length();
    // Without a direction the division by length below would fail, so a stroke that goes nowhere
    // becomes a dot.
    if (length == 0) {
        drawDot(a, radius, colour);
        return;
    }
    const Color4B c = toColor4B(colour);
    // The body, then a half disc on the far side of each end: no triangle
    // covers another, so a translucent stroke has no darker spots.
    const Vec2 n{-d.y / length * radius, d.x / length * radius};
    // From (0,0) to (10,0) with radius 2, n is (0,2) and the corners are (0,2), (0,-2), (10,-2),
    // (10,2).
    const Vec2 quad[4] = {a + n, a - n, b - n, b + n};
    for (int i : {0, 1, 2, 0, 2, 3}) local_.push_back({quad[i], c});
    const float facing = std::atan2(d.y, d.x);
    const float half = std::numbers::pi_v<float>;
    fan(b, radius, facing - half / 2, half, c);
    fan(a, radius, facing + half / 2, half, c);
    fresh_ = true;
    markDirty();
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F colour) {
    if (!(radius > 0)) return;
    fan(centre, radius, 0, 2 * std::numbers::pi_v<float>, toColor4B(colour));
    fresh_ = true;
    markDirty();
}

Rect DrawNode::getDrawnBox() const {
    if (local_.empty()) return {};
    Vec2 low = local_.front().position, high = low;
    for (const Vertex& v : local_) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void DrawNode::clear() {
    local_.clear();
    screen_.clear();
    fresh_ = true;
    markDirty();
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    if (local_.empty()) return;
    const float a = alpha * getOpacity() / 255.0f;
    if (a <= 0) return;
    const Color3B tint = getColor();
    // screenAlpha_ starts at -1, which no alpha reaching this test can equal, so the first draw
    // always builds the list.
    if (fresh_ || a != screenAlpha_ || !(tint == screenTint_) || !same(toWorld, screenWorld_)) {
        screen_.resize(local_.size());
        for (std::size_t i = 0; i < local_.size(); ++i) {
            const Vertex& v = local_[i];
            screen_[i].position = toWorld.apply(v.position);
            // Colour channels round down, 200 under a tint of 128 giving 100; alpha rounds to
            // nearest, 255 at half giving 128.
            screen_[i].color = {static_cast<std::uint8_t>(v.color.r * tint.r / 255),
                                static_cast<std::uint8_t>(v.color.g * tint.g / 255),
                                static_cast<std::uint8_t>(v.color.b * tint.b / 255),
                                static_cast<std::uint8_t>(v.color.a * a + 0.5f)};
        }
        screenWorld_ = toWorld;
        screenAlpha_ = a;
        screenTint_ = tint;
        fresh_ = false;
    }
    renderer.drawTriangles(nullptr, screen_.data(), static_cast<int>(screen_.size()));
}

}  // namespace eng
