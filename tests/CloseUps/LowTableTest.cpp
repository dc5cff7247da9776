// The low table and the balloon on the real play screen: the host's video
// panels following whichever of the table and the television is on top,
// the sushi whose fish lift one at a time (and stay down after the first
// escape), and the balloon shot with the loaded bow, whose key reaches the
// disk in the same save as the spent bow.
#include "CloseUps/Balloon/Balloon.h"
#include "CloseUps/LowTable/Sushi.h"
#include "CloseUps/LowTable/Table.h"
#include "CloseUps/LowTable/Tv.h"
#include "Common/Common.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Platform/AdManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "support/GameFixture.h"

#include "engine/Files.h"
#include "engine/Host.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using IM = ItemManager;
using PM = ProgressManager;

class LowTableTest : public GameFixture {
protected:
    void TearDown() override {
        eng::Files::setWriteGate(nullptr);
        GameFixture::TearDown();
    }
    // A node of the room's front by name.
    eng::Node* room(const std::string& name) const {
        return game->getObjectLayers().front()->getPoints().front()->getChildByName(name);
    }
    // The host's panel calls since the last look, in order.
    static std::vector<std::string> panelCalls() {
        std::vector<std::string> out;
        for (const std::string& call : eng::Host::get().takeCalls())
            if (call.find("PanelView") != std::string::npos) out.push_back(call);
        return out;
    }
    // Which of the six lifted pictures are shown, as "010000".
    static std::string lifted(ObjectLayer* sushi) {
        std::string out;
        for (int tag = 1; tag <= Sushi::PIECES; ++tag) {
            eng::Node* picture = sushi->getPoints().front()->getChildByTag(tag);
            out += picture && picture->isVisible() ? '1' : '0';
        }
        return out;
    }
};

TEST_F(LowTableTest, TheVideoPanelsFollowTheTableAndTheTelevision) {
    game = startPlay({});
    panelCalls();
    tap(centreOf(room("tv")));
    seconds(0.3);
    ASSERT_NE(dynamic_cast<Table*>(top()), nullptr) << "the room's television opens the low table";
    Table* table = static_cast<Table*>(top());
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"showPanelView3"})) << "the table's panel";

    // The sushi has no panel; coming back to the table brings its own back.
    tapNode(table, "obj");
    seconds(0.3);
    ASSERT_NE(dynamic_cast<Sushi*>(top()), nullptr);
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView3"}));
    back();
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"showPanelView3"}));

    // The television switches to its panel, and back to the table's as it closes.
    tapNode(table, "liquor");
    seconds(0.3);
    ASSERT_NE(dynamic_cast<Tv*>(top()), nullptr);
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView3", "showPanelView2"}));
    // An overlay closing over it lets the panels be chosen again: the television's.
    AdManager::getInstance()->showPanelView();
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView2", "showPanelView2"}));
    back();
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView2", "showPanelView3", "hidePanelView3", "showPanelView3"}));
    AdManager::getInstance()->showPanelView();
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView3", "showPanelView3"})) << "over the table, its panel";

    // Leaving the table takes its panel away; over the room there is none.
    back();
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView3"}));
    AdManager::getInstance()->showPanelView();
    EXPECT_EQ(panelCalls(), (std::vector<std::string>{"hidePanelView1", "hidePanelView2"}));
}

TEST_F(LowTableTest, EachFishLiftsAloneAndPutsBack) {
    game = startPlay({});
    auto* sushi = openOnTop<Sushi>(game);
    seconds(0.3);
    EXPECT_EQ(lifted(sushi), "000000");
    EXPECT_FALSE(node(sushi, "bonus")->isVisible()) << "no rabbit before the first escape";
    sounds();

    struct Step {
        const char* tap;  // a fish by its number, or "picture N"
        const char* after;
    } steps[] = {
        {"3", "001000"},          // lifted
        {"3", "000000"},          // put back by its own fish
        {"3", "001000"},
        {"5", "000010"},          // another fish puts the first back
        {"picture 5", "000000"},  // a lifted fish tapped goes back
        {"1", "100000"},
        {"6", "000001"},
    };
    for (const Step& step : steps) {
        const std::string what = step.tap;
        if (what.rfind("picture ", 0) == 0)
            tap(centreOf(sushi->getPoints().front()->getChildByTag(std::stoi(what.substr(8)))));
        else
            tapNode(sushi, what);
        EXPECT_EQ(lifted(sushi), step.after) << "after " << what;
        EXPECT_EQ(sounds(), (std::vector<std::string>{"blink1.mp3"})) << what;
        EXPECT_FLOAT_EQ(eng::Audio::get().getEffectsVolume(), 0.2f * DataManager::getInstance()->getSeVolume() / 100.0f);
        seconds(0.1);
    }
}

