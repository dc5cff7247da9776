// The rally's last ball, off the table: it drops down the wall under the
// table onto the switch there, which opens the front wall's shutters and
// the recess. A short scene with nothing to tap, which closes by itself.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class TableTennisInput : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "TableTennisInput.csb";
    static TableTennisInput* create() { return eng::create<TableTennisInput>(); }
    using ObjectLayer::init;
    bool init() override;
    // Two seconds after the ball has landed: input comes back and the
    // table shows again.
    using ObjectLayer::close;
    void close();
};
