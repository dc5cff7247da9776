// Cushions that each hide a picture, as on the sushi board and in the
// meat-bun box: lifting a cushion shows its own picture (or puts it back
// when it already shows) and puts back any other; tapping a shown picture
// puts it back. Only one picture is ever in view.
#pragma once

#include "engine/Widgets.h"

#include <cstddef>
#include <vector>

class CushionPictures {
public:
    // Cushion and picture number `size()`, belonging together.
    void add(eng::Widget* cushion, eng::Widget* picture);
    std::size_t size() const { return cushions_.size(); }
    eng::Widget* cushion(std::size_t i) const { return cushions_.at(i); }
    eng::Widget* picture(std::size_t i) const { return pictures_.at(i); }

    void lift(std::size_t i) const;
    void putBack() const;

private:
    std::vector<eng::Widget*> cushions_;  // children of a close-up's front
    std::vector<eng::Widget*> pictures_;
};