TEST_F(LowTableTest, AfterTheFirstEscapeTheFishStayDownAndARabbitHides) {
    game = startPlay({}, {PM::GAME_CLEARED});
    auto* sushi = openOnTop<Sushi>(game);
    seconds(0.3);
    sounds();
    for (int i = 1; i <= Sushi::PIECES; ++i) tapNode(sushi, Velk::Common::to_string(i));
    EXPECT_EQ(lifted(sushi), "000000");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(top(), sushi) << "no tap falls through to the table beneath";

    ASSERT_TRUE(node(sushi, "bonus")->isVisible());
    tapNode(sushi, "bonus");
    seconds(0.5);
    EXPECT_TRUE(IM::getInstance()->isGet(BonusListLayer::SUSHI));
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    sushi = openOnTop<Sushi>(game);
    seconds(0.3);
    EXPECT_FALSE(node(sushi, "bonus")->isVisible()) << "a rabbit found stays found";
}

TEST_F(LowTableTest, OnlyTheLoadedBowShootsTheBalloon) {
    game = startPlay({IM::YUMIYA, IM::ARROW});
    auto* balloon = openOnTop<Balloon>(game);
    seconds(0.3);
    sounds();
    tapNode(balloon, "obj");  // nothing selected
    seconds(5);
    EXPECT_TRUE(sounds().empty());
    select(IM::YUMIYA);
    sounds();
    tapNode(balloon, "obj");  // the bow without its arrow
    seconds(5);
    EXPECT_TRUE(node(balloon, "obj")->isVisible());
    EXPECT_EQ(node(balloon, "obj")->getOpacity(), 255);
    EXPECT_EQ(node(balloon, "black")->getOpacity(), 0);
    EXPECT_FALSE(IM::getInstance()->isGet(IM::KEY));
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(LowTableTest, TheShotPopsTheBalloonInTheDarkAndTheKeyArrivesInOneSave) {
    game = startPlay({IM::YUMIYA_ARROW});
    tap(centreOf(room("balloon")));
    seconds(0.3);
    ASSERT_NE(dynamic_cast<Balloon*>(top()), nullptr) << "the room's balloon opens its close-up";
    auto* balloon = top();
    eng::Node* obj = node(balloon, "obj");
    eng::Node* black = node(balloon, "black");
    select(IM::YUMIYA_ARROW);
    seconds(0.5);
    sounds();

    std::map<std::string, int> writes;
    eng::Files::setWriteGate([&](const std::string& path) {
        ++writes[std::filesystem::path(path).filename().string()];
        return true;
    });
    tapNode(balloon, "obj");
    auto* manager = GameManager::getInstance();
    seconds(0.5);
    EXPECT_GT(black->getOpacity(), 0);
    EXPECT_LT(black->getOpacity(), 255) << "the dark comes down over the first second";
    seconds(1.0);
    EXPECT_EQ(black->getOpacity(), 255);
    EXPECT_EQ(obj->getOpacity(), 255);
    EXPECT_TRUE(sounds().empty());
    seconds(0.55);  // 2 s
    EXPECT_EQ(obj->getOpacity(), 0) << "the balloon vanishes as it pops";
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cracker2.mp3"}));
    seconds(1.45);  // 3.5 s
    EXPECT_LT(black->getOpacity(), 255) << "the dark lifts from 3 s";
    EXPECT_TRUE(writes.empty()) << "nothing is saved before the key";
    EXPECT_FALSE(IM::getInstance()->isGet(IM::KEY));
    seconds(0.55);  // 4 s
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_TRUE(IM::getInstance()->isUse(IM::YUMIYA_ARROW));
    EXPECT_TRUE(IM::getInstance()->isGet(IM::KEY));
    EXPECT_EQ(game->getItemListLayer()->getSlot(0)->getTag(), IM::KEY) << "the key takes the bow's place";
    EXPECT_TRUE(manager->isIgnoringInteractionEvents());
    seconds(0.25);  // 4.25 s
    EXPECT_FALSE(manager->isIgnoringInteractionEvents()) << "input returns once the key has arrived";
    EXPECT_EQ(writes["Item.csv"], 1) << "the spent bow and the key reach the disk together";
    const std::string saved = eng::Files::readAll(eng::Files::get().writablePath() + "Item.csv");
    EXPECT_NE(saved.find("1024,1,1"), std::string::npos);
    EXPECT_NE(saved.find("1021,1,0"), std::string::npos);

    // The balloon is gone, from its close-up and from the room.
    ItemViewLayer::current()->close();
    seconds(0.5);
    back();
    EXPECT_FALSE(room("balloon")->isVisible());
    balloon = openOnTop<Balloon>(game);
    seconds(0.3);
    EXPECT_FALSE(node(balloon, "obj")->isVisible());
}

}  // namespace
