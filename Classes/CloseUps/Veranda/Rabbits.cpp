/*
 * Uses one moon part twice: as a tap target guarded by Moon::throughBinoculars, and as the parent
 * of the two images that Moon::poundEverySecond animates.
 */
#include "CloseUps/Veranda/Rabbits.h"

#include "CloseUps/Veranda/Moon.h"
#include "Common/ObjectConstants.h"

namespace Name = ObjectConstants::ObjectName;

bool Rabbits::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    eng::Widget* moon = part(Name::OBJ);
    openOnTap<Moon>(moon, Moon::throughBinoculars);
    Moon::poundEverySecond(this, part<eng::ImageView>(Name::OBJ + "/1"), part<eng::ImageView>(Name::OBJ + "/2"));
    show();
    return true;
}
