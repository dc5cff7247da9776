// What nodes draw with. The engine's nodes emit textured triangles in scene
// coordinates; a back end (engine/sdl) turns them into pixels.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A picture in the back end's memory. Made by the back end, shared by every
// node that shows it, freed when the last holder lets go.
class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t bytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }
    const std::string& source() const { return source_; }
    // Every pixel fully opaque: drawn at full strength, it hides whatever
    // lies beneath it.
    bool isOpaque() const { return opaque_; }

protected:
    Texture(int w, int h, std::string source, bool opaque = false)
        : width_(w), height_(h), source_(std::move(source)), opaque_(opaque) {}

private:
    int width_, height_;
    std::string source_;
    bool opaque_;
};

// A picture decoded into memory but not yet in the back end's. Decoding is
// the slow half of loading a picture and may happen on any thread; making a
// texture from the pixels is quick and happens on the engine's thread.
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    // No pixel lets anything beneath show through, so the picture can be
    // copied rather than blended where it is drawn at full strength.
    bool opaque() const { return opaque_; }
    std::size_t bytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }

protected:
    DecodedPicture(int w, int h, bool opaque) : width_(w), height_(h), opaque_(opaque) {}

private:
    int width_, height_;
    bool opaque_;
};

struct Vertex {
    Vec2 position;   // scene coordinates
    Color4B color;   // tint and alpha, multiplied with the texture
    float u = 0, v = 0;
};

struct TextStyle {
    float fontSize = 24;
    Color4B color{255, 255, 255, 255};
    // Wrap at this width in points; 0 keeps each line as long as it is.
    float wrapWidth = 0;
    // 0 left, 1 centre, 2 right.
    int alignment = 0;
    std::string fontFile;  // empty: the system's CJK font
};

class Renderer {
public:
    virtual ~Renderer() = default;

    enum class Blend { Alpha, Additive };

    // Triangles, three vertices each; a null texture draws flat colour.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int count) = 0;
    // The same with light that adds up (sparks, glows).
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int count, Blend blend) {
        (void)blend;
        drawTriangles(texture, vertices, count);
    }
    // A quad: vertices in order bottom-left, bottom-right, top-right,
    // top-left. Two triangles unless a back end has a faster way.
    virtual void drawQuad(const Texture* texture, const Vertex quad[4]);

    // Makes textures. Null (and a log line naming the file) when a picture
    // cannot be read.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    // A texture from a picture that the back end's decoder made (see
    // Textures::setDecoder); null when this renderer cannot take it. The
    // back end may hold the pixels until the texture is first drawn.
    virtual std::shared_ptr<Texture> makeTexture(std::shared_ptr<DecodedPicture> picture) {
        (void)picture;
        return nullptr;
    }
    virtual std::shared_ptr<Texture> makeText(const std::string& text, const TextStyle& style) = 0;
    // Pixels in RGBA, rows from the top.
    virtual std::shared_ptr<Texture> makeTexture(int width, int height, const std::vector<std::uint8_t>& rgba) = 0;

    // Frame control.
    virtual void beginFrame(Color4B clear) = 0;
    virtual void endFrame() = 0;
    // Writes the last frame, design size, as a PNG. False on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;

    // Design points to pixels: the back end scales, the nodes never do.
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 1136;
};

}  // namespace eng
