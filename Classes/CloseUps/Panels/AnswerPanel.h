// What every answer panel does alike. A press starts the settle time
// again; once the entry has opened the lock for more than half a second
// with no press in between, the panel solves; while a right entry waits,
// the back button takes no taps, so the player cannot walk away from a
// lock in the moment it opens. A panel calls these from its own taps and
// its per-frame step; the rule of its entry stays in its own file.
#pragma once

#include "CloseUps/ObjectLayer.h"
#include "Manager/ProgressManager.h"

#include <functional>

class AnswerPanel : public ObjectLayer {
protected:
    using ConditionType = ProgressManager::ConditionType;

    // How long a right entry must stand untouched before the lock opens.
    static constexpr float SETTLE_SECONDS = 0.5f;
    // Passed as `holdInput` to keep input off until the panel lets it go.
    static constexpr float UNTIL_RELEASED = -1;

    // A press on one of the lock's inputs. Once the lock is open it does
    // nothing and answers false; otherwise the settle time starts again,
    // the lock clicks, and the caller changes the entry.
    bool press(ConditionType own);
    // The same, without the click, for panels whose press sounds otherwise.
    bool pressQuietly(ConditionType own);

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
