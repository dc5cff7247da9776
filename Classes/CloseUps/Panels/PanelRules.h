// The rules of the answer panels' entries, apart from any screen: how a
// press moves an entry, and whether an entry opens its lock. A panel keeps
// its entry and shows it; these functions only say what it becomes.
#pragma once

#include <string>
#include <vector>

namespace PanelRules {

// A lock's entry as its whole class keeps it: where it starts, what opens
// it, and what the player has entered so far. The entry lasts while the
// process runs, so a panel closed and opened again shows it as it was left.
template <class Entry>
struct Table {
    Table(Entry start_, Entry answer_) : start(start_), answer(std::move(answer_)), live(std::move(start_)) {}
    const Entry start;
    const Entry answer;
    Entry live;

    void reset() { live = start; }
};

// Whether an entry opens its lock: the same length, every element equal.
template <class Entry>
bool opens(const Entry& entry, const Entry& answer) {
    return entry == answer;
}

// What a close-up does to a lock's class-wide entry at the moment the
// lock's clue first comes within reach: an entry that already opens the
// lock (found by luck before) goes back to where it starts, so the lock
// does not open by itself the next time it is looked at. Any other entry
// is left as the player left it. True when it was put back.
template <class Entry>
bool forgetEarlyAnswer(Entry& live, const Entry& start, const Entry& answer) {
    if (!opens(live, answer)) return false;
    live = start;
    return true;
}

// A press history after one more press: the oldest press drops out at the
// front, so only the last presses (as many as the answer is long) count.
std::vector<int> afterPress(std::vector<int> history, int press);

// A dial or cell after one tap: the next of its `states` states, wrapping
// from the last back to the first.
int nextState(int state, int states);

// The keypad: the label after a key, and what it then means.
enum class Keyed { Typing, Opens, Wrong };
struct KeypadEntry {
    std::string label;
    Keyed result;
};
// A code the length of the answer either opens the lock (once it may be
// opened) or is wrong; anything shorter is still being typed.
KeypadEntry afterKey(const std::string& label, const std::string& key, const std::string& code, bool mayOpen);

}  // namespace PanelRules
