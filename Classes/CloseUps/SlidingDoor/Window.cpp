/*
 * Ties the window's bonus find to its spot, then refreshes and shows the view.
 */
#include "CloseUps/SlidingDoor/Window.h"

#include "Common/ObjectConstants.h"
#include "Scenes/BonusListLayer.h"

namespace Name = ObjectConstants::ObjectName;

bool Window::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    setBonusGameItem(BonusListLayer::WINDOW, part(Name::BONUS));
    loadLayer();
    show();
    return true;
}
