// The benchmark. Each figure that has a plain baseline is measured against
// it in the same run and reported as a ratio, so that the machine's speed
// cancels out.
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"
#include "engine/sdl/SdlRenderer.h"

#include <algorithm>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A picture with some structure, so that blending has real work to do.
std::vector<std::uint8_t> picture(int w, int h, int seed, bool opaque) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>((x * 3 + seed * 40) & 255);
            p[1] = static_cast<std::uint8_t>((y * 2 + seed * 17) & 255);
            p[2] = static_cast<std::uint8_t>(((x ^ y) + seed) & 255);
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            p[3] = opaque ? 255 : static_cast<std::uint8_t>(std::clamp(1.0f - (dx * dx + dy * dy), 0.0f, 1.0f) * 255);
        }
    }
    return rgba;
}

struct SpriteSpec {
    int texture;
    float x, y;
};

std::vector<SpriteSpec> layout() {
    std::vector<SpriteSpec> specs;
    for (int i = 0; i < 60; ++i) specs.push_back({i % 6, 60.0f + (i % 6) * 100.0f, 100.0f + (i / 6) * 100.0f});
    return specs;
}

// A 640 × 1136 scene: a full-screen backdrop and 60 sprites of 96 × 96.
void BM_FrameAgainstBareSdl(benchmark::State& state) {
    auto renderer = eng::sdl::SdlRenderer::offscreen();
    auto& director = eng::Director::get();
    director.setRenderer(renderer.get());

    auto backdropPixels = picture(640, 1136, 0, true);
    std::vector<std::vector<std::uint8_t>> spritePixels;
    for (int i = 0; i < 6; ++i) spritePixels.push_back(picture(96, 96, i + 1, false));

    // The engine's way.
    std::shared_ptr<eng::Texture> backdrop = renderer->makeTexture(640, 1136, backdropPixels);
    std::vector<std::shared_ptr<eng::Texture>> textures;
    for (auto& p : spritePixels) textures.push_back(renderer->makeTexture(96, 96, p));
    eng::Scene* scene = eng::Scene::create();
    eng::Sprite* back = eng::Sprite::create();
    back->setTexture(backdrop);
    back->setPosition(320, 568);
    scene->addChild(back);
    for (const SpriteSpec& s : layout()) {
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setTexture(textures[static_cast<std::size_t>(s.texture)]);
        sprite->setPosition(s.x, s.y);
        scene->addChild(sprite);
    }
    director.runWithScene(scene);
    director.stepFrame();

    // The same pictures drawn with bare SDL calls on the same renderer.
    SDL_Renderer* sdl = renderer->native();
    auto upload = [&](int w, int h, const std::vector<std::uint8_t>& rgba) {
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* bareBackdrop = upload(640, 1136, backdropPixels);
    std::vector<SDL_Texture*> bareSprites;
    for (auto& p : spritePixels) bareSprites.push_back(upload(96, 96, p));
    const auto specs = layout();

    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        eng::Director::markDirty();
        director.draw();
        auto t1 = Clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, bareBackdrop, nullptr, nullptr);
        for (const SpriteSpec& s : specs) {
            const SDL_Rect dst{static_cast<int>(s.x) - 48, 1136 - static_cast<int>(s.y) - 48, 96, 96};
            SDL_RenderCopy(sdl, bareSprites[static_cast<std::size_t>(s.texture)], nullptr, &dst);
        }
        SDL_RenderFlush(sdl);
        auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    state.counters["ratio"] = engineSeconds / bareSeconds;

    for (SDL_Texture* t : bareSprites) SDL_DestroyTexture(t);
    SDL_DestroyTexture(bareBackdrop);
    director.reset();
    eng::Textures::get().clear();
    director.setRenderer(nullptr);
}
BENCHMARK(BM_FrameAgainstBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
