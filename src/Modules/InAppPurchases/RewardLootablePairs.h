#pragma once
// The exchange amounts of one restaurant level, one per level of the reward node.
#include <vector>

#include "Modules/InAppPurchases/RewardLootablePair.h"
#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

struct RewardLootablePairs {
    std::vector<RewardLootablePair> _rewards;
    void Fields(engine::FieldVisitor& v) { v.Field("_rewards", _rewards); }
};

}  // namespace Modules::InAppPurchases
