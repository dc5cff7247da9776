// A menu: a node whose items answer taps with a callback. It is a touch
// path of its own, apart from the widgets': a menu inside a button takes the
// touches that land on its items and leaves the rest to the button.
//
// The menu claims a touch that goes down on one of its shown, enabled
// items, and keeps it from everything beneath. The item under the finger
// shows its selected picture; the one under it when the finger comes up is
// activated.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace eng {

class Texture;

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create(Callback callback = nullptr) { return eng::create<MenuItem>(std::move(callback)); }
    bool init() override { return init(nullptr); }
    virtual bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the callback (what a tap does).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item drawn as a picture: the normal one, or the selected one while a
// finger is on it. Its content size is the normal picture's.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = nullptr) {
        return eng::create<MenuItemImage>(normal, selected, std::move(callback));
    }
    using MenuItem::init;
    virtual bool init(const std::string& normal, const std::string& selected, Callback callback);

    const std::string& getNormalFile() const { return normalFile_; }
    const std::string& getSelectedFile() const { return selectedFile_; }

    void selected() override;
    void unselected() override;
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    std::shared_ptr<Texture> normalPicture_, selectedPicture_;
    std::string normalFile_, selectedFile_;
};

// Items are its direct children that are menu items; any other child is
// drawn and ignored. The menu itself covers nothing: only its items do.
class Menu : public Node {
public:
    static Menu* create() { return eng::create<Menu>(); }
    static Menu* create(std::initializer_list<MenuItem*> items) { return eng::create<Menu>(items); }
    bool init() override;
    virtual bool init(std::initializer_list<MenuItem*> items);
    ~Menu() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item at a point of the scene, or null.
    MenuItem* itemAt(Vec2 scenePoint) const;

    void onEnter() override;
    void onExit() override;

private:
    void select(MenuItem* item);

    Counted<TouchListener> listener_;
    Counted<MenuItem> selected_;
    int finger_ = -1;  // the one finger followed, as with widgets
    bool enabled_ = true;
};

}  // namespace eng
