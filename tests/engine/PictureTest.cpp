// Pictures from file to screen: opaque pictures are copied instead of
// blended without any pixel changing, fades and tints still blend, and
// pictures decoded ahead on the worker load exactly like the others.
#include "support/EngineFixture.h"

#include "engine/Log.h"
#include "engine/SceneFile.h"
#include "engine/Widgets.h"
#include "engine/sdl/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <vector>

namespace {

class PictureTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        for (const char* folder : {"res/ObjectLayers/Images", "res/TitleScene/Images", "res/GameScene/Images"})
            eng::Files::get().addSearchPath(folder);
        eng::Textures::get().setDecoder(&eng::sdl::SdlRenderer::decode);
        eng::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        eng::setLogSink(nullptr);
        EngineFixture::TearDown();
        eng::Textures::get().setDecoder(nullptr);
        eng::Files::get().clearSearchPaths();
    }

    eng::ImageView* image(const std::string& file, eng::Vec2 at, float scale = 1) {
        eng::ImageView* v = eng::ImageView::create(file);
        v->setPosition(at);
        v->setScale(scale);
        scene->addChild(v);
        return v;
    }

    // The screen as the renderer holds it, every pixel.
    std::vector<std::uint8_t> screen() {
        std::vector<std::uint8_t> rgba(640 * 1136 * 4);
        SDL_RenderReadPixels(renderer_->native(), nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), 640 * 4);
        return rgba;
    }

    std::vector<std::string> logged;
};

// The room's backdrop (no alpha channel), a picture whose alpha channel is
// opaque throughout, one with real transparency, and a scaled and mirrored
// copy: drawn by the engine they must match, pixel for pixel, the same
// pictures blended by plain SDL calls, as every picture used to be drawn.
TEST_F(PictureTest, CopyingOpaquePicturesLooksTheSameAsBlendingThem) {
    struct Shown {
        const char* file;
        eng::Vec2 at;
        float scale;
    };
    const std::vector<Shown> shown = {{"home_front.jpg", {320, 500}, 1},
                                      {"title_curtain.png", {320, 900}, 0.25f},
                                      {"home_front_rabbit.png", {200, 400}, 1},
                                      {"home_back.jpg", {450, 300}, -0.37f}};
    for (const Shown& s : shown) image(s.file, s.at, s.scale);
    eng::Director::get().draw(true);
    const auto engine = screen();

    SDL_Renderer* sdl = renderer_->native();
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const Shown& s : shown) {
        SDL_Surface* surface = IMG_Load(eng::Files::get().fullPath(s.file).c_str());
        ASSERT_NE(surface, nullptr) << s.file;
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, surface);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const float w = static_cast<float>(surface->w) * std::abs(s.scale), h = static_cast<float>(surface->h) * std::abs(s.scale);
        const SDL_FRect to{s.at.x - w / 2, 1136 - s.at.y - h / 2, w, h};
        const int flip = s.scale < 0 ? SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        SDL_RenderCopyExF(sdl, t, nullptr, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_DestroyTexture(t);
        SDL_FreeSurface(surface);
    }
    SDL_RenderFlush(sdl);
    const auto bare = screen();
    ASSERT_EQ(engine.size(), bare.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < engine.size(); ++i) differing += engine[i] != bare[i];
    EXPECT_EQ(differing, 0u);
}

// Copying is only for a picture at full strength and its own colours.
TEST_F(PictureTest, FadedAndTintedOpaquePicturesStillBlend) {
    eng::ColorLayer* white = eng::ColorLayer::create({255, 255, 255, 255});
    white->setContentSize({640, 1136});
    scene->addChild(white);
    eng::ImageView* backdrop = image("home_front.jpg", {320, 368});
    const eng::Vec2 probe{320, 100};

    eng::Director::get().draw(true);
    const eng::Color4B full = eng::sdl::Pixels::read(*renderer_).at(probe.x, probe.y);

    backdrop->setOpacity(128);
    eng::Director::get().draw(true);
    const eng::Color4B faded = eng::sdl::Pixels::read(*renderer_).at(probe.x, probe.y);
    // Half of the picture over white: lighter than the picture, every channel.
    EXPECT_GT(faded.r, full.r);
    EXPECT_GT(faded.g, full.g);
    EXPECT_GT(faded.b, full.b);
    EXPECT_NEAR(faded.r, (full.r + 255) / 2, 2);

    backdrop->setOpacity(255);
    backdrop->setColor({255, 0, 0});
    eng::Director::get().draw(true);
    const eng::Color4B tinted = eng::sdl::Pixels::read(*renderer_).at(probe.x, probe.y);
    EXPECT_EQ(tinted.r, full.r);
    EXPECT_EQ(tinted.g, 0);
    EXPECT_EQ(tinted.b, 0);
}

