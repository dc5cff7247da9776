/*
 * Appends n in plain decimal without padding, so ITEM(3) gives "item3".
 */
#include "Common/Constants.h"

#include "Common/Common.h"

namespace Constants {

std::string ItemListLayer::ITEM(int n) { return "item" + Velk::Common::to_string(n); }

std::string BonusListLayer::NUMBER(int n) { return "number_" + Velk::Common::to_string(n) + ".png"; }

}  // namespace Constants
