// What every answer panel does alike. A press starts the settle time
// again; once the entry has opened the lock for more than half a second
// with no press in between, the panel solves; while a right entry waits,
// the back button takes no taps, so the player cannot walk away from a
// lock in the moment it opens. A panel calls these from its own taps and
// its per-frame step; the rule of its entry stays in its own file.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "Manager/ProgressManager.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class AnswerPanel : public ObjectLayer {
protected:
    using ConditionType = ProgressManager::ConditionType;

    // How long a right entry must stand untouched before the lock opens.
    static constexpr float SETTLE_SECONDS = 0.5f;
    // A panel that checks its entry only as it is typed runs no per-frame check.
    static constexpr bool NO_PER_FRAME_CHECK = false;

    // The creation every panel shares: the close-up's frame, its scene
    // file's front, `setup` called on each input "1" to "count" with its
    // number, the per-frame check, and the fade-in. False only when the
    // frame cannot be made; a missing file or input is logged and stood in for.
    template <class Input = eng::Widget, class Setup>
    bool build(const std::string& sceneFile, int count, Setup setup, bool perFrameCheck = true) {
        if (!ObjectLayer::init(CLOSE_UP_FRAME)) return false;
        loadFront(sceneFile);
        for (int k = 1; k <= count; ++k) setup(part<Input>(std::to_string(k)), k);
        if (perFrameCheck) scheduleUpdate();
        loadLayer();
        show();
        return true;
    }
    // Passed as `holdInput` to keep input off until the panel lets it go.
    static constexpr float UNTIL_RELEASED = -1;

    // A press on one of the lock's inputs. Once the lock is open it does
    // nothing and answers false; otherwise the settle time starts again,
    // the lock clicks, and the caller changes the entry.
    bool press(ConditionType own);
    // The same, without the click, for panels whose press sounds otherwise.
    bool pressQuietly(ConditionType own);
    // A button of a lock that listens to the order of presses: each press
    // joins `history` as the button's tag, and the oldest drops out.
    void recordPresses(eng::Widget* button, ConditionType own, std::vector<int>& history);
    // An input of a lock whose inputs each flip between two states: the
    // input shows its element of the entry at once, and each press turns
    // the element to its other state (`flip`) and shows that (`show`).
    template <class Entry, class Flip, class Show>
    void flipOnPress(eng::Widget* input, ConditionType own, Entry& entry, std::size_t index, Flip flip, Show show) {
        show(entry[index]);
        setWidgetEvent(input, [this, own, &entry, index, flip, show] {
            if (!press(own)) return;
            entry[index] = flip(entry[index]);
            show(entry[index]);
        });
    }

    // The per-frame check. `opens` says whether the entry opens the lock,
    // `precondition` whether the lock may open yet. On the settle input is
    // held off for `holdInput` seconds (none for 0), the check stops, the
    // back button comes back, and `solve` runs.
    void settle(float dt, ConditionType own, bool opens, bool precondition, const std::function<void()>& solve,
                float holdInput = 1.0f);

    // The usual solve: the lock's condition completes, input is blocked for
    // two seconds, the lock sounds right, and a second later the panel
    // leaves the stack, so that its opener reloads and opens.
    void solveAndLeave(ConditionType own);

    static bool isComplete(ConditionType condition);
};
