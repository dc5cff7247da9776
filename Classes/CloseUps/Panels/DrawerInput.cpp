#include "CloseUps/Panels/DrawerInput.h"

eng::Color3B DrawerInput::getDraweeColor(int type) {
    switch (type) {
        case DARK: return {61, 55, 41};
        case RED: return {211, 75, 50};
        default: return {255, 255, 255};
    }
}
