/*
 * Shows one item enlarged above the room and lets some items be changed or combined by tapping
 * them. initWithItemType gets the widget from createItem: an ItemBox, a Yumiya or a plain picture.
 * The first two share changeTexture, which fades to a new picture and then runs an action that can
 * exchange the items in ItemManager and set the widget's itemType to the new one. close reads that
 * type to find the slot to fly to. While a close-up lives, openNow and a flag in GameManager tell
 * the item bar about it.
 */
#include "Scenes/ItemViewLayer.h"

#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Platform/AdManager.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneFile.h"

namespace C = Constants::ItemViewLayer;
using namespace eng;
using IM = ItemManager;

namespace {
// A plain pointer that does not keep the layer alive; the constructor sets it and the destructor
// clears it.
ItemViewLayer* openNow = nullptr;
}

// ---- the close-up ------------------------------------------------------------

ItemViewLayer* ItemViewLayer::current() { return openNow; }

ItemViewLayer::ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
    openNow = this;
}

ItemViewLayer::~ItemViewLayer() {
    // During a swap the next close-up may be constructed before this one is destroyed; openNow
    // then belongs to the newer one and must stay.
    if (openNow == this) openNow = nullptr;
    GameManager::getInstance()->setItemViewLayerFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool ItemViewLayer::initWithItemType(int type) {
    if (!BaseLayer::init(Color4B{255, 0, 0, 255})) return false;
    itemType = type;
    // Covers the 0.2 seconds of the opening animation below.
    GameManager::getInstance()->createTouchBlockLayer(0.3f);
    // Draws nothing; swallows touches below the header, whose item bar
    // stays reachable.
    setOpacity(0);
    setPosition(0, 0);
    setContentSize({Renderer::kDesignWidth, Renderer::kDesignHeight - 200});

    Node* root = SceneFile::load(C::NAME);
    viewImage = root ? root->getChildByName<ImageView>(C::LAYER) : nullptr;
    if (!viewImage) {
        log("%s: no %s", C::NAME.c_str(), C::LAYER.c_str());
        viewImage = ImageView::create();
        if (root) root->addChild(viewImage);
    }
    Button* closeButton = viewImage->getChildByName<Button>(C::CLOSE);

    itemWidget = createItem(type);
    const Size frame = viewImage->getContentSize();
    itemWidget->setPosition(frame.width / 2, frame.height / 2);
    viewImage->setScale(0.8f);
    viewImage->setOpacity(0);
    viewImage->addChild(itemWidget);
    // The fade and the scaling start together: fully visible at 0.1 seconds while growing from 0.8
    // to 1.05, then settling at 1.0 by 0.2 seconds.
    viewImage->runAction(spawn({fadeIn(0.1f), sequence({scaleTo(0.1f, 1.05f), scaleTo(0.1f, 1.0f)})}));
    // The close button is drawn over the item and hears taps first.
    if (closeButton) closeButton->setLocalZOrder(itemWidget->getLocalZOrder() + 1);
    // When one close-up replaces another, the old one's destructor shows the panel again, so it is
    // hidden once more after the opening.
    runAction(sequence({delay(0.2f), call([] { AdManager::getInstance()->hideAllPanelView(); })}));
    setWidgetEvent(closeButton, [this] { close(); });
    if (root) addChild(root);
    return true;
}

// The five types that share Yumiya can turn into one another or be combined there. Other types get
// a plain ImageView, which is no ItemLayer; close relies on that difference.
ImageView* ItemViewLayer::createItem(int type) {
    switch (type) {
        case IM::BOX: return ItemBox::createWithItemType(type);
        case IM::YUMI:
        case IM::SHAMISEN:
        case IM::STRING:
        case IM::ARROW:
        case IM::YUMIYA: return Yumiya::createWithItemType(type);
        default: return ImageView::create(IM::getInstance()->getItemFileName(type));
    }
}

void ItemViewLayer::close() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
    auto* items = IM::getInstance();
    items->loadTexture();
    // The widget may have become another item: fly to that one's slot.
    auto* widget = dynamic_cast<ItemLayer*>(itemWidget);
    // A box that has become the branch flies to the branch's slot, while a plain picture falls
    // back on the type the layer was opened with. The lookup comes before the removal at the end,
    // which would empty the slot.
    const Vec2 slot = items->getItemPosition(widget ? widget->getItemType() : itemType);
    viewImage->setAnchorPoint({0.5f, 0.5f});
    // The reference in the callback keeps the layer alive until the flight is over and it has left
    // its parent.
    Counted<ItemViewLayer> self(this);
    viewImage->runAction(spawn({moveTo(0.2f, {slot.x + 35, getContentSize().height + 70}),
                                sequence({scaleTo(0.2f, 0), call([self] { self->removeFromParent(); })})}));
    // An item used while it was on show leaves the bar now. The test uses the layer's own type,
    // which does not change with the widget's.
    if (items->getItem(itemType)->isUse()) items->removeItem(itemType);
}

