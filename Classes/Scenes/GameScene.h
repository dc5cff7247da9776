// The play screen: a header with the item bar and the bonus counter, a
// footer with back, left and right, and the stack of layers the player
// looks at, the room at the bottom and the open close-up on top. Every
// touch is heard here too, handed to the top layer, and watched for the
// swipe that opens the memo pad.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "Common/VelkScene.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/ItemListLayer.h"
#include "engine/Widgets.h"

#include <functional>
#include <string>
#include <vector>


class GameScene : public Velk::Scene {
public:
    static GameScene* create() { return eng::create<GameScene>(); }
    // Has the pictures of the play screen and of the room decoded ahead, so
    // that the screen opens in one frame.
    static void decodeAhead();
    bool init() override;

    void touch(eng::Vec2 point) override;
    void touchMoved(eng::Vec2 point) override;
    void touchEnded(eng::Vec2 point) override;
    using Velk::Scene::touch;
    using Velk::Scene::touchEnded;
    using Velk::Scene::touchMoved;
    virtual void touchCancelled(eng::Vec2 point);
    void update(float) override {}

    void addObjectLayer(ObjectLayer* layer);
    // Closes the top layer; the one beneath reloads at once.
    void removeObjectLayer();
    void removeObjectLayer(int count);
    void setBtnVisble(ObjectLayer* top);
    void setBtnVisble(bool left, bool right, bool back);
    void setTouchBlockEnabled(bool enabled);
    std::vector<eng::Counted<ObjectLayer>> getObjectLayers() const { return objectLayers; }
    ItemListLayer* getItemListLayer() const { return itemListLayer.get(); }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer.get(); }
    void loadObjectLayers();
    void showFrameLayer(const std::string& text, std::function<void()> action);

    void adjusumentBarSize() {}
    void showParticle() {}
    void hiddenParticle() {}

private:
    void setupDefaultRoom();
    void setupButtons();
    void setTouchEvent();
    ObjectLayer* getFirstRoom();
    void setWidgetEvent(eng::Widget* button, std::function<void()> action);
    void closeTop(std::size_t index);

    eng::Vec2 touchStart;
    eng::Widget* header = nullptr;
    eng::Widget* footer = nullptr;
    eng::Widget* roomHolder = nullptr;
    eng::Button* backButton = nullptr;
    eng::Button* leftButton = nullptr;
    eng::Button* rightButton = nullptr;
    eng::Widget* touchBlockWidget = nullptr;
    // Held: without a header to hang in (a broken scene file) the bar
    // still keeps the items, unseen, and never dangles.
    eng::Counted<ItemListLayer> itemListLayer;
    eng::Counted<BonusListLayer> bonusListLayer;
    std::vector<eng::Counted<ObjectLayer>> objectLayers;
};
