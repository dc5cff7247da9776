// The base of every screen on the game screen's stack: the room and each
// close-up. It gives them all the same life (a frame, a place on the stack,
// a short fade in and out, input held off around every transition) and the
// hotspot operations they share: run something on tap, pick up an item,
// collect a bonus item, play numbered pictures, zoom into a picture.
#pragma once

#include "Common/BaseLayer.h"
#include "engine/Widgets.h"

#include <functional>
#include <string>
#include <vector>

class ObjectLayer : public BaseLayer {
public:
    enum Direction : int { RIGHT = 1, LEFT = 3 };
    // Every close-up fills the 736 points between the header and the footer.
    static constexpr eng::Rect CLOSE_UP_FRAME{0, 0, 640, 736};

    static ObjectLayer* create(eng::Rect frame) { return eng::create<ObjectLayer>(frame); }
    using BaseLayer::init;
    virtual bool init(eng::Rect frame);

    void touch(eng::Vec2) override {}
    void touchMoved(eng::Vec2) override {}
    void touchEnded(eng::Vec2 point) override { lastTouchEnded = point; }

    virtual void switchThePoint(int direction);
    virtual void loadLayer() {}
    // Fades out, then runs fn (the game screen's fn takes the layer away).
    virtual void close(std::function<void()> fn);

    void show();
    void touchBlock(float seconds);
    void setWidgetEvent(eng::Widget* widget, std::function<void()> fn);
    // A spot that opens a close-up on top of this one when tapped. While the
    // side that holds the spot is in view, the close-up's pictures are
    // decoded ahead, so that even its first opening fits in one frame.
    template <class CloseUp>
    void openOnTap(eng::Widget* spot) {
        openOnTap(spot, CloseUp::LAYER_NAME, [] { return CloseUp::create(); });
    }
    // The same spot, opening its close-up only while `when` holds (an item
    // selected in the bar); any other tap does nothing.
    template <class CloseUp>
    void openOnTap(eng::Widget* spot, std::function<bool()> when) {
        openOnTap(spot, CloseUp::LAYER_NAME, [when = std::move(when)]() -> ObjectLayer* {
            return when() ? CloseUp::create() : nullptr;
        });
    }
    // `make` may answer null: the tap then opens nothing.
    void openOnTap(eng::Widget* spot, const std::string& sceneFile, std::function<ObjectLayer*()> make);
    void setItemEvent(int gain, eng::Widget* widget);
    void setItemEvent(int gain, eng::Widget* widget, int required, std::function<void()> fn);
    void setBonusGameItem(int location, eng::Widget* widget);
    void runActions(float delay, bool fadeAway);
    ObjectLayer* createDummyObjectLayer(const std::string& file);
    ObjectLayer* createDummyObjectLayer(const std::string& file, eng::Widget* from);
    void open(eng::Vec2 from);

    int getCurrentPoint() const { return currentPoint; }
    const std::vector<eng::Counted<eng::Node>>& getPoints() const { return points; }

protected:
    // Loads the close-up's scene file, adds it and takes its "front" as the
    // one side. False, after a log line naming the file, when either is
    // missing; the close-up then shows nothing but can still be left.
    bool loadFront(const std::string& file);
    // A node of the front by its path of names ("input", "2/1"), looked up
    // once. A missing one is logged with the file and the path, and a
    // hidden stand-in of the same kind takes its place, so the rest of the
    // close-up never meets a null.
    template <class T = eng::Widget>
    T* part(const std::string& path) {
        if (auto* found = dynamic_cast<T*>(findInFront(path))) return found;
        T* standIn = T::create();
        adoptStandIn(standIn, path);
        return standIn;
    }
    // The same for a node of the front found by its tag, for the scene
    // files that number their pictures rather than name them.
    template <class T = eng::Widget>
    T* taggedPart(int tag) {
        if (auto* found = dynamic_cast<T*>(findTaggedInFront(tag))) return found;
        T* standIn = T::create();
        adoptStandIn(standIn, "#" + std::to_string(tag));
        return standIn;
    }
    // An emitter of the front by its path, held: it is set to take itself
    // away when it finishes, and the close-up then still holds it to show,
    // hide or put back. A missing one is a logged stand-in, as with `part`.
    eng::Counted<eng::Node> emitter(const std::string& path);
    // Takes this close-up off the game screen's stack, as the back button
    // does: it fades out, and the layer beneath reloads.
    void leave();

    float animTime = 0.2f;
    float idleTimer = 0;
    eng::Vec2 lastTouchEnded;
    int currentPoint = 0;
    std::vector<eng::Counted<eng::Node>> points;

private:
    static ObjectLayer* makeDummy(const std::string& file);
    eng::Node* findInFront(const std::string& path) const;
    eng::Node* findTaggedInFront(int tag) const;
    void adoptStandIn(eng::Node* standIn, const std::string& path);

    std::string sceneFile_;  // what loadFront loaded, for the log

    // The side that holds the node, or -1 when it is on none of them.
    int sideOf(const eng::Node* node) const;
    void decodeAheadFor(int side) const;

    struct CloseUpSpot {
        const eng::Widget* spot;  // a child of this layer: lives as long
        std::string sceneFile;
    };
    std::vector<CloseUpSpot> closeUps_;
};
