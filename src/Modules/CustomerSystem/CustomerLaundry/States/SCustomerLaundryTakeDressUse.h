#pragma once
// At a clothes showcase's wait point until it holds clothes of the customer's types; takes the
// last one, adds its cost to the bill and moves on once it has landed.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryTakeDressUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 24;

    explicit SCustomerLaundryTakeDressUse(StackableShowcase::CustomerWaitPoint* target = nullptr) : Target(target) {}

    engine::Ref<StackableShowcase::CustomerWaitPoint> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    // The item taken; the customer moves on once it has landed in its stack.
    engine::Ref<Stacking::Core::VMStackable> _taken;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