// ---- item widgets -----------------------------------------------------------------

bool ItemLayer::init() {
    if (!ImageView::init()) return false;
    // Needed for handlers set on the widget itself, as ItemBox does, to hear taps.
    setTouchEnabled(true);
    return true;
}

void ItemLayer::setWidgetEvent(Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchHandler([action = std::move(action)](Widget*, TouchEvent event) {
        if (event == TouchEvent::Ended) action();
    });
}

// The loaded nodes stay hidden for half a second, so they do not appear during the opening
// animation. A null root leaves just the item's picture.
void ItemLayer::setRootNode(Node* root) {
    if (!root) return;
    root->setVisible(false);
    root->setPosition(0, 0);
    addChild(root);
    runAction(sequence({delay(0.5f), call([root] { root->setVisible(true); })}));
}

// The old picture is gone at 0.5 seconds and the new one is fully in at 1.0, when the action runs.
// Input is ignored throughout, so a tap cannot start the same change twice; the open-ended begin
// has to be matched by the end in the last callback.
void ItemLayer::changeTexture(const std::string& file, std::function<void()> action) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(sequence({fadeOut(0.5f), call([this, file] {
                            loadTexture(file);
                            runAction(fadeIn(0.5f));
                        })}));
    runAction(sequence({delay(1.0f), call([action = std::move(action)] {
                            if (action) action();
                            SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
                            GameManager::getInstance()->endIgnoringInteractionEvents();
                        })}));
}

bool ItemBox::initWithItemType(int type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    Node* root = SceneFile::load(LAYER_NAME);
    setRootNode(root);
    cutterNode = root ? root->getChildByName<Widget>(ObjectConstants::ObjectName::OBJ) : nullptr;
    loadTexture(IM::getInstance()->getItemFileName(type));
    setupObjects();
    return true;
}

void ItemBox::setupObjects() {
    Item* cutter = IM::getInstance()->getItem(IM::CUTTER);
    Item* branch = IM::getInstance()->getItem(IM::HORAI_BALL_BRANCH);
    // Two stages: a tap with the cutter selected cuts the box; a later tap, with the cutter used
    // and the branch not yet obtained, takes the branch. The records are read at each tap, so the
    // branch cannot be taken twice.
    setWidgetEvent(this, [this, cutter, branch] {
        auto* items = IM::getInstance();
        if (items->getCurrentItemType() == IM::CUTTER) {
            cut();
        } else if (cutter->isUse() && !branch->isGet()) {
            changeTexture(IM::fileName::HORAI_BALL_BRANCH, [this] {
                IM::getInstance()->removeItem(IM::BOX);
                IM::getInstance()->addItem(IM::HORAI_BALL_BRANCH);
                itemType = IM::HORAI_BALL_BRANCH;
            });
        }
    });
}

