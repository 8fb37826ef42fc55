#pragma once
// The daily reward's grant: on each use of the card's action it pays the hard entry, or the
// current restaurant's passive-income currency by level index and reward-node level (reason
// Other). Without a current restaurant it pays nothing and logs an error; an empty soft table is
// refused as a content error when the card is made.
#include <cstdint>
#include <vector>

#include "Modules/InAppPurchases/DailyRewardData.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/RechargeableActions/AGetRewardOnActionPerformed.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class GetDailyRewardOnActionPerformed : public RechargeableActions::AGetRewardOnActionPerformed {
public:
    std::vector<DailyRewardData> _softRewards;
    bool _isHardCurrency = false;
    Looting::LootEntry _hardLootEntry;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    // The amount for now; 0 without a current restaurant (soft).
    int32_t GetRewardAmount() override;
    void ReceiveReward(const int32_t& amount, engine::Ref<Looting::LootableDefinition>& definition) override;
};

}  // namespace Modules::InAppPurchases
