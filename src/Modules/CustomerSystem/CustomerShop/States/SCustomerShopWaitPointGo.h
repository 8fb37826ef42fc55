/*
 * A customer state given its wait point as a constructor argument, by way of ChangeTo and Reuse.
 */
#pragma once
// Walking to a wait point, holding it reserved.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/StackableShowcase/CustomerWaitPoint.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopWaitPointGo : public SCustomerShopAbstract {
public:
    static constexpr int Slot = 2;

    // The null default allows building the state without arguments; Reuse assigns a new object
    // over the old one, so the class must stay assignable.
    explicit SCustomerShopWaitPointGo(StackableShowcase::CustomerWaitPoint* target = nullptr) : Target(target) {}

    engine::Ref<StackableShowcase::CustomerWaitPoint> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
