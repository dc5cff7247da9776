// What the driver can tell about the screen: the game's state as a player
// would see it, and every node of the current scene in drawing order.
#pragma once

#include <nlohmann/json.hpp>

namespace drive {

nlohmann::json describeState();
nlohmann::json describeNodes();

}  // namespace drive
