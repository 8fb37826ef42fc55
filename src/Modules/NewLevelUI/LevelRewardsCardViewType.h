#pragma once
// The three looks of a reward card.
#include <cstdint>

namespace Modules::NewLevelUI {

enum class LevelRewardsCardViewType : int32_t { OnlyMoney = 0, Cloth = 1, Restaurant = 2 };

}  // namespace Modules::NewLevelUI
