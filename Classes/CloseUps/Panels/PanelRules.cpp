/*
 * Pure functions that work out a lock's next entry from the values passed in and keep nothing
 * between calls.
 */
#include "CloseUps/Panels/PanelRules.h"

namespace PanelRules {

std::vector<int> afterPress(std::vector<int> history, int press) {
    if (history.empty()) return history;
    history.erase(history.begin());
    history.push_back(press);
    return history;
}

// With 4 states, 2 gives 3 and 3 gives 0; no states at all also gives 0.
int nextState(int state, int states) { return states <= 0 || state + 1 >= states ? 0 : state + 1; }

KeypadEntry afterKey(const std::string& label, const std::string& key, const std::string& code, bool mayOpen) {
    const std::string typed = label + key;
    // Tested before the length, as a right code is full too.
    if (typed == code && mayOpen) return {typed, Keyed::Opens};
    if (typed.size() >= code.size()) return {typed, Keyed::Wrong};
    return {typed, Keyed::Typing};
}

}  // namespace PanelRules
