// Scenes and layers: the roots of what is on screen.
#pragma once

#include "engine/Node.h"
#include "engine/Physics.h"

#include <memory>

namespace eng {

// A layer covering the design screen.
class Layer : public Node {
public:
    static Layer* create() { return eng::create<Layer>(); }
    bool init() override;
};

// A layer filled with one colour. Its opacity is that of its own fill alone:
// it never passes down to the children.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4B colour) { return eng::create<ColorLayer>(colour); }
    using Layer::init;
    virtual bool init(Color4B colour);
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    bool coversScreen(const Affine& toWorld, float alpha) const override;
};

// The root of a screen. Every scene carries a physics world.
class Scene : public Node {
public:
    static Scene* create() { return eng::create<Scene>(); }
    bool init() override;
    PhysicsWorld* getPhysicsWorld() const { return world_.get(); }
    ~Scene() override;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace eng
