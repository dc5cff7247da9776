// The SDL back end of the renderer: textured triangles through SDL's 2D
// renderer, on a window or, with no display at all, on a software surface of
// the design size. The same drawing code runs on both.
#pragma once

#include "engine/Renderer.h"

#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace eng::sdl {

class SdlRenderer final : public Renderer {
public:
    // Draws into the window, letterboxed to the design size.
    static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
    // Draws into memory, 640 × 1136 pixels: the driver, the tests, the bench.
    static std::unique_ptr<SdlRenderer> offscreen();
    ~SdlRenderer() override;

    void drawTriangles(const Texture* texture, const Vertex* vertices, int count) override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int count, Blend blend) override;
    // Upright quads (any size, mirrored or not) are copied as rectangles,
    // which the software renderer does several times faster than triangles.
    void drawQuad(const Texture* texture, const Vertex quad[4]) override;
    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<Texture> makeTexture(std::shared_ptr<DecodedPicture> picture) override;
    std::shared_ptr<Texture> makeText(const std::string& text, const TextStyle& style) override;
    std::shared_ptr<Texture> makeTexture(int width, int height, const std::vector<std::uint8_t>& rgba) override;
    void beginFrame(Color4B clear) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& path) override;

    // Reads a picture file into memory, on any thread; null (and a log line
    // naming the file) when it cannot be read. The decoder of Textures.
    static std::shared_ptr<DecodedPicture> decode(const std::string& path);
    // What SDL keeps for a thread of ours that decoded (its error text),
    // given back as that thread stops.
    static void endDecoderThread();

    SDL_Renderer* native() const { return renderer_; }
    // The path of the font used when a style names none.
    static std::string systemFontPath();

private:
    SdlRenderer() = default;
    struct Fonts;

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target, owned
    bool presents_ = false;
    std::unique_ptr<Fonts> fonts_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace eng::sdl
