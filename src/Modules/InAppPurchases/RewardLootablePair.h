#pragma once
// One exchange amount of a loot-for-loot card.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

struct RewardLootablePair {
    int32_t _rewardAmount = 0;
    void Fields(engine::FieldVisitor& v) { v.Field("_rewardAmount", _rewardAmount); }
};

}  // namespace Modules::InAppPurchases
