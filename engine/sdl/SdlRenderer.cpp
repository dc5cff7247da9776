#include "engine/sdl/SdlRenderer.h"

#include "engine/LineBreak.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <mutex>
#include <vector>

namespace eng::sdl {
namespace {

class SdlPicture;

// A texture of the renderer. One made from a decoded picture keeps the
// pixels until it is first drawn and becomes a texture then: a screen
// builds every picture it may show, and many wait hidden for a while.
class SdlTexture final : public Texture {
public:
    // Decided once, when the picture was read: every pixel fully opaque.
    SdlTexture(SDL_Texture* t, int w, int h, std::string source, bool opaque = false)
        : Texture(w, h, std::move(source), opaque), texture_(t) {}
    SdlTexture(SDL_Renderer* owner, std::shared_ptr<const SdlPicture> pixels, int w, int h, std::string source,
               bool opaque, std::optional<Color3B> one)
        : Texture(w, h, std::move(source), opaque), uniform(one), owner_(owner), pending_(std::move(pixels)) {}
    ~SdlTexture() override {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    // Null when the pixels could not be made a texture (logged once).
    SDL_Texture* native() const;
    // An opaque picture of one colour: drawn at full strength it is a fill,
    // and never needs to become a texture at all.
    const std::optional<Color3B> uniform;

private:
    mutable SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    mutable std::shared_ptr<const SdlPicture> pending_;
};

// The layouts that every SDL renderer takes as they are, so that making the
// texture is one copy. A picture keeps the layout it was read in when it is
// one of these: blending goes through SDL's converters, and another layout
// would round some pixels the other way.
bool directFormat(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_RGB888;
}

class SdlPicture final : public DecodedPicture {
public:
    SdlPicture(SDL_Surface* s, bool opaque, std::string from, std::optional<Color3B> one)
        : DecodedPicture(s->w, s->h, opaque), surface(s), path(std::move(from)), uniform(one) {}
    ~SdlPicture() override { SDL_FreeSurface(surface); }
    SDL_Surface* surface;
    std::string path;
    std::optional<Color3B> uniform;  // an opaque picture of one colour
};

SDL_Texture* SdlTexture::native() const {
    if (texture_ || !pending_) return texture_;
    SDL_Surface* s = pending_->surface;
    texture_ = SDL_CreateTexture(owner_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (texture_) {
        SDL_UpdateTexture(texture_, nullptr, s->pixels, s->pitch);
    } else {
        texture_ = SDL_CreateTextureFromSurface(owner_, s);
    }
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    } else {
        log("picture could not be uploaded: %s (%s)", pending_->path.c_str(), SDL_GetError());
    }
    pending_.reset();
    return texture_;
}

bool paletteHasAlpha(const SDL_Palette& palette) {
    for (int i = 0; i < palette.ncolors; ++i)
        if (palette.colors[i].a != 255) return true;
    return false;
}

// For 32-bit pixels whose top byte is the alpha.
// The one colour of an opaque picture in a four-byte layout, if it has one.
std::optional<Color3B> oneColour(const SDL_Surface* s) {
    if (s->w == 0 || s->h == 0 || s->format->BytesPerPixel != 4) return std::nullopt;
    const auto* rows = static_cast<const std::uint8_t*>(s->pixels);
    const Uint32 rgb = s->format->Rmask | s->format->Gmask | s->format->Bmask;
    const Uint32 first = *reinterpret_cast<const Uint32*>(rows) & rgb;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & rgb) != first) return std::nullopt;
    }
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(first, s->format, &r, &g, &b);
    return Color3B{r, g, b};
}

bool allOpaque(const SDL_Surface* s) {
    const auto* rows = static_cast<const std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<std::size_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

constexpr int kWidth = static_cast<int>(Renderer::kDesignWidth);
constexpr int kHeight = static_cast<int>(Renderer::kDesignHeight);

// Pictures may be decoded on other threads before any renderer exists.
void ensureImages() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

void ensureLibraries() {
    ensureImages();
    static bool done = false;
    if (done) return;
    done = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) log("text unavailable: %s", TTF_GetError());
}

}  // namespace