// A picture asked for ahead loads the same as one read on the spot, whether
// the worker has finished it or not yet begun; a missing one is still
// reported once, by name, when it is loaded.
TEST_F(PictureTest, PicturesDecodedAheadLoadLikeAnyOther) {
    auto& textures = eng::Textures::get();
    const std::vector<std::string> names = {"home_front.jpg", "home_front_rabbit.png", "home_left.jpg", "nowhere.png"};
    textures.prefetch(names);
    textures.waitForPrefetch();
    EXPECT_TRUE(textures.isReady("home_front.jpg"));
    EXPECT_FALSE(textures.isReady("nowhere.png"));
    image("home_front.jpg", {320, 500});
    image("home_front_rabbit.png", {200, 400});
    eng::Director::get().draw(true);
    const auto ahead = screen();

    textures.clear();
    EXPECT_FALSE(textures.isReady("home_front.jpg"));
    scene->removeAllChildren();
    // Asked for and loaded at once: the worker may be anywhere in the list.
    textures.prefetch(names);
    eng::ImageView* backdrop = image("home_front.jpg", {320, 500});
    eng::ImageView* rabbit = image("home_front_rabbit.png", {200, 400});
    EXPECT_TRUE(backdrop->hasTexture());
    EXPECT_TRUE(rabbit->hasTexture());
    eng::Director::get().draw(true);
    EXPECT_EQ(screen(), ahead);

    logged.clear();
    EXPECT_FALSE(image("nowhere.png", {0, 0})->hasTexture());
    EXPECT_FALSE(image("nowhere.png", {0, 0})->hasTexture());
    std::size_t reports = 0;
    for (const std::string& line : logged) reports += line.find("nowhere.png") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    textures.waitForPrefetch();
}

// A hidden picture with a size of its own in a scene file waits to be
// decoded until it is shown; a hidden one without a size is decoded at once,
// since its size is the picture's.
TEST_F(PictureTest, AScenesPicturesAreListedInLoadingOrderWithoutEmittersOrPicturesThatWait) {
    eng::Files::get().setResourceRoot(writable_.string());
    std::filesystem::create_directories(writable_);
    std::ofstream(writable_ / "List.csb") << R"({"root": {"children": [
        {"kind": "image", "file": "a.png", "children": [{"kind": "sprite", "file": "b.png"}]},
        {"kind": "particle", "file": "spark.plist"},
        {"kind": "button", "file": "c.png", "pressedFile": "d.png", "disabledFile": "a.png"},
        {"kind": "slider", "file": "e.png", "progressFile": "f.png", "ballFile": "g.png"},
        {"kind": "image", "file": "later.png", "visible": false, "size": [4, 4]}]}})";
    EXPECT_EQ(eng::SceneFile::pictures("List.csb"), (std::vector<std::string>{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png", "g.png"}));
    EXPECT_TRUE(eng::SceneFile::pictures("Nowhere.csb").empty());
}

TEST_F(PictureTest, HiddenScenePicturesWithASizeAreDecodedWhenFirstShown) {
    const std::string text = R"({"root": {"children": [
        {"kind": "image", "name": "later", "file": "home_front_rabbit.png", "visible": false, "size": [10, 20]},
        {"kind": "image", "name": "sized", "file": "home_front_moon.png", "visible": false},
        {"kind": "image", "name": "gone", "file": "nowhere.png", "visible": false, "size": [5, 5]}]}})";
    eng::Node* root = eng::SceneFile::parse(text, "Later.csb");
    ASSERT_NE(root, nullptr);
    auto* later = root->getChildByName<eng::ImageView>("later");
    auto* sized = root->getChildByName<eng::ImageView>("sized");
    EXPECT_FALSE(later->hasTexture());
    EXPECT_EQ(later->getFile(), "home_front_rabbit.png");
    EXPECT_EQ(later->getContentSize(), (eng::Size{10, 20}));
    EXPECT_TRUE(sized->hasTexture());
    bool missingReported = false;
    for (const std::string& line : logged) missingReported |= line.find("gone") != std::string::npos && line.find("nowhere.png") != std::string::npos;
    EXPECT_TRUE(missingReported);

    later->setVisible(true);
    EXPECT_TRUE(later->hasTexture());
    EXPECT_EQ(later->getContentSize(), (eng::Size{10, 20}));
    // A picture loaded in code while hidden is loaded there and then.
    later->setVisible(false);
    later->loadTexture("home_front_moon.png");
    EXPECT_TRUE(later->hasTexture());
}

}  // namespace
