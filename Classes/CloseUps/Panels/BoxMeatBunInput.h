// The lamp lock of the meat-bun box: six lamps, each lit or dark, kept as
// the lamps' opacities. The lock opens to lamps 2 and 5 lit, and only once
// the mochi has been offered on the veranda.
#pragma once

#include <string>
#include <vector>

class BoxMeatBunInput {
public:
    static inline const std::string LAYER_NAME = "BoxMeatBunInput.csb";
    static inline const std::vector<float> DEFAULT_SCALE_X{0, 0, 0, 0, 0, 0};
    static inline const std::vector<float> CORRECT_SCALE_X{0, 255, 0, 0, 255, 0};
    static inline std::vector<float> currentScaleX = DEFAULT_SCALE_X;
};
