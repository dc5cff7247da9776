// The sushi board, close: six pieces, each with its fish draped over the
// rice. Lifting a fish shows what lies under it, a dab of wasabi or plain
// rice; the row of dabs is what the little drawer's lock asks for. After
// the first escape the fish stay put, and a rabbit hides by the board.
#pragma once

#include "CloseUps/CushionPictures.h"
#include "CloseUps/ObjectLayer.h"

#include <string>

class Sushi : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Sushi.csb";
    static constexpr int PIECES = 6;
    static Sushi* create() { return eng::create<Sushi>(); }
    using ObjectLayer::init;
    bool init() override;
    // Makes fish `i` (from 0) liftable, and its lifted picture a way to put it back.
    void setupCushion(int i);

private:
    CushionPictures fish_;
};
