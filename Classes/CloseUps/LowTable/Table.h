// The low table before the television, close: the sushi board, which opens
// the board's close-up, and the television, which opens its own. While the
// table is in view the host shows its video panel over it; leaving the
// table takes the panel away.
#pragma once

#include "CloseUps/ObjectLayer.h"

#include <string>

class Table : public ObjectLayer {
public:
    static inline const std::string LAYER_NAME = "Table.csb";
    static Table* create() { return eng::create<Table>(); }
    using ObjectLayer::init;
    bool init() override;
    // Runs whenever the table comes back on top, so the panel comes back too.
    void loadLayer() override;
    void close(std::function<void()> fn) override;

private:
    eng::Widget* obj_ = nullptr;
    eng::Widget* liquor_ = nullptr;
};