struct SdlRenderer::Fonts {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    ~Fonts() {
        for (auto& [key, font] : open) TTF_CloseFont(font);
    }
    TTF_Font* get(const std::string& file, int size) {
        const std::string path = file.empty() ? systemFontPath() : file;
        auto key = std::make_pair(path, size);
        if (auto it = open.find(key); it != open.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        if (!font) log("font could not be opened: %s (%s)", path.c_str(), TTF_GetError());
        open[key] = font;
        return font;
    }
};

std::string SdlRenderer::systemFontPath() {
    static std::string path = [] {
        std::string found;
        if (!FcInit()) return found;
        // A face that covers Chinese, which every message of the game needs.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) found = reinterpret_cast<char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        if (found.empty()) log("no CJK font found through fontconfig");
        return found;
    }();
    return path;
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
    ensureLibraries();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->renderer_) {
        log("no renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(r->renderer_, kWidth, kHeight);
    r->presents_ = true;
    r->fonts_ = std::make_unique<Fonts>();
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen() {
    ensureLibraries();
    std::unique_ptr<SdlRenderer> r(new SdlRenderer);
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        log("no offscreen surface: %s", SDL_GetError());
        return nullptr;
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        log("no software renderer: %s", SDL_GetError());
        return nullptr;
    }
    r->fonts_ = std::make_unique<Fonts>();
    return r;
}

SdlRenderer::~SdlRenderer() {
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count) {
    drawTriangles(texture, vertices, count, Blend::Alpha);
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int count, Blend blend) {
    if (count <= 0) return;
    static std::vector<SDL_Vertex> converted;
    converted.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        // Scene y grows upwards; SDL's grows downwards.
        converted[i].position = {v.position.x, kDesignHeight - v.position.y};
        converted[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        converted[i].tex_coord = {v.u, v.v};
    }
    SDL_Texture* native = texture ? static_cast<const SdlTexture*>(texture)->native() : nullptr;
    if (texture && !native) return;
    // Triangles always blend, even with an opaque picture: their edges cut
    // through pixels.
    if (native) SDL_SetTextureBlendMode(native, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, native, converted.data(), count, nullptr, 0);
}

void SdlRenderer::drawQuad(const Texture* texture, const Vertex quad[4]) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    const bool upright = near(quad[0].position.y, quad[1].position.y) && near(quad[2].position.y, quad[3].position.y) &&
                         near(quad[0].position.x, quad[3].position.x) && near(quad[1].position.x, quad[2].position.x);
    const bool oneColour = quad[0].color == quad[1].color && quad[0].color == quad[2].color && quad[0].color == quad[3].color;
    // Texture coordinates must run along the edges as a plain picture's do.
    const bool plainUv = near(quad[0].v, quad[1].v) && near(quad[2].v, quad[3].v) && near(quad[0].u, quad[3].u) &&
                         near(quad[1].u, quad[2].u);
    if (!upright || !oneColour || !plainUv) {
        Renderer::drawQuad(texture, quad);
        return;
    }
    const Color4B c = quad[0].color;
    if (c.a == 0) return;
    const float left = std::min(quad[0].position.x, quad[1].position.x);
    const float right = std::max(quad[0].position.x, quad[1].position.x);
    const float bottom = std::min(quad[0].position.y, quad[3].position.y);
    const float top = std::max(quad[0].position.y, quad[3].position.y);
    const SDL_FRect dst{left, kDesignHeight - top, right - left, top - bottom};
    if (!texture) {
        // A fill at full strength replaces what is beneath, exactly as
        // blending it would.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    // An opaque picture at full strength and untinted looks the same copied
    // as blended, and copying costs a fraction: backdrops and bars cover
    // most of the screen. Fades, tints and pictures with alpha still blend.
    const bool copy = texture->isOpaque() && c == Color4B{255, 255, 255, 255};
    const auto* picture = static_cast<const SdlTexture*>(texture);
    if (copy && picture->uniform) {
        // One colour copied is a fill of that colour, with no texture to make
        // or draw: the title's curtain on the very first frame.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, picture->uniform->r, picture->uniform->g, picture->uniform->b, 255);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* native = picture->native();
    if (!native) return;
    // Mirroring comes from the geometry (a negative scale) and from the
    // texture coordinates; the two cancel out.
    const bool mirrorX = (quad[1].position.x < quad[0].position.x) != (quad[1].u < quad[0].u);
    const bool mirrorY = (quad[3].position.y < quad[0].position.y) != (quad[3].v > quad[0].v);
    const float u0 = std::min(quad[0].u, quad[1].u), u1 = std::max(quad[0].u, quad[1].u);
    const float v0 = std::min(quad[0].v, quad[3].v), v1 = std::max(quad[0].v, quad[3].v);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * texture->width())), static_cast<int>(std::lround(v0 * texture->height())),
                       static_cast<int>(std::lround((u1 - u0) * texture->width())),
                       static_cast<int>(std::lround((v1 - v0) * texture->height()))};
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    SDL_SetTextureBlendMode(native, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, native, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::endDecoderThread() { SDL_TLSCleanup(); }

std::shared_ptr<DecodedPicture> SdlRenderer::decode(const std::string& path) {
    ensureImages();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("picture could not be decoded: %s (%s)", path.c_str(), IMG_GetError());
        return nullptr;
    }
    // A picture without an alpha channel is opaque as it is; one with an
    // alpha channel is when every pixel of it is.
    const bool hasAlpha = loaded->format->Amask != 0 || SDL_HasColorKey(loaded) == SDL_TRUE ||
                          (loaded->format->palette && paletteHasAlpha(*loaded->format->palette));
    SDL_Surface* surface = loaded;
    if (!directFormat(loaded->format->format)) {
        surface = SDL_ConvertSurfaceFormat(loaded, hasAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        if (!surface) {
            log("picture could not be converted: %s (%s)", path.c_str(), SDL_GetError());
            return nullptr;
        }
    }
    const bool opaque = !hasAlpha || allOpaque(surface);
    return std::make_shared<SdlPicture>(surface, opaque, path, opaque ? oneColour(surface) : std::nullopt);
}

std::shared_ptr<Texture> SdlRenderer::makeTexture(std::shared_ptr<DecodedPicture> picture) {
    auto decoded = std::dynamic_pointer_cast<const SdlPicture>(std::shared_ptr<const DecodedPicture>(std::move(picture)));
    if (!decoded) return nullptr;
    const int w = decoded->width(), h = decoded->height();
    const bool opaque = decoded->opaque();
    const std::optional<Color3B> one = decoded->uniform;
    std::string source = decoded->path;
    return std::make_shared<SdlTexture>(renderer_, std::move(decoded), w, h, std::move(source), opaque, one);
}

std::shared_ptr<Texture> SdlRenderer::loadTexture(const std::string& path) {
    std::shared_ptr<DecodedPicture> picture = decode(path);
    if (!picture) return nullptr;
    return makeTexture(std::move(picture));
}

std::shared_ptr<Texture> SdlRenderer::makeText(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    TTF_Font* font = fonts_->get(style.fontFile, std::max(1, static_cast<int>(std::lround(style.fontSize))));
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, style.alignment == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.alignment == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // The lines are broken here, by the rules of Chinese as well as of
    // words; the font library then only lays out lines that already fit.
    const std::string lines = breakLines(text, style.wrapWidth, [font](const std::string& piece) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, piece.c_str(), &w, &h);
        return static_cast<float>(w);
    });
    // White glyphs, tinted by the vertex colour when drawn; a wrap length
    // of 0 breaks at the line feeds alone.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, 0);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(texture, w, h, "");
}

std::shared_ptr<Texture> SdlRenderer::makeTexture(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    bool opaque = true;
    for (std::size_t i = 3; opaque && i < static_cast<std::size_t>(width) * height * 4; i += 4) opaque = rgba[i] == 255;
    return std::make_shared<SdlTexture>(texture, width, height, "", opaque);
}

void SdlRenderer::beginFrame(Color4B clear) {
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    if (presents_) SDL_RenderPresent(renderer_);
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) log("screenshot could not be written: %s", path.c_str());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng::sdl
