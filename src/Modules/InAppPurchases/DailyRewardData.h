#pragma once
// The daily reward of one restaurant level, one amount per level of the reward node.
#include <cstdint>
#include <vector>

#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

struct DailyRewardData {
    std::vector<int32_t> _rewardsByMoneyLevel;
    void Fields(engine::FieldVisitor& v) { v.Field("_rewardsByMoneyLevel", _rewardsByMoneyLevel); }
};

}  // namespace Modules::InAppPurchases
