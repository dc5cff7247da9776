// The colour lock of the desk drawer: a pyramid of ten dumplings, each
// white, dark or red. The room's front wall mirrors the grid, so its entry
// is class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

class DrawerInput : public ObjectLayer {
public:
    enum DrawerColorType : int { WHITE = 0, DARK = 1, RED = 2 };

    static inline const std::string LAYER_NAME = "DrawerInput.csb";
    static inline const std::vector<std::vector<int>> DEFAULT_PASSWORDS{{0}, {0, 0}, {0, 0, 0}, {0, 0, 0, 0}};
    static inline const std::vector<std::vector<int>> CORRECT_PASSWORDS{
        {RED}, {DARK, WHITE}, {WHITE, RED, DARK}, {DARK, WHITE, WHITE, RED}};
    static inline std::vector<std::vector<int>> currentPasswords = DEFAULT_PASSWORDS;

    static eng::Color3B getDraweeColor(int type);
};
