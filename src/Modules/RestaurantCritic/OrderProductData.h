#pragma once
// One line of a critic's order: the item and how many were asked for, and how many are still
// missing. Completed fires once, the first time nothing is missing. Shared by the order, the
// bubble and the order window, which may keep reading it after the critic has gone; Dispose
// only unsubscribes.
#include <cstdint>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class OrderProductData {
public:
    OrderProductData(Stacking::Core::StackableDefinition* definition, int32_t requiredCount);
    ~OrderProductData() { Dispose(); }
    OrderProductData(const OrderProductData&) = delete;
    OrderProductData& operator=(const OrderProductData&) = delete;

    Stacking::Core::StackableDefinition* Definition() const { return _definition.Get(); }
    int32_t DefaultRequiredCount() const { return _defaultRequiredCount; }

    ::Core::MVVM::ObservableData<int32_t> RequiredCount;
    ::Core::MVVM::ObservableData<bool> IsCompleted{false};
    ::Core::MVVM::ObservableCommand<> Completed;

    void Dispose();
    // As if made again with these values (its owner's reuse, when nothing else holds it).
    void Reuse(Stacking::Core::StackableDefinition* definition, int32_t requiredCount);

private:
    void OnRequiredCount(const int32_t& count);

    engine::Ref<Stacking::Core::StackableDefinition> _definition;
    int32_t _defaultRequiredCount;
    bool _completedCommandEmitted = false;
    bool _disposed = false;
};

}  // namespace Modules::RestaurantCritic
