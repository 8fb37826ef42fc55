#pragma once
// The base of every walking customer: a pooled view model that moves only by writing its
// NavigationTarget (the agent binding follows it), carries a stack, and is started by its kind
// in OnInitDone.
//
// Remove() clears the stack and hands the customer back to the asset that spawned it. A
// customer destroyed with its level only leaves its asset's Current: neither it nor the items
// dying with it go to a pool.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Navigation/NavMeshTarget.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem {

class CustomerPoolManager;
class CustomerSpawnPoint;

class ACustomer : public ::Core::MVVM::AViewModel {
public:
    engine::Ref<Stacking::Core::VMStack> stack;
    engine::Ref<CustomerPoolManager> PoolManager;
    ::Core::MVVM::ObservableData<Navigation::NavMeshTarget> NavigationTarget{};
    ::Core::MVVM::ObservableData<float> MoveSpeed{0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnDestroy() override;

    // The stack's IsHolding; null without a stack.
    ::Core::MVVM::ObservableData<bool>* IsHolding() const;

    void Init(CustomerPoolManager& poolManager, const CustomerSpawnPoint& point);
    void Remove();

protected:
    virtual void OnInitDone() = 0;
};

}  // namespace Modules::CustomerSystem
