// The bar across the recess's cones, close: a screw through each of its
// two brackets. The screwdriver takes them out one at a time; with the
// second the bar comes away, and the screwdriver is done with.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

class Corn : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Corn.csb";
    static constexpr float SCREW_VOLUME = 0.5f;
    static constexpr float TURN_SECONDS = 0.5f;  // a screw turning out
    static constexpr float LEAVE_DELAY = 1.0f;   // the bar free, the close-up goes
    static constexpr float CHEER_DELAY = 1.5f;

    // Whether each screw is still in: entry i for the screw tagged i + 1,
    // drawn in the recess's view as "left" (0) and "right" (1). Kept in
    // memory only, so a screw taken out stays out while the game runs; a
    // restart finds both in again, unless the screwdriver is already used
    // up, which the views look at first.
    static inline const std::vector<bool> DEFAULT_SCREW_FLGS{true, true};
    static inline std::vector<bool> currentScrewFlgs = DEFAULT_SCREW_FLGS;

    static Corn* create() { return eng::create<Corn>(); }
    using ObjectLayer::init;
    bool init() override;
    void setupScrew(eng::Widget* screw);
    // No screw left to take out.
    bool isOpen() const;
    using ObjectLayer::close;
    void close();

private:
    void unscrew(eng::Widget* screw);

    std::vector<eng::Widget*> screws_;  // in the order of their tags
};
