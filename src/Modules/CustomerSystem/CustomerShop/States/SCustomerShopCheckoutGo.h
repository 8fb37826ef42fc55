/*
 * A customer state with a walk target; VMCustomerShop::Reuse overwrites the whole object for each
 * use, so no Target carries over from the last one.
 */
#pragma once
// Walking to a checkout counter, holding it reserved.
#include "Modules/CustomerSystem/CustomerShop/States/SCustomerShopAbstract.h"
#include "Modules/CustomerSystem/ModelCashbox.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop::States {

class SCustomerShopCheckoutGo : public SCustomerShopAbstract {
public:
    // Index into the customer's _states array: unique per state and below kStateSlots.
    static constexpr int Slot = 9;

    explicit SCustomerShopCheckoutGo(ModelCashbox* target = nullptr) : Target(target) {}

    engine::Ref<ModelCashbox> Target;

    void Enter() override;
    void Tick() override;
    void Exit() override;
};

}  // namespace Modules::CustomerSystem::CustomerShop::States
