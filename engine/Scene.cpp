/*
 * Gives layers and scenes the design size and draws a colour layer as one untextured quad. A
 * colour layer keeps its fill in the node's colour and opacity, which draw and coversScreen both
 * read.
 */
#include "engine/Scene.h"

#include "engine/Physics.h"
#include "engine/Renderer.h"

namespace eng {

bool Layer::init() {
    setContentSize({Renderer::kDesignWidth, Renderer::kDesignHeight});
    return true;
}

bool ColorLayer::init(Color4B colour) {
    if (!Layer::init()) return false;
    setColor({colour.r, colour.g, colour.b});
    setOpacity(colour.a);
    return true;
}

bool ColorLayer::coversScreen(const Affine& toWorld, float alpha) const {
    // Rounds as draw does, so a fill counts as covering just when its alpha byte would be 255: at
    // alpha 1, opacity 254 gives 254.5 and fails.
    return alpha * (getOpacity() / 255.0f) * 255.0f + 0.5f >= 255.0f && coversDesignArea(toWorld, getContentSize());
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    const float a = alpha * (getOpacity() / 255.0f);
    if (a <= 0) return;
    const Size s = getContentSize();
    const Color3B c = getColor();
    const Color4B fill{c.r, c.g, c.b, static_cast<std::uint8_t>(a * 255.0f + 0.5f)};
    const Vertex quad[4] = {{toWorld.apply({0, 0}), fill},
                            {toWorld.apply({s.width, 0}), fill},
                            {toWorld.apply({s.width, s.height}), fill},
                            {toWorld.apply({0, s.height}), fill}};
    renderer.drawQuad(nullptr, quad);
}

bool Scene::init() {
    setContentSize({Renderer::kDesignWidth, Renderer::kDesignHeight});
    world_ = std::make_unique<PhysicsWorld>();
    return true;
}

// Members are destroyed before the Node base, so world_ would otherwise go first.
Scene::~Scene() {
    // Bodies of the subtree must leave the world before it goes.
    removeAllChildren();
}

}  // namespace eng
