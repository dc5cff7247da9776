// The moon through the binoculars: two big rabbits pound mochi on it, the
// first a second after the view opens and the second a little after, and
// both again every nine and a half seconds. Each rabbit wears its mark, and
// the row of mochi below them is stamped with the same two marks.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>
#include <vector>

class Moon : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Moon.csb";
    // The big rabbit and the small one, each in its two poses: mallet down
    // on the mochi, and raised again for the next stroke.
    static inline const std::string RABBIT1 = "moon_rabbit1.png";
    static inline const std::string RABBIT2 = "moon_rabbit2.png";
    static inline const std::string SMALL_RABBIT1 = "moon_rabbit1 2.png";
    static inline const std::string SMALL_RABBIT2 = "moon_rabbit2 2.png";

    static Moon* create() { return eng::create<Moon>(); }
    using ObjectLayer::init;
    bool init() override;
    // One round of strokes: each big rabbit in turn.
    void action();

    // One stroke of a rabbit's mallet: down at once, raised half a second
    // later, and held raised until the next stroke.
    static void put(eng::Widget* widget, bool big);
    // The two small rabbits on the far moon strike together once a second,
    // for as long as the view that shows them is open.
    static void poundEverySecond(ObjectLayer* view, eng::Widget* first, eng::Widget* second);
    // The moon opens close only through the binoculars, which stay in the bar.
    static bool throughBinoculars();

private:
    std::vector<eng::Widget*> rabbits_;
};
