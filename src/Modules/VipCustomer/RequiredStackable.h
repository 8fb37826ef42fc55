#pragma once
// One VIP's order: `RequiredCount` items of `Stackable` with the channel `UpgradeType` done,
// worth `MoneyReward` at multiplier 1. Reaching the count (also at once, for a count of 0)
// completes it: IsCompleted turns true and AllAccepted is emitted, once.
#include <cstdint>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

class RequiredStackable {
public:
    RequiredStackable(Stacking::Core::StackableDefinition* stackable, int32_t upgradeType, int32_t count, int32_t moneyReward);
    ~RequiredStackable();
    RequiredStackable(const RequiredStackable&) = delete;
    RequiredStackable& operator=(const RequiredStackable&) = delete;

    engine::Ref<Stacking::Core::StackableDefinition> Stackable;
    int32_t MoneyReward = 0;
    int32_t UpgradeType = 0;
    ::Core::MVVM::ObservableData<int32_t> RequiredCount{0};
    ::Core::MVVM::ObservableData<int32_t> SpentCount{0};
    ::Core::MVVM::ObservableData<bool> IsCompleted{false};
    ::Core::MVVM::ObservableCommand<> AllAccepted;

    // The order of a pooled VIP's next visit, in place: views bound to these values keep them.
    void Reset(Stacking::Core::StackableDefinition* stackable, int32_t upgradeType, int32_t count, int32_t moneyReward);

    // The delivered share, 0..1; 0 for an order of 0 items (it is complete, but nothing came).
    float Fill() const;

private:
    void OnSpentChanged(const int32_t& spent);
};

}  // namespace Modules::VipCustomer
