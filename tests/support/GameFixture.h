// The real game's resources and search paths on a simulated clock, with a
// screen of the test's own as the current one, a temporary save folder
// (starting from the default tables) and a silent but timed sound device.
#pragma once

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/VelkScene.h"
#include "CloseUps/ObjectLayer.h"
#include "CloseUps/Panels/PanelEntries.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "support/NodePath.h"
#include "support/ScreenFixture.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "engine/sdl/MixerAudio.h"

#include <algorithm>
#include <string>
#include <vector>

class GameFixture : public ScreenFixture {
protected:
    // The locks' entries are class-wide: every test starts and leaves them empty.
    void SetUp() override {
        ScreenFixture::SetUp();
        eng::Audio::get().setBackend(eng::sdl::makeMixerAudio());
        PanelEntries::resetAll();
    }

    void TearDown() override {
        PanelEntries::resetAll();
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
    // The close-up on top of the play screen's stack, how many are open,
    // and whether the one on top is a `Layer`.
    ObjectLayer* top() const { return game->getObjectLayers().back(); }
    std::size_t depth() const { return game->getObjectLayers().size(); }
    template <class Layer>
    Layer* onTop() const {
        return dynamic_cast<Layer*>(top());
    }
    // A close-up opened on top, and its coming in.
    template <class Layer>
    Layer* open() {
        auto* layer = openOnTop<Layer>(game);
        seconds(0.3);
        return layer;
    }
    // A node of a close-up's front by its path of names ("2/1"), and a tap
    // on it where the player sees it.
    static eng::Node* node(ObjectLayer* layer, const std::string& path) {
        eng::Node* n = nodeAt(layer->getPoints().front(), path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    void tapNode(ObjectLayer* layer, const std::string& path) { tap(centreOf(node(layer, path))); }
    // A tap on a node, and the close-up it may open coming in.
    void tapOn(ObjectLayer* layer, const std::string& path) {
        tapNode(layer, path);
        seconds(0.3);
    }
    // The picture file of a close-up's image node, empty for another node.
    static std::string picture(ObjectLayer* layer, const std::string& path) {
        auto* image = dynamic_cast<eng::ImageView*>(node(layer, path));
        return image ? image->getFile() : "";
    }
    // Selects a held item in the bar, as a tap on its slot does.
    void select(int item) {
        ItemListLayer* bar = game->getItemListLayer();
        for (int slot = 0; slot < bar->getSlotCount(); ++slot)
            if (bar->getSlot(slot)->getTag() == item) {
                tap(centreOf(bar->getSlot(slot)));
                seconds(0.1);
                ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), item);
                return;
            }
        FAIL() << "item " << item << " is not in the bar";
    }
    bool inBar(int item) const {
        ItemListLayer* bar = game->getItemListLayer();
        for (int slot = 0; slot < bar->getSlotCount(); ++slot)
            if (bar->getSlot(slot)->getTag() == item) return true;
        return false;
    }
    // An item found and spent before the test, as a save after it holds.
    static void use(int item) {
        ItemManager::getInstance()->getItem(item)->obtainItem();
        ItemManager::getInstance()->getItem(item)->use();
    }
    // Where the back button is, and a tap on it with the close-up's fade after it.
    static inline const eng::Vec2 BACK_BUTTON{320, 100};
    void back() {
        tap(BACK_BUTTON);
        seconds(0.5);
    }
    std::vector<std::string> sounds() { return eng::Audio::get().takeEffectsPlayed(); }
    static bool heard(const std::vector<std::string>& sounds, const std::string& sound) {
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }
    static int count(const std::vector<std::string>& sounds, const std::string& sound) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
    // The centre of a node on the screen.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    void shot(const std::string& name) {
        eng::Director::get().draw(true);
        renderer_->saveScreenshot((std::filesystem::path(TOVRIN_SHOT_DIR) / (name + ".png")).string());
    }

    // The play screen that the test started.
    GameScene* game = nullptr;
};
