#pragma once
// Standing at a wait point until the showcase holds an item of the order; takes the last one,
// adds its cost to the bill and moves on once it has landed in the customer's stack.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopWaitPointUse : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 3;

    explicit SCustomerShopWaitPointUse(StackableShowcase::CustomerWaitPoint* target = nullptr) : Target(target) {}

    engine::Ref<StackableShowcase::CustomerWaitPoint> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;

private:
    // The item taken; the customer moves on once it has landed in its stack.
    engine::Ref<Stacking::Core::VMStackable> _taken;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
