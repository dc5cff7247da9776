// The answer panels whose entries the whole class keeps, in one list: a
// new game puts every one of them back to where it starts.
#pragma once

namespace PanelEntries {

// Every class-wide live entry back to its start entry.
void resetAll();

}  // namespace PanelEntries
