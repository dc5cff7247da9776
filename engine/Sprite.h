// A picture on screen: a textured quad, tinted by the node's colour and
// faded by its opacity. Its content size is the picture's size.
#pragma once

#include "engine/Node.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

class Sprite : public Node {
public:
    static Sprite* create() { return eng::create<Sprite>(); }
    static Sprite* create(const std::string& file) { return eng::create<Sprite>(file); }
    bool init() override;
    virtual bool init(const std::string& file);

    // By bare name through the search paths. A missing picture leaves the
    // sprite empty (and is logged); the size stays as it was.
    bool setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::string& getFile() const { return file_; }
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    // Mirrors the picture without touching the transform.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flipX_; }

    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;
    bool coversScreen(const Affine& toWorld, float alpha) const override;

    // Draws a texture over a rectangle of the node's space.
    static void drawTexture(Renderer& renderer, const Texture* texture, const Affine& toWorld, Rect area,
                            Color3B tint, float alpha, bool flipX = false);

private:
    std::shared_ptr<Texture> texture_;
    std::string file_;
    bool flipX_ = false;
};

}  // namespace eng
