// The bottle lock before the paper screens on the back wall: five bottles
// whose order is the answer. The room shows the same bottles, so the order
// is class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

class Fusuma : public ObjectLayer {
public:
    enum ColorType : int { COLOR_BLUE = 0, COLOR_GREEN = 1, COLOR_YELLOW = 2, COLOR_PURPLE = 3, COLOR_RED = 4 };

    static inline const std::string LAYER_NAME = "Fusuma.csb";
    static inline const std::string BLUE = "fusuma_bottle1.png";
    static inline const std::string GREEN = "fusuma_bottle4.png";
    static inline const std::string YELLOW = "fusuma_bottle5.png";
    static inline const std::string PURPLE = "fusuma_bottle3.png";
    static inline const std::string RED = "fusuma_bottle2.png";
    static inline const std::string CLEAR = "fusuma_clear.png";

    static inline const std::vector<int> DEFAULT_COLOR_TYPES{COLOR_PURPLE, COLOR_GREEN, COLOR_BLUE, COLOR_YELLOW, COLOR_RED};
    static inline const std::vector<int> CORRECT_COLOR_TYPES{COLOR_PURPLE, COLOR_BLUE, COLOR_YELLOW, COLOR_RED, COLOR_GREEN};
    static inline std::vector<int> currentColorTypes = DEFAULT_COLOR_TYPES;

    static const std::string& getFileName(int colour);
};
