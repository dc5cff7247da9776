/*
 * Follows one finger over a set of items and runs the callback of the item it is lifted from. The
 * menu's touch listener is registered on entering the scene and taken out on leaving; its handlers
 * find the item under the finger, move the selection there and, at the end, activate it. Items
 * only keep their state and callback, and picture items redraw when that state changes.
 */
#include "engine/Menu.h"

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Textures.h"

namespace eng {

// ---- MenuItem ----------------------------------------------------------------------

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The callback may remove the item, or replace itself.
    Counted<Node> hold(this);
    // Run from a copy, since the callback may call setCallback and so destroy the function it is
    // running in.
    Callback callback = callback_;
    if (callback) callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    markDirty();
}

// ---- MenuItemImage ---------------------------------------------------------------

bool MenuItemImage::init(const std::string& normal, const std::string& selected, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    normalFile_ = normal;
    selectedFile_ = selected;
    normalPicture_ = Textures::get().load(normal);
    selectedPicture_ = Textures::get().load(selected);
    // Without a normal picture the content size is left as it was.
    if (normalPicture_)
        setContentSize({static_cast<float>(normalPicture_->width()), static_cast<float>(normalPicture_->height())});
    return true;
}

// The base class only flips the flag; here the flag chooses the picture, so a redraw is needed.
void MenuItemImage::selected() {
    MenuItem::selected();
    markDirty();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    markDirty();
}

void MenuItemImage::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    // A missing selected picture falls back to the normal one, stretched or not to the same
    // content size.
    const Texture* picture = isSelected() && selectedPicture_ ? selectedPicture_.get() : normalPicture_.get();
    const Size s = getContentSize();
    Sprite::drawTexture(renderer, picture, toWorld, {0, 0, s.width, s.height}, getColor(),
                        alpha * getOpacity() / 255.0f);
}

// ---- Menu ------------------------------------------------------------------------

bool Menu::init() {
    setCascadeOpacityEnabled(true);
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](Touch& t) {
        // Checks the menu and its ancestors for visibility; itemAt looks only at each item's own
        // flag.
        if (!enabled_ || !isShown()) return false;
        MenuItem* item = itemAt(t.location);
        if (!item) return false;
        if (finger_ >= 0) return true;  // a second finger is taken and ignored
        finger_ = t.id;
        select(item);
        return true;
    };
    listener_->onMoved = [this](Touch& t) {
        // Sliding off the items clears the selection but keeps the finger, so sliding back on
        // selects again.
        if (t.id == finger_) select(itemAt(t.location));
    };
    listener_->onEnded = [this](Touch& t) {
        if (t.id != finger_) return;
        // The touch is closed before the callback runs: the finger is free and the item
        // unselected, so a callback that removes the menu or opens another scene leaves no
        // half-finished press. The hold keeps the menu alive until the handler returns.
        finger_ = -1;
        Counted<Node> hold(this);
        MenuItem* item = itemAt(t.location);
        select(nullptr);
        if (item) item->activate();
    };
    listener_->onCancelled = [this](Touch& t) {
        if (t.id != finger_) return;
        finger_ = -1;
        select(nullptr);
    };
    return true;
}

bool Menu::init(std::initializer_list<MenuItem*> items) {
    if (!init()) return false;
    for (MenuItem* item : items) addChild(item);
    return true;
}

Menu::~Menu() {
    TouchDispatcher::get().remove(listener_);
    // The handlers capture this menu by bare pointer, and the listener is counted and may outlive
    // it, so they are cleared.
    listener_->onBegan = nullptr;
    listener_->onMoved = nullptr;
    listener_->onEnded = nullptr;
    listener_->onCancelled = nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    TouchDispatcher::get().add(listener_, this);
}

void Menu::onExit() {
    TouchDispatcher::get().remove(listener_);
    // A press cut short by leaving the scene activates nothing, and the menu comes back with no
    // finger followed.
    select(nullptr);
    finger_ = -1;
    Node::onExit();
}

MenuItem* Menu::itemAt(Vec2 scenePoint) const {
    // The one drawn on top first.
    const std::vector<Node*> children = sortedChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Affine t = item->nodeToWorld();
        // An item scaled to nothing has no inverse transform and no area to touch.
        if (t.a * t.d - t.b * t.c == 0) continue;
        const Size s = item->getContentSize();
        // The point is brought into the item's own space, so a rotated or scaled item is tested
        // against its plain rectangle.
        if (Rect(0, 0, s.width, s.height).contains(t.inverse().apply(scenePoint))) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within the same item end here, which avoids a redraw for each one.
    if (selected_.get() == item) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

}  // namespace eng
