// Strokes and dots drawn in code: a pen's line is a run of segments with
// round ends. The shapes are turned into triangles once, when they are
// added, and a frame only maps them to the screen (and not even that when
// the node has not moved), so a page of thousands of strokes stays cheap.
// The node's opacity fades everything it draws.
#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

#include <vector>

namespace eng {

class DrawNode : public Node {
public:
    static DrawNode* create() { return eng::create<DrawNode>(); }
    bool init() override { return true; }

    // A stroke `radius` thick on each side of a→b, with round ends.
    void drawSegment(Vec2 a, Vec2 b, float radius, Color4F colour);
    void drawDot(Vec2 centre, float radius, Color4F colour);
    void clear();
    // Vertices held, three a triangle.
    std::size_t vertexCount() const { return local_.size(); }
    // The box around everything drawn, in the node's space; empty when
    // nothing is.
    Rect getDrawnBox() const;

    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    // Half a disc (or a whole one) around `centre`, from `from` radians over
    // `sweep` radians.
    void fan(Vec2 centre, float radius, float from, float sweep, Color4B colour);

    std::vector<Vertex> local_;
    // The last frame's vertices on the screen, and what they were made for.
    std::vector<Vertex> screen_;
    Affine screenWorld_;
    float screenAlpha_ = -1;
    Color3B screenTint_;
    bool fresh_ = false;
};

}  // namespace eng
