/*
 * Holds a table of amounts and looks one up by level, refusing an empty table at validation.
 */
#include "Modules/InAppPurchases/LootReward.h"

#include <algorithm>

#include "engine/ContentError.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::InAppPurchases::LootReward, "LootReward");

namespace Modules::InAppPurchases {

void LootReward::Fields(engine::FieldVisitor& v) {
    engine::Asset::Fields(v);
    v.Field("_rewards", _rewards);
}

void LootReward::Validate(const std::filesystem::path& contentDirectory) {
    (void)contentDirectory;
    if (_rewards.empty()) throw engine::ContentError(name(), "/fields/_rewards", "a loot reward needs at least one amount");
}

int32_t LootReward::GetReward(int32_t level) const {
    if (_rewards.empty()) return 0;
    // With three amounts, level -1 reads index 0 and level 7 reads index 2. An empty table must
    // return earlier, as clamp needs its upper bound not below 0.
    return _rewards[static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(_rewards.size()) - 1))];
}

}  // namespace Modules::InAppPurchases
