#pragma once
// One piece of clothing under a customer: its object is active exactly while the customer's
// selected clothes are `definition` and each of the four upgrade values lies in its range.
// Subscribed from Awake to OnDestroy, so it keeps listening while its own object is hidden.
#include "Core/MVVM/ObservableDataReference.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Core/Utils/ComparisonRange.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem {

class BindClothesActive : public ::Core::MVVM::ZelBehaviour {
public:
    ::Core::MVVM::ObservableDataReference<engine::Ref<Stacking::Core::StackableDefinition>> reference;
    engine::Ref<Stacking::Core::StackableDefinition> definition;
    ::Core::MVVM::ObservableDataReference<float> upgrade1;
    ::Core::Utils::ComparisonRange<float> range1;
    ::Core::MVVM::ObservableDataReference<float> upgrade2;
    ::Core::Utils::ComparisonRange<float> range2;
    ::Core::MVVM::ObservableDataReference<float> upgrade3;
    ::Core::Utils::ComparisonRange<float> range3;
    ::Core::MVVM::ObservableDataReference<float> upgrade4;
    ::Core::Utils::ComparisonRange<float> range4;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Refresh();
    void OnClothes(const engine::Ref<Stacking::Core::StackableDefinition>&) { Refresh(); }
    void OnUpgrade(const float&) { Refresh(); }

private:
    bool _subscribed = false;
};

}  // namespace Modules::CustomerSystem
