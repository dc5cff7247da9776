// The roped box before the meat-bun cupboard, close, with four small
// cushions on the floor before it. The rope must be cut before the lantern
// lock on the lid can be reached; once the lock is open the lid lifts by
// itself a second later, on the screwdriver. After the first escape the
// lid is shut again, and lifting it finds one of the hidden rabbits. Each
// cushion lifts to show the character it hides, and puts back any other.
#pragma once

#include "CloseUps/CushionPictures.h"
#include "CloseUps/LockedContainer.h"

#include <string>

class BoxMeatBun : public LockedContainer {
public:
    static inline const std::string LAYER_NAME = "BoxMeatBun.csb";
    static BoxMeatBun* create() { return eng::create<BoxMeatBun>(); }
    using LockedContainer::init;
    bool init() override;
    void loadLayer() override;
    // Lifts the lid: on the screwdriver before the first escape, on the
    // hidden rabbit (while it is still there) after it.
    void open() override;
    // The lid stays up once lifted.
    using LockedContainer::close;
    void close() override {}
    // Cushion i (0 to 3) lifts its own picture or puts it back, and puts
    // back any other; a shown picture puts itself back.
    void setupCushion(int i);

protected:
    void takeParts() override;

private:
    eng::Widget* rope_ = nullptr;   // transparent over the roped lid; the cut rope once cut
    eng::Widget* lid_ = nullptr;    // the lid standing open
    eng::Widget* input_ = nullptr;  // the lantern lock on the lid
    eng::Widget* item_ = nullptr;   // the screwdriver
    eng::Widget* bonus_ = nullptr;
    CushionPictures cushions_;
};
