// The real game's resources and search paths on a simulated clock, with a
// screen of the test's own as the current one, a temporary save folder
// (starting from the default tables) and a silent but timed sound device.
#pragma once

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/VelkScene.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "support/ScreenFixture.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/sdl/MixerAudio.h"

#include <string>
#include <vector>

class GameFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        eng::Audio::get().setBackend(eng::sdl::makeMixerAudio());
    }

    void TearDown() override {
        ScreenFixture::TearDown();
        eng::Audio::get().setBackend(nullptr);
    }

    void useResources() override {
        eng::Files::get().setResourceRoot(TOVRIN_RESOURCE_ROOT);
        for (const std::string& path : Constants::SearchPath::LIST) eng::Files::get().addSearchPath(path);
    }

    // The play screen from a save in which the tutorial was seen, the given
    // conditions are complete and the given items are held; its opening
    // (banners, music) has passed.
    GameScene* startPlay(const std::vector<int>& held, const std::vector<ProgressManager::ConditionType>& done = {}) {
        ProgressManager::getInstance()->complateCondition(ProgressManager::TUTORIAL_SHOWN);
        for (auto condition : done) ProgressManager::getInstance()->complateCondition(condition);
        for (int item : held) ItemManager::getInstance()->getItem(item)->obtainItem();
        eng::Director::get().replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->currentLayer);
        seconds(2.5);
        sounds();
        return game;
    }

    // A close-up opened from the top of the stack, as a hotspot opens one:
    // it puts itself on the stack as it is made.
    template <class Layer>
    Layer* openOnTop(GameScene* game) {
        ObjectLayer* top = game->getObjectLayers().back();
        auto* layer = eng::create<Layer>();
        top->addChild(layer);
        return layer;
    }
    // A node of a close-up's front by its path of names ("2/1"), and a tap
    // on it where the player sees it.
    static eng::Node* node(ObjectLayer* layer, const std::string& path) {
        eng::Node* n = layer->getPoints().front();
        for (const std::string& name : Velk::Common::splitString(path, "/")) n = n ? n->getChildByName(name) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    void tapNode(ObjectLayer* layer, const std::string& path) { tap(centreOf(node(layer, path))); }
    // The back button, and the close-up's fade after it.
    void back() {
        tap({320, 100});
        seconds(0.5);
    }
    std::vector<std::string> sounds() { return eng::Audio::get().takeEffectsPlayed(); }
    // The centre of a node on the screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void shot(const std::string& name) {
        eng::Director::get().draw(true);
        renderer_->saveScreenshot((std::filesystem::path(TOVRIN_SHOT_DIR) / (name + ".png")).string());
    }

};