void ItemBox::cut() {
    if (cutterNode) {
        // The steps take 1.0 + 0.5 + 1.0 + 0.5 = 3 seconds and the picture change one more, which
        // fits in the 4.5 seconds of ignored input set below.
        cutterNode->runAction(sequence({fadeIn(1.0f), delay(0.5f), moveTo(1.0f, {403, 407}), fadeOut(0.5f),
                                        call([this] { changeTexture(IM::fileName::BOX_OPEN, [] {}); })}));
    }
    IM::getInstance()->removeItem(IM::CUTTER);
    IM::getInstance()->loadTexture();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, 1.0f, 1.5f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(4.5f);
}

bool Yumiya::initWithItemType(int type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    if (Node* root = SceneFile::load(LAYER_NAME)) {
        addChild(root);
        blackNode = root->getChildByName<Widget>(ObjectConstants::ObjectName::BLACK);
    }
    loadTexture(IM::getInstance()->getItemFileName(type));
    setupObjects();
    return true;
}

void Yumiya::setupObjects() {
    // Taps are heard by blackNode and not by the picture, so without that node the item is shown
    // but cannot be changed.
    setWidgetEvent(blackNode, [this] {
        const int selected = IM::getInstance()->getCurrentItemType();
        if (itemType == IM::SHAMISEN) {
            // The first tap shows the second picture; the second takes the string.
            if (getFile() == IM::fileName::SHAMISEN2) changeString();
            loadTexture(IM::fileName::SHAMISEN2);
        } else if ((itemType == IM::STRING && selected == IM::YUMI) || (itemType == IM::YUMI && selected == IM::STRING)) {
            // Works both ways round: the string on show with the bow selected, or the reverse. The
            // selection can change under an open close-up because the first tap in the bar only
            // selects. Other pairs do nothing.
            createYumiya();
        } else if ((itemType == IM::YUMIYA && selected == IM::ARROW) || (itemType == IM::ARROW && selected == IM::YUMIYA)) {
            createYumiyaArrow();
        }
    });
}

// The sounds come at 1.0, 1.2, 1.4, 1.6 and 1.8 seconds. blackNode is fully visible from 1.0 to
// 3.0, and the picture change runs from 2.0 to 3.0, hidden behind it. The last fade ends at 4.0,
// together with the ignored input.
void Yumiya::changeString() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(4.0f);
    for (int i = 0; i < 5; ++i)
        runAction(sequence({delay(1.0f + 0.2f * static_cast<float>(i)), call([] {
                                SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIAL, 0.5f);
                            })}));
    if (blackNode) blackNode->runAction(sequence({fadeIn(1.0f), delay(2.0f), fadeOut(1.0f)}));
    runAction(sequence({delay(2.0f), call([this] {
                            changeTexture(IM::fileName::STRING, [this] {
                                itemType = IM::STRING;
                                IM::getInstance()->removeItem(IM::SHAMISEN);
                                IM::getInstance()->addItem(IM::STRING);
                                IM::getInstance()->loadTexture();
                            });
                        })}));
}

void Yumiya::createYumiya() {
    changeTexture(IM::fileName::YUMIYA, [this] {
        itemType = IM::YUMIYA;
        // Both parts leave before the result is added, so even a full bar has a free slot: six
        // items become four, then five.
        IM::getInstance()->removeItem(IM::STRING);
        IM::getInstance()->removeItem(IM::YUMI);
        IM::getInstance()->addItem(IM::YUMIYA);
    });
}

void Yumiya::createYumiyaArrow() {
    changeTexture(IM::fileName::YUMIYA_ARROW, [this] {
        // No tap rule above names this type, so the finished item cannot be combined further;
        // opened again, it is a plain picture from createItem.
        itemType = IM::YUMIYA_ARROW;
        IM::getInstance()->removeItem(IM::YUMIYA);
        IM::getInstance()->removeItem(IM::ARROW);
        IM::getInstance()->addItem(IM::YUMIYA_ARROW);
    });
}

bool Senkou::initWithItemType(int type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    loadTexture(IM::getInstance()->getItemFileName(type));
    // The empty handler makes a tap on this item do nothing.
    setWidgetEvent(this, [] {});
    return true;
}
