#include "CloseUps/Panels/SmallDoorInput.h"

#include "CloseUps/Panels/PanelRules.h"
#include "Common/Common.h"

using PM = ProgressManager;

namespace {
// A counter's buns: mark j is shown for a count of j or more.
void showMarks(const std::vector<eng::Widget*>& marks, int count) {
    for (std::size_t j = 0; j < marks.size(); ++j) marks[j]->setVisible(static_cast<int>(j) < count);
}
}  // namespace

bool SmallDoorInput::init() {
    return build(LAYER_NAME, static_cast<int>(DEFAULT_ARRAY.size()),
                 [this](eng::Widget* counter, int) { setupButton(counter); });
}

void SmallDoorInput::setupButton(eng::Widget* counter) {
    const int index = Velk::Common::stoi(counter->getName()) - 1;
    if (index < 0 || index >= static_cast<int>(currentArray.size())) return;
    std::vector<eng::Widget*> marks;
    for (int j = 1; j <= MARK_NUM; ++j) marks.push_back(part(counter->getName() + "/" + std::to_string(j)));
    const auto at = static_cast<std::size_t>(index);
    // Solved, the door shows its answer whatever the entry (a restart
    // forgets the entry, not the solve).
    showMarks(marks, isComplete(PM::SMALL_DOOR_INPUT_SOLVED) ? CORRECT_ARRAY[at] : currentArray[at]);
    setWidgetEvent(counter, [this, marks, at] {
        if (!press(PM::SMALL_DOOR_INPUT_SOLVED)) return;
        currentArray[at] = PanelRules::nextState(currentArray[at], MARK_NUM + 1);
        showMarks(marks, currentArray[at]);
    });
}

void SmallDoorInput::update(float dt) {
    settle(dt, PM::SMALL_DOOR_INPUT_SOLVED, PanelRules::opens(currentArray, CORRECT_ARRAY), true, [this] { close(); });
}

void SmallDoorInput::close() { solveAndLeave(PM::SMALL_DOOR_INPUT_SOLVED); }
