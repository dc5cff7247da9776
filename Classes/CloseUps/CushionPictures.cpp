/*
 * Pairs cushions with pictures by index, in two lists that grow together.
 */
#include "CloseUps/CushionPictures.h"

void CushionPictures::add(eng::Widget* cushion, eng::Widget* picture) {
    cushions_.push_back(cushion);
    pictures_.push_back(picture);
}

void CushionPictures::lift(std::size_t i) const {
    // Read before the loop overwrites it: a picture already showing is then hidden too.
    const bool wasHidden = !pictures_.at(i)->isVisible();
    for (std::size_t k = 0; k < pictures_.size(); ++k) pictures_[k]->setVisible(k == i && wasHidden);
}

void CushionPictures::putBack() const {
    for (eng::Widget* picture : pictures_) picture->setVisible(false);
}
