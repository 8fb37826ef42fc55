#pragma once
// A card that exchanges a fixed cost in one currency for an amount of the current restaurant's
// currency, by level index and reward-node level. Unlocked with its node; never performed.
// An empty `_levels` (or an empty list in it) is refused as a content error when a card is made.
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/RewardLootablePairs.h"
#include "Modules/InAppPurchases/ShopCardModel.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class LootForLootCardModel : public ShopCardModel {
public:
    engine::Ref<Progression::ProgressionNode> _node;
    Looting::LootEntry _cost;
    std::vector<RewardLootablePairs> _levels;

    // Unset (no currency) until the reward is known.
    Core::MVVM::ObservableData<Looting::LootEntry> RewardLootData;
    Core::MVVM::ObservableData<Looting::LootEntry> CostLootData;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    bool IsUnlocked() const override;
    bool IsPerformed() const override { return false; }
};

}  // namespace Modules::InAppPurchases
