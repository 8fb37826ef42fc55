#pragma once
// At a towel showcase's wait point until it holds a towel; moves on once the towel has landed
// in the customer's stack.
#include "Modules/CustomerSystem/CustomerLaundry/States/SCustomerLaundryAbstract.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerLaundry::States {

class SCustomerLaundryTakeTowelUse : public SCustomerLaundryAbstract {
public:
    static constexpr int Slot = 18;

    explicit SCustomerLaundryTakeTowelUse(StackableShowcase::CustomerWaitPoint* target = nullptr) : Target(target) {}

    engine::Ref<StackableShowcase::CustomerWaitPoint> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    // The item taken; the customer moves on once it has landed in its stack.
    engine::Ref<Stacking::Core::VMStackable> _taken;
};

}  // namespace Modules::CustomerSystem::CustomerLaundry::States
