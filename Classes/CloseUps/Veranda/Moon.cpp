/*
 * Swaps textures on timers to make the rabbits pound. action gives each big rabbit one staggered
 * stroke and init repeats the round, while the static put and poundEverySecond let other views
 * drive the small rabbits with the same stroke.
 */
#include "CloseUps/Veranda/Moon.h"

#include "Manager/ItemManager.h"
#include "engine/Action.h"
#include "engine/Log.h"

using namespace eng;

bool Moon::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    rabbits_ = {part<ImageView>("1"), part<ImageView>("2")};
    action();
    // The repeat begins with its 9.5 second wait, so the first round needs the separate call
    // above.
    runAction(repeatForever(sequence({delay(9.5f), call([this] { action(); })})));
    show();
    return true;
}

void Moon::action() {
    for (std::size_t i = 0; i < rabbits_.size(); ++i) {
        Widget* rabbit = rabbits_[i];
        // Index 0 waits 1 second and index 1 waits 2.2; with put's half second the round ends at
        // 2.7, long before the next begins.
        const float wait = static_cast<float>(1 + 1.2 * static_cast<double>(i));
        runAction(sequence({delay(wait), call([rabbit] { put(rabbit, true); })}));
    }
}

void Moon::put(Widget* widget, bool big) {
    // A null widget, or one that is not an ImageView, fails the cast and is logged at each stroke.
    auto* rabbit = dynamic_cast<ImageView*>(widget);
    if (!rabbit) {
        log("Moon: a pounding rabbit %s is no picture", widget ? widget->getName().c_str() : "(none)");
        return;
    }
    rabbit->loadTexture(big ? RABBIT1 : SMALL_RABBIT1);
    // Half a second fits inside the one-second beat of poundEverySecond; a pose held longer than
    // the beat would run into the next stroke.
    rabbit->runAction(sequence({delay(0.5f), call([rabbit, big] { rabbit->loadTexture(big ? RABBIT2 : SMALL_RABBIT2); })}));
}

void Moon::poundEverySecond(ObjectLayer* view, Widget* first, Widget* second) {
    view->runAction(repeatForever(sequence({delay(1), call([first, second] {
                                                put(first, false);
                                                put(second, false);
                                            })})));
}

bool Moon::throughBinoculars() { return ItemManager::getInstance()->getCurrentItemType() == ItemManager::BINOCULARS; }
