#pragma once
// A currency amount per restaurant level index; an empty table is a content error.
#include <cstdint>
#include <vector>

#include "engine/Asset.h"
#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

class LootReward : public engine::Asset {
public:
    std::vector<int32_t> _rewards;

    void Fields(engine::FieldVisitor& v) override;
    void Validate(const std::filesystem::path& contentDirectory) override;
    // The level's amount, the index clamped to the table (0 for an empty table).
    int32_t GetReward(int32_t level) const;
};

}  // namespace Modules::InAppPurchases
