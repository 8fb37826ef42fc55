#pragma once
// What the reward window shows after a visit raised the restaurant's level.
#include <cstdint>

#include "Modules/Looting/LootEntry.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RestaurantCritic {

struct CriticRewardData {
    int32_t NewLevel = 0;
    int32_t AdditiveIncomePercent = 0;
    engine::Ref<engine::Sprite> VisualIcon;
    engine::Ref<engine::Sprite> DesignIcon;
    Looting::LootEntry LootReward;
};

}  // namespace Modules::RestaurantCritic
