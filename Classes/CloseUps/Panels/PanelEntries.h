// The entries the whole class keeps, in one list (the answer panels' and
// the screws of the recess's bar): a new game puts every one of them back
// to where it starts.
#pragma once

namespace PanelEntries {

// Every class-wide live entry back to its start entry.
void resetAll();

}  // namespace PanelEntries
