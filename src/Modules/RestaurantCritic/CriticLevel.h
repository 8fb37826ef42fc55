#pragma once
// The settings of one critic level: how many orders a visit has, the time each order allows,
// the stars required per order, the products an order may ask for and what a successful visit
// pays.
#include <cstdint>
#include <string>
#include <vector>

#include "Modules/Looting/LootEntry.h"
#include "Modules/RestaurantCritic/RangeAmountPair.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/VipCustomer/StackableNodePairCount.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RestaurantCritic {

struct CriticLevel {
    int32_t _ordersCount = 3;
    float _serviceTime = 120.0f;
    int32_t _minRating = 1;
    int32_t _maxStackableTypesInOrder = 2;
    engine::Ref<engine::Sprite> _newVisualIcon;
    engine::Ref<engine::Sprite> _newDesignIcon;
    Looting::LootEntry _reward;
    std::vector<VipCustomer::StackableNodePairCount> _stackables;
    std::vector<RangeAmountPair> _timeRangeRewards;

    int32_t OrdersCount() const { return _ordersCount; }
    float ServiceTime() const { return _serviceTime; }
    int32_t MinRating() const { return _minRating; }
    int32_t MaxStackableTypesInOrder() const { return _maxStackableTypesInOrder; }
    engine::Sprite* NewVisualIcon() const { return _newVisualIcon.Get(); }
    engine::Sprite* NewDesignIcon() const { return _newDesignIcon.Get(); }
    const Looting::LootEntry& Reward() const { return _reward; }
    const std::vector<VipCustomer::StackableNodePairCount>& StackableNodePairs() const { return _stackables; }
    const std::vector<RangeAmountPair>& TimeRangeRewards() const { return _timeRangeRewards; }

    int32_t AvailableStackablesCount() const;
    // A count drawn from the first entry of that item type, both ends possible; throws
    // std::runtime_error "Target stackable was not found!" when no entry has it.
    int32_t GetStackableRandomRequiredCount(const Stacking::Core::StackableDefinition* stackable) const;
    // The stars for `fraction` of the time left: the first row containing it, else the first
    // row's. Throws std::logic_error without rows (load-time validation refuses such a level).
    int32_t Rating(float fraction) const;
    // What makes a level unusable, empty when it is sound.
    std::string Problem() const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("_ordersCount", _ordersCount);
        v.Field("_serviceTime", _serviceTime);
        v.Field("_minRating", _minRating);
        v.Field("_maxStackableTypesInOrder", _maxStackableTypesInOrder);
        v.Field("_newVisualIcon", _newVisualIcon);
        v.Field("_newDesignIcon", _newDesignIcon);
        v.Field("_reward", _reward);
        v.Field("_stackables", _stackables);
        v.Field("_timeRangeRewards", _timeRangeRewards);
    }
};

}  // namespace Modules::RestaurantCritic
