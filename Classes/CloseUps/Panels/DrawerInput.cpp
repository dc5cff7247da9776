/*
 * Shows a grid of cells whose colours are the entry, each press moving one cell to its next
 * colour. `currentPasswords` holds the entry, and a cell's tag repeats its state for the next
 * press to read. The finding and painting of cells are kept apart from the panel's own setup, so
 * mirror can paint cells found by another lookup.
 */
#include "CloseUps/Panels/DrawerInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"

using PM = ProgressManager;
using Velk::Common::to_string;

bool DrawerInput::init() {
    if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
    loadFront(LAYER_NAME);
    cells_ = findCells([this](const std::string& row, const std::string& cell) { return part(row + "/" + cell); });
    paint(cells_, currentPasswords);
    for (std::size_t r = 0; r < cells_.size(); ++r)
        for (eng::Node* cell : cells_[r]) setupButton(static_cast<eng::Widget*>(cell), static_cast<int>(r));
    scheduleUpdate();
    loadLayer();
    show();
    return true;
}

void DrawerInput::setupButton(eng::Widget* cell, int row) {
    // A cell is named by its place in its row, from "1".
    const auto r = static_cast<std::size_t>(row);
    // Name "1" gives column 0. The index is unsigned, so a name of "0" wraps to a huge number and
    // the single test below catches it too.
    const auto c = static_cast<std::size_t>(Velk::Common::stoi(cell->getName()) - 1);
    if (c >= DEFAULT_PASSWORDS[r].size()) return;  // not a cell of this row
    setWidgetEvent(cell, [this, cell, r, c] {
        if (!press(PM::DRAWER_INPUT_SOLVED)) return;
        const int next = PanelRules::nextState(cell->getTag(), COLOUR_COUNT);
        cell->setColor(getDraweeColor(next));
        cell->setTag(next);
        // Written in the same step as the colour and the tag, because update judges the lock by
        // this grid alone.
        currentPasswords[r][c] = next;
    });
}

void DrawerInput::update(float dt) {
    // The pyramid's clue is out of reach until the branch is placed: an
    // answer entered before that (by luck) must not open the drawer.
    settle(dt, PM::DRAWER_INPUT_SOLVED, PanelRules::opens(currentPasswords, CORRECT_PASSWORDS),
           isComplete(PM::HORAI_BRANCH_PLACED), [this] { close(); });
}

void DrawerInput::close() { solveAndLeave(PM::DRAWER_INPUT_SOLVED); }

eng::Color3B DrawerInput::getDraweeColor(int type) {
    switch (type) {
        case DARK: return {61, 55, 41};
        case RED: return {211, 75, 50};
        default: return {255, 255, 255};
    }
}

DrawerInput::Cells DrawerInput::findCells(
    const std::function<eng::Node*(const std::string& row, const std::string& cell)>& find) {
    Cells cells(DEFAULT_PASSWORDS.size());
    for (std::size_t r = 0; r < DEFAULT_PASSWORDS.size(); ++r)
        for (std::size_t c = 0; c < DEFAULT_PASSWORDS[r].size(); ++c)
            cells[r].push_back(find(to_string(static_cast<int>(r + 1)), to_string(static_cast<int>(c + 1))));
    return cells;
}

// Once the drawer is solved the right colours are shown, whatever the entry holds by then.
void DrawerInput::mirror(const Cells& cells) {
    paint(cells, isComplete(PM::DRAWER_INPUT_SOLVED) ? CORRECT_PASSWORDS : currentPasswords);
}

void DrawerInput::paint(const Cells& cells, const Grid& colours) {
    // Bounded by both grids, so cells without a colour, or colours without a cell, are left alone.
    for (std::size_t r = 0; r < cells.size() && r < colours.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size() && c < colours[r].size(); ++c) {
            eng::Node* cell = cells[r][c];
            if (!cell) continue;  // its lookup has said what is missing
            cell->setTag(currentPasswords[r][c]);
            cell->setColor(getDraweeColor(colours[r][c]));
        }
}
