#pragma once
// The designer's VIP tuning: how many at once, how many items one asks for (both ends
// possible), seconds between spawns and of waiting (game time, both ends possible), the looks.
#include <cstdint>
#include <vector>

#include "Core/Utils/FloatRange.h"
#include "Core/Utils/IntRange.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

class VipCustomerModel;

struct VipCustomerSettings {
    int32_t _maxCustomersCount = 1;
    ::Core::Utils::IntRange _requiredProductsCount{1, 2};
    ::Core::Utils::FloatRange _spawnDelay{10, 20};
    ::Core::Utils::FloatRange _awaitingDuration{15, 15};
    std::vector<engine::Ref<VipCustomerModel>> _vipCustomerPrefabs;

    int32_t MaxCustomersCount() const { return _maxCustomersCount; }
    const ::Core::Utils::IntRange& RequiredProductsCount() const { return _requiredProductsCount; }
    const ::Core::Utils::FloatRange& SpawnDelay() const { return _spawnDelay; }
    const ::Core::Utils::FloatRange& AwaitingDuration() const { return _awaitingDuration; }
    const std::vector<engine::Ref<VipCustomerModel>>& VipCustomerPrefabs() const { return _vipCustomerPrefabs; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_maxCustomersCount", _maxCustomersCount);
        v.Field("_requiredProductsCount", _requiredProductsCount);
        v.Field("_spawnDelay", _spawnDelay);
        v.Field("_awaitingDuration", _awaitingDuration);
        v.Field("_vipCustomerPrefabs", _vipCustomerPrefabs);
    }
};

}  // namespace Modules::VipCustomer
