// An item close-up: one item large in a framed picture with a close button,
// over the game screen. When it closes, the picture flies back into the
// item's slot. Some items answer taps here (the box, the shamisen and bow
// pieces); that is where items are combined.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Widgets.h"

#include <functional>
#include <string>

class ItemViewLayer : public BaseLayer {
public:
    static ItemViewLayer* createWithItemType(int type) { return eng::create<ItemViewLayer>(type); }
    bool initWithItemType(int type);
    using BaseLayer::init;
    bool init(int type) { return initWithItemType(type); }
    ItemViewLayer();
    ~ItemViewLayer() override;

    void close();
    int getItemType() const { return itemType; }
    eng::ImageView* createItem(int type);
    eng::ImageView* getItemWidget() const { return itemWidget; }

    // The close-up open now, if any: there is at most one at a time, and
    // the item bar asks it what it shows.
    static ItemViewLayer* current();

private:
    int itemType = 0;
    eng::ImageView* itemWidget = nullptr;
    eng::ImageView* viewImage = nullptr;
};

// The base of the item widgets that react to taps inside an item close-up.
class ItemLayer : public eng::ImageView {
public:
    static ItemLayer* create() { return eng::create<ItemLayer>(); }
    bool init() override;
    using eng::ImageView::init;

    int getItemType() const { return itemType; }
    void setWidgetEvent(eng::Widget* widget, std::function<void()> action);
    // Hidden for half a second, then shown: the overlay comes in after the
    // picture has settled.
    void setRootNode(eng::Node* root);
    // Fades to the new picture; at one second the action runs with the
    // success chime.
    void changeTexture(const std::string& file, std::function<void()> action);

protected:
    int itemType = 0;
};

// The box: cut open with the cutter, then it gives the jewelled branch.
class ItemBox : public ItemLayer {
public:
    static inline const std::string LAYER_NAME = "ItemBox.csb";
    static ItemBox* createWithItemType(int type) { return eng::create<ItemBox>(type); }
    bool initWithItemType(int type);
    bool init(int type) { return initWithItemType(type); }
    using ItemLayer::init;
    void setupObjects();
    void cut();

private:
    eng::Widget* cutterNode = nullptr;
};

// The shamisen and the bow pieces: the string comes off the shamisen, the
// string strings the bow, the arrow goes on the strung bow.
class Yumiya : public ItemLayer {
public:
    static inline const std::string LAYER_NAME = "Shamisen.csb";
    static Yumiya* createWithItemType(int type) { return eng::create<Yumiya>(type); }
    bool initWithItemType(int type);
    bool init(int type) { return initWithItemType(type); }
    using ItemLayer::init;
    void setupObjects();
    void changeString();
    void createYumiya();
    void createYumiyaArrow();

private:
    eng::Widget* blackNode = nullptr;
};

// An incense stick that only shows itself.
class Senkou : public ItemLayer {
public:
    static inline const std::string LAYER_NAME = "Senkou.csb";
    static Senkou* createWithItemType(int type) { return eng::create<Senkou>(type); }
    bool initWithItemType(int type);
    bool init(int type) { return initWithItemType(type); }
    using ItemLayer::init;
    void alarm() {}
};
