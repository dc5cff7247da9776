// The arcade on the real play screen: the machine and its games opened as
// the player opens them, the tutorial read through, and the state a test
// asks about (what is on top, what was saved).
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "MiniGames/CoinInsertLayer.h"
#include "MiniGames/FirstGameLayer.h"
#include "MiniGames/GameLayer.h"
#include "MiniGames/GameMachineLayer.h"
#include "MiniGames/SecondGameLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "support/GameFixture.h"

#include "engine/Files.h"
#include "engine/Widgets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

class ArcadeFixture : public GameFixture {
protected:
    using PM = ProgressManager;
    using IM = ItemManager;

    // Every node the machine and the games look up is in their scene files
    // and every picture they name is there.
    void TearDown() override {
        for (const std::string& line : logged) {
            EXPECT_EQ(line.find("no node"), std::string::npos) << line;
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("could not"), std::string::npos) << line;
        }
        GameFixture::TearDown();
    }

    // Opens the machine as the cabinet does.
    GameMachineLayer* openMachine() {
        auto* machine = openOnTop<GameMachineLayer>(game);
        seconds(0.3);
        return machine;
    }
    // The condition as it stands in the saved table on disk.
    static bool savedComplete(int condition) {
        std::ifstream file(eng::Files::get().writablePath() + "Condition.csv");
        std::string line;
        while (std::getline(file, line))
            if (line.rfind(std::to_string(condition) + ",", 0) == 0) return line.find(",1") != std::string::npos;
        return false;
    }
    bool frozen() const {
        return GameManager::getInstance()->isIgnoringInteractionEvents() || blockedNow();
    }
    // A touch block stands on the screen.
    bool blockedNow() const {
        eng::Node* layer = SceneManager::getInstance()->currentLayer;
        for (eng::Node* child : layer->getChildren())
            if (child->getLocalZOrder() == 1000) return true;
        return false;
    }
    // A node of a mini-game's scene file by its path from the file's root.
    template <class T = eng::Widget>
    static T* gamePart(MiniGame* mini, const std::string& path) {
        eng::Node* n = nodeAt(mini->getChildren().front(), path);
        EXPECT_NE(n, nullptr) << path;
        return dynamic_cast<T*>(n);
    }
    // The host of the game on top, opened with the coin's number, and the
    // tutorial read to the end: the game proper is running.
    template <class Game>
    Game* playFromTheStart(int coin) {
        top()->addChild(GameLayer::createWithItemType(coin));
        seconds(1.5);
        auto* host = onTop<GameLayer>();
        EXPECT_NE(host, nullptr);
        auto* mini = dynamic_cast<Game*>(host->getGame());
        EXPECT_NE(mini, nullptr);
        tap(centreOf(gamePart(mini, "start")));
        seconds(2.7);
        for (int page = 0; page < MiniGame::TUTORIAL_PAGE_COUNT; ++page) {
            EXPECT_EQ(mini->getTutorialPage(), page);
            tap(centreOf(gamePart(mini, "black")));
            seconds(2.6);
        }
        seconds(1.5);
        return mini;
    }
    static std::string text(MiniGame* mini, const std::string& path) {
        auto* label = gamePart<eng::Text>(mini, path);
        return label ? label->getString() : "";
    }
};
