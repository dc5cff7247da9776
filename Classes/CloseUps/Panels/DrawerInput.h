// The colour lock of the desk drawer: a pyramid of ten cells on its front,
// each white, dark or red; a tap turns a cell to the next colour. The room,
// the desk and the drawer itself copy the pyramid as it stands, so its
// entry is class-wide and lasts while the process runs.
#pragma once

#include "CloseUps/Panels/AnswerPanel.h"

#include <functional>
#include <string>
#include <vector>

class DrawerInput : public AnswerPanel {
public:
    enum DrawerColorType : int { WHITE = 0, DARK = 1, RED = 2 };
    static constexpr int COLOUR_COUNT = 3;
    using Grid = std::vector<std::vector<int>>;
    // A copy of the pyramid as a view holds it: row r, cell c (from 0).
    using Cells = std::vector<std::vector<eng::Node*>>;

    static inline const std::string LAYER_NAME = "DrawerInput.csb";
    static inline const Grid DEFAULT_PASSWORDS{{WHITE}, {WHITE, WHITE}, {WHITE, WHITE, WHITE}, {WHITE, WHITE, WHITE, WHITE}};
    static inline const Grid CORRECT_PASSWORDS{{RED}, {DARK, WHITE}, {WHITE, RED, DARK}, {DARK, WHITE, WHITE, RED}};
    static inline Grid currentPasswords = DEFAULT_PASSWORDS;

    static DrawerInput* create() { return eng::create<DrawerInput>(); }
    using AnswerPanel::init;
    bool init() override;
    void update(float dt) override;
    void setupButton(eng::Widget* cell, int row);
    // The lock opens: the drawer reloads beneath and slides out.
    using ObjectLayer::close;
    void close();

    static eng::Color3B getDraweeColor(int type);
    // The cells of a copy of the pyramid, each found by the names of its
    // row and its cell ("2", "1"); rows and cells as the lock has them.
    static Cells findCells(const std::function<eng::Node*(const std::string& row, const std::string& cell)>& find);
    // A copy shows the lock: each cell is tagged with the live entry and
    // coloured with it, or with the answer once the lock is open (the live
    // entry may have started afresh since).
    static void mirror(const Cells& cells);

private:
    static void paint(const Cells& cells, const Grid& colours);

    Cells cells_;
};
