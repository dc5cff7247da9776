#include "CloseUps/Panels/Fusuma.h"

const std::string& Fusuma::getFileName(int colour) {
    switch (colour) {
        case COLOR_BLUE: return BLUE;
        case COLOR_GREEN: return GREEN;
        case COLOR_YELLOW: return YELLOW;
        case COLOR_PURPLE: return PURPLE;
        default: return RED;
    }
}
